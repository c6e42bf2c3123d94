/*
 * Runs downloads as routines on one component. The Download overloads gather their arguments into
 * a Request, which the routine owns from then on. For each attempt DoDownload sends what Prepare
 * builds, polls once a frame and lets Judge turn the outcome into a status. Complete calls the
 * callbacks once, after a success or the last failed attempt.
 */
#include "framework/services/Http.h"

#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "framework/toolkit/DebugEx.h"
#include "framework/toolkit/Utils.h"
#include "framework/utility/CompoEx.h"
#include "support/Log.h"

namespace Quorix {

using namespace engine;

namespace {

const StartupHook startup(Startup::BeforeFirstScene, Http::Initialize);

std::string MethodAndUrl(const Http::Request& request) {
    return (request.postData ? "POST " : "GET ") + request.url;
}

HttpRequest Prepare(const Http::Request& request) {
    HttpRequest prepared{
        request.url, request.postData, {{"Accept", "*/*"}, {"Cache-Control", "no-cache, no-store, must-revalidate"}}};
    // Only the presence of a body counts, so an empty string still gets the JSON content type and
    // is logged as a POST.
    if (request.postData) prepared.headers.emplace_back("Content-Type", "application/json");
    std::string line = "\n" + MethodAndUrl(request);
    if (request.header) {
        // The caller's headers are added after the defaults and replace none: one with the same
        // name as a default is in the list twice.
        prepared.headers.insert(prepared.headers.end(), request.header->begin(), request.header->end());
        line += "\nHeader: " + DebugEx::GetStringDebug(*request.header);
    }
    if (request.postData) line += "\nPostData:" + *request.postData;
    support::Log::Info(line + "\n");
    return prepared;
}

Http::Status Judge(const Http::Request& request, const HttpTransfer& transfer) {
    const HttpResponse& response = transfer.Response();
    support::Log::Info(fmt::format("\nDownloaded {} Bytes from {}\nResponseCode: {}\nHeader: {}\nError: {}\n{}\n",
                                   response.body.size(), MethodAndUrl(request), response.status,
                                   DebugEx::GetStringDebug(response.headers),
                                   response.error.empty() ? "No error" : response.error, response.Text()));
    // The transfer must have finished, so one that was cut off by the timeout is not Done whatever
    // it has received. The division accepts the whole 2xx range: 204 gives 2, while 304 gives 3
    // and fails.
    if (transfer.IsDone() && response.Succeeded() && response.status / 100 == 2) return Http::Status::Done;
    return response.IsHttpError() ? Http::Status::ServerError : Http::Status::NetworkError;
}

// The text callback runs before the other one. Only the text loses its byte order mark;
// onCompleted gets the response as it came. That response belongs to the transfer, which ends with
// the routine, so a callback must copy what it wants to keep.
void Complete(const Http::Request& request, const HttpResponse* response) {
    const auto text = response ? std::optional(CompoEx::GetWithoutBOM(response->Text())) : std::nullopt;
    CompoEx::SafeInvoke(request.onCompletedText, request.status, text);
    CompoEx::SafeInvoke(request.onCompleted, request.status, response);
}

}  // namespace

DESCRIBE_COMPONENT(Quorix::Http, Component) {}

void Http::Initialize() {
    const auto item = SceneItem::Create("Internet");
    Scene::Keep(*item);
    instance = item->AddComponent<Http>();
}

void Http::Download(Request request) {
    // Relies on Initialize, which the startup hook runs before the first scene: the routine runs
    // on the component made there.
    instance->StartRoutine(DoDownload(std::move(request)));
}

void Http::Download(std::string url, DownloadCallback onCompleted, int timeout, int efforts) {
    Download({.url = std::move(url), .onCompleted = std::move(onCompleted), .timeout = timeout, .efforts = efforts});
}

void Http::DownloadText(std::string url, std::optional<std::string> postdata,
                        std::function<void(const std::optional<std::string>&)> onCompleted, int timeout, int efforts) {
    // Drops the status, so this caller recognises a failure only by the missing text.
    const auto withoutStatus = [onCompleted](Status, const auto& text) { CompoEx::SafeInvoke(onCompleted, text); };
    Download({.url = std::move(url),
              .postData = std::move(postdata),
              .onCompletedText = withoutStatus,
              .timeout = timeout,
              .efforts = efforts});
}

Routine Http::DoDownload(Request request) {
    // Counts down before the attempt: with 3 efforts the third one leaves 0, and its failure is
    // reported below. With 0 or fewer nothing is sent and no callback is called.
    while (request.efforts-- > 0) {
        std::optional<HttpTransfer> transfer(Prepare(request));
        request.status = Status::Downloading;
        // The stopwatch is made anew for each attempt, so neither earlier attempts nor the pauses
        // between them use up the timeout.
        for (const auto watch = Utils::StopWatch::Create(); !transfer->IsDone(); co_await NextFrame()) {
            CompoEx::SafeInvoke(request.onProgress, transfer->Progress());
            if (request.timeout > 0 && watch.RealtimeTimer() > static_cast<float>(request.timeout)) break;
        }

        request.status = Judge(request, *transfer);
        if (request.status == Status::Done) co_return Complete(request, &transfer->Response());
        if (request.efforts == 0) co_return Complete(request, nullptr);
        // Gives up the failed transfer before the pause instead of holding it until the next
        // attempt. Judge and Complete read from it, so it can't go earlier.
        transfer.reset();
        co_await Seconds(1);
    }
}

}  // namespace Quorix
