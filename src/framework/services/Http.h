#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Http.h"
#include "engine/scene/Component.h"

namespace Quorix {

// Sends GET requests, or POST requests with a JSON body, and tries again a second after a failure.
// It creates itself when the application starts.
class Http : public engine::Component {
public:
    enum class Status { Ready, Downloading, Done, NetworkError, ServerError };

    // On a failure there is no text and no download.
    using TextCallback = std::function<void(Status, const std::optional<std::string>& text)>;
    using DownloadCallback = std::function<void(Status, const engine::HttpResponse* download)>;

    struct Request {
        std::string url;
        std::optional<std::string> postData;
        std::optional<engine::HttpHeaders> header;
        TextCallback onCompletedText;
        DownloadCallback onCompleted;
        std::function<void(float)> onProgress;
        int timeout = 0;  // Real seconds for each attempt; 0 for no limit.
        int efforts = 1;  // How many attempts are left.
        Status status = Status::Ready;
    };

    static void Initialize();

    static void Download(Request request);
    static void Download(std::string url, DownloadCallback onCompleted, int timeout = 0, int efforts = 1);
    static void DownloadText(std::string url, std::optional<std::string> postdata,
                             std::function<void(const std::optional<std::string>&)> onCompleted, int timeout = 0,
                             int efforts = 1);

private:
    static engine::Routine DoDownload(Request request);

    static inline engine::Ref<Http> instance;
};

}  // namespace Quorix
