// Takes its input for what a web server on loopback answers, byte for byte, and fetches it with the engine's HTTP
// client. However the status, the headers or the body come, or wherever they end, the transfer must end, with an error
// unless it was whole and its status below 400; a body must never be taken for complete when it is shorter than its
// length says; and what the response gives must hold together.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/Http.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr float transferSeconds = 3;

std::function<void()> explain;  // What the input led to, for when a promise breaks.

void Require(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "Broken promise: %s\n", what);
    if (explain) explain();
    std::abort();
}

// Answers every connection with the same bytes, and closes it.
class Server {
public:
    Server() : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof local;
        auto* address = reinterpret_cast<sockaddr*>(&local);
        Require(bind(descriptor_, address, size) == 0 && listen(descriptor_, 64) == 0 &&
                    getsockname(descriptor_, address, &size) == 0,
                "the fuzzer can listen on loopback");
        port = ntohs(local.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    void SetAnswer(std::string_view answer) {
        const std::lock_guard lock(mutex_);
        answer_ = answer;
    }

    int port = 0;

private:
    void Serve() {
        while (true) {
            const int peer = accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
            if (peer < 0) continue;
            ReadRequest(peer);
            std::string answer;
            {
                const std::lock_guard lock(mutex_);
                answer = answer_;
            }
            for (std::size_t sent = 0; sent < answer.size();) {
                const ssize_t count = send(peer, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (count <= 0) break;
                sent += static_cast<std::size_t>(count);
            }
            shutdown(peer, SHUT_WR);
            ReadRequest(peer);  // Lets the client close first, so that it reads all before any reset.
            close(peer);
        }
    }

    // Up to the end of the head, or until the client has nothing more to say for a while.
    static void ReadRequest(int peer) {
        std::string request;
        char bytes[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd wait{peer, POLLIN, 0};
            if (poll(&wait, 1, 50) <= 0) return;
            const ssize_t count = recv(peer, bytes, sizeof bytes, 0);
            if (count <= 0) return;
            request.append(bytes, static_cast<std::size_t>(count));
        }
    }

    int descriptor_;
    std::mutex mutex_;
    std::string answer_;
};

// What a plain response of a stated length must give, when the head is simple enough to be sure of.
struct Plain {
    std::size_t length = 0;
    std::string_view body;  // As it came, maybe shorter or longer than the length.
};

bool IsToken(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

std::optional<Plain> ReadPlain(std::string_view answer) {
    const std::size_t headEnd = answer.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return std::nullopt;
    const std::string_view head = answer.substr(0, headEnd);
    if (head.find('\0') != std::string_view::npos) return std::nullopt;
    for (std::size_t at = 0; (at = head.find_first_of("\r\n", at)) != std::string_view::npos; at += 2) {
        if (head.substr(at, 2) != "\r\n") return std::nullopt;  // Bare ends of lines are read in more than one way.
    }
    const auto lines = support::Split(head, "\r\n");
    const std::string& status = lines.front();
    const auto isDigit = [&](std::size_t at) { return std::isdigit(static_cast<unsigned char>(status[at])) != 0; };
    if (!status.starts_with("HTTP/1.1 2") || status.size() < 12 || !isDigit(10) || !isDigit(11) ||
        (status.size() > 12 && status[12] != ' ') || status.substr(9, 3) == "204")
        return std::nullopt;

    std::optional<std::size_t> length;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || !IsToken(std::string_view(line).substr(0, colon))) return std::nullopt;
        const std::string name = support::ToLower(line.substr(0, colon));
        const std::string value = support::Trim(line.substr(colon + 1), " \t");
        if (name == "transfer-encoding" || name == "content-encoding" || name == "location") return std::nullopt;
        if (name != "content-length") continue;
        if (length || value.empty() || value.size() > 7 ||
            !std::ranges::all_of(value, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return std::nullopt;
        length = static_cast<std::size_t>(support::ToInt(value));
    }
    if (!length) return std::nullopt;
    return Plain{*length, answer.substr(headEnd + 4)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Server server;
    static const support::Log::Listener watch([](const support::Log::Entry& entry) {
        Require(entry.kind != support::Log::Kind::Exception, "no exception escapes");
    });
    support::Log::SetEcho(false);
    const std::string_view answer(data, size);
    server.SetAnswer(answer);
    explain = nullptr;

    const engine::HttpTransfer transfer(
        {.url = fmt::format("http://127.0.0.1:{}/1.3.0/config.xml", server.port), .timeout = transferSeconds});
    const auto deadline = Clock::now() + std::chrono::duration<float>(transferSeconds + 5);
    while (!transfer.IsDone()) {
        Require(Clock::now() < deadline, "a transfer ends within its time");
        const float progress = transfer.Progress();
        Require(progress >= 0 && progress <= 1, "progress lies between 0 and 1");
        engine::HttpTransfer::Pump();
        std::this_thread::sleep_for(100us);
    }

    const engine::HttpResponse& response = transfer.Response();
    explain = [&] {
        std::fprintf(stderr, "Came: status %d, error '%s', %zu bytes, %zu headers\n", response.status,
                     response.error.c_str(), response.body.size(), response.headers.size());
    };
    Require(response.Succeeded() == response.error.empty(), "success is the absence of an error");
    Require(!response.Succeeded() || (response.status >= 200 && response.status < 400),
            "only a final status below 400 succeeds");
    Require(!response.IsHttpError() || !response.Succeeded(), "a status of 400 or more is an error");
    Require(support::ValidUtf8(response.Text()) == response.Text(), "the text is well-formed UTF-8");
    for (const auto& [name, value] : response.headers) {
        Require(response.Header(support::ToUpper(name)).has_value(), "every header is found by its name");
    }
    if (const auto plain = ReadPlain(answer)) {
        if (plain->body.size() < plain->length) Require(!response.Succeeded(), "a body cut short is an error");
        if (response.Succeeded()) Require(response.body == plain->body.substr(0, plain->length), "the body is whole");
    }
    return 0;
}
