#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

// Names are compared without regard to case.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;  // With a body the request is a POST, without one a GET.
    HttpHeaders headers;              // Of two with one name the later is sent.
    float timeout = 0;                // Real seconds for the whole transfer. With 0 only a stalled one is given up.
};

struct HttpResponse {
    int status = 0;  // 0 when no answer came.
    HttpHeaders headers;
    std::string body;   // The bytes as they came.
    std::string error;  // Empty exactly when the transfer was complete with a final status from 200 to 399.

    bool Succeeded() const { return error.empty(); }
    bool IsHttpError() const { return status >= 400; }
    std::optional<std::string> Header(std::string_view name) const;
    // The body as well-formed UTF-8.
    std::string Text() const;
};

// A request that is under way from its construction, moved along once a frame on the main thread, and abandoned when
// this object goes. Only http and https are spoken, certificates are checked, and redirects are followed unless they
// lead from https to http. Whatever goes wrong ends in the response's `error`.
//
//     const HttpTransfer transfer({.url = link});
//     co_await transfer.Finished();
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    ~HttpTransfer();
    HttpTransfer(HttpTransfer&&) noexcept;
    HttpTransfer& operator=(HttpTransfer&&) noexcept;

    bool IsDone() const;
    // For a routine to wait on. The transfer must outlive the wait.
    Wait Finished() const;
    // From 0 to 1. It stays 0 until the end when the server does not announce a length.
    float Progress() const;
    // What has come so far.
    const HttpResponse& Response() const;

    // Moves every transfer along without waiting, as each frame does. Gives whether any is still under way.
    static bool Pump();

    class State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace engine
