/*
 * Runs HTTP requests on one shared libcurl multi handle. Constructing a transfer builds a State
 * that checks the request, sets up an easy handle and adds it to the multi handle.
 * MoveTransfersAlong, run each frame or through Pump, lets libcurl hand body bytes to Receive,
 * then gives an ended transfer to Finish, which completes the response. The running flag and the
 * count of running transfers change together, so waiting routines and Pump agree on what is under
 * way.
 */
#include "engine/platform/Http.h"

#include <algorithm>
#include <map>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "engine/platform/AppInfo.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace engine {
namespace {

constexpr long connectSeconds = 20;
constexpr long stallSeconds = 60;
constexpr long mostRedirects = 8;
constexpr size_t largestBody = 64 << 20;

// Counts the handles that are in the multi handle now. It is a plain int, so transfers belong to
// one thread.
int runningTransfers = 0;

// Never destroyed, for routines that hold transfers may outlive any static object.
CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

// The length 3 is given because a view made from the bare literal would end before the null
// character, which must be found too: it would cut the text short at c_str().
bool BreaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool IsWellFormed(const HttpRequest& request) {
    return !BreaksLine(request.url) && std::ranges::none_of(request.headers, [](const auto& header) {
        return BreaksLine(header.first) || BreaksLine(header.second);
    });
}

// Keys are lower-case names, so a later header replaces an earlier one: "Accept: a" then "accept:
// b" sends only "accept: b". The caller owns the list.
curl_slist* ListHeaders(const HttpHeaders& headers) {
    std::map<std::string, std::string> lines{{"expect", "Expect:"}};  // Sends a long body without asking first.
    for (const auto& [name, value] : headers) {
        // To libcurl "Name:" means leaving the header out, while "Name;" sends it with an empty
        // value.
        lines[support::ToLower(name)] = value.empty() ? name + ';' : fmt::format("{}: {}", name, value);
    }
    curl_slist* list = nullptr;
    for (const auto& [name, line] : lines) list = curl_slist_append(list, line.c_str());
    return list;
}

// A proxy of the environment cannot reach this machine's loopback.
std::string HostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    const std::string hosts = configured ? configured : "";
    // libcurl takes "*" as every host only when it stands alone, so nothing may be put before it.
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

}  // namespace

// Of several headers with one name the first is given.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (support::EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

std::string HttpResponse::Text() const {
    return support::ValidUtf8(body);
}

// libcurl keeps this object's address for Receive and MoveTransfersAlong, so it must not move.
// HttpTransfer holds it by pointer and can itself be moved.
class HttpTransfer::State {
public:
    explicit State(const HttpRequest& request) : multi_(Multi()), handle_(curl_easy_init()) {
        if (!IsWellFormed(request)) {
            // Returning here leaves `running` false, so the transfer is done at once and carries
            // its error.
            response.error = "The address or a header holds a line break";
            return;
        }
        Describe(request);
        Restrict(request);
        running = curl_multi_add_handle(multi_, handle_) == CURLM_OK;
        if (running) ++runningTransfers;
        if (!running) response.error = "The request cannot be started";
    }

    ~State() {
        // The order matters: the handle leaves the multi handle before its cleanup, and the header
        // list, which libcurl uses without copying, is freed last.
        Detach();
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // The -1 asks for the headers of the last request, so those of earlier redirects are left
        // out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle_, CURLH_HEADER, -1, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        // A failed transfer is reported before its status, since one that broke off halfway may
        // already have status 200.
        if (result != CURLE_OK) {
            response.error = tooLarge_ ? "The response is too large" : curl_easy_strerror(result);
        } else if (response.IsHttpError()) {
            response.error = fmt::format("HTTP status {}", status);
        } else if (status < 200) {
            // An interim answer that the connection ended after is no answer to the request.
            response.error = fmt::format("No final status came, only {}", status);
        }
        // Comes last, as it clears `running`: whoever waits for that finds the response complete.
        Detach();
    }

    float Progress() const {
        if (!running) return 1;
        curl_off_t received = 0;
        curl_off_t expected = 0;
        curl_easy_getinfo(handle_, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // 500 of 2000 bytes give 0.25. An unknown length is -1 or 0 and gives 0.
        return expected > 0 ? std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected)) : 0;
    }

    HttpResponse response;
    bool running = false;

private:
    void Describe(const HttpRequest& request) {
        headers_ = ListHeaders(request.headers);
        // Only spaces are replaced, so escapes that the address already has stay as they are.
        curl_easy_setopt(handle_, CURLOPT_URL, support::Replace(request.url, " ", "%20").c_str());
        curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(handle_, CURLOPT_USERAGENT,
                         fmt::format("{}/{}", AppInfo::ProductName, AppInfo::Version).c_str());
        curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &State::Receive);
        if (!request.body) return;
        // The size must be set before the body: COPYPOSTFIELDS copies that many bytes, and would
        // otherwise stop at the first null byte.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }

    void Restrict(const HttpRequest& request) {
        const bool secure = support::ToLower(request.url).starts_with("https:");
        // To libcurl 0 means no limit, so a negative timeout sets none. Rounding up keeps a tiny
        // one from becoming 0: 0.0004 seconds give 1 millisecond.
        const long milliseconds = std::max(0, support::CeilToInt(request.timeout * 1000));
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(handle_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, milliseconds);
        curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        // Gives up when less than one byte a second arrives over stallSeconds. This also ends a
        // stalled transfer that has no timeout.
        curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    }

    static size_t Receive(char* data, size_t, size_t size, void* context) {
        State& state = *static_cast<State*>(context);
        // A body of exactly largestBody bytes still passes. Returning 0 for a larger one makes
        // libcurl abort with a general write error, and the flag lets Finish name the real cause.
        state.tooLarge_ = state.response.body.size() + size > largestBody;
        if (state.tooLarge_) return 0;
        state.response.body.append(data, size);
        return size;
    }

    void Detach() {
        // Both Finish and the destructor come here; the exchange makes the second call do nothing,
        // so the count drops once.
        if (!std::exchange(running, false)) return;
        curl_multi_remove_handle(multi_, handle_);
        --runningTransfers;
    }

    CURLM* multi_;
    CURL* handle_;
    curl_slist* headers_ = nullptr;
    bool tooLarge_ = false;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : state_(std::make_unique<State>(request)) {}
HttpTransfer::~HttpTransfer() = default;
HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;
HttpTransfer& HttpTransfer::operator=(HttpTransfer&&) noexcept = default;

bool HttpTransfer::IsDone() const {
    return !state_->running;
}

Wait HttpTransfer::Finished() const {
    // Captures the State and not this object, so the transfer may be moved during the wait, but
    // not destroyed or assigned over.
    return Until([state = state_.get()] { return !state->running; });
}

float HttpTransfer::Progress() const {
    return state_->Progress();
}

const HttpResponse& HttpTransfer::Response() const {
    return state_->response;
}

namespace {

void MoveTransfersAlong() {
    // Also keeps libcurl from being set up before the first request.
    if (runningTransfers == 0) return;
    int remaining = 0;
    curl_multi_perform(Multi(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &remaining)) {
        HttpTransfer::State* state = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
        // Finish removes the handle from the multi handle, which invalidates the message, so the
        // result is passed by value and the message is not read afterwards.
        if (message->msg == CURLMSG_DONE) state->Finish(message->data.result);
    }
}

const FrameService eachFrame(Phase::Input, MoveTransfersAlong);

}  // namespace

bool HttpTransfer::Pump() {
    MoveTransfersAlong();
    return runningTransfers > 0;
}

}  // namespace engine
