/*
 * Runs HTTP transfers against small servers on the loopback address, which answer on their own
 * threads while the test thread steps frames. Fetch starts a routine on a new Downloader and steps
 * until the routine has left its response there. A test adds its handlers to server_, then calls
 * Serve, and only then fetches from the address it returns. The fixture's destructor frees stalled
 * handlers before it stops the server and joins its thread.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/Folder.h"
#include "engine/platform/Http.h"
#include "engine/templates/DescribeComponent.h"
#include "tests/harness/EngineTest.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class Downloader : public Component {
public:
    // The request is taken by value because a coroutine outlives the call that starts it, and a
    // reference could dangle by the time it resumes.
    Routine Download(HttpRequest request) {
        // The transfer lives in the coroutine's frame, so it lasts through the wait; destroying it
        // earlier would abandon the download.
        const HttpTransfer transfer(request);
        co_await transfer.Finished();
        response = transfer.Response();
    }

    // Empty until the transfer has finished, which is what Fetch polls for.
    std::optional<HttpResponse> response;
};
DESCRIBE_COMPONENT(Downloader, Component) {}

class Http : public tests::EngineTest {
protected:
    ~Http() override {
        // This has to come first: a handler from AddStall blocks until the promise is set, and the
        // server's thread could not be joined while it waits.
        release_.set_value();
        // A test that never called Serve has no thread to stop.
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }

    // Returns the server's address.
    std::string Serve(std::string_view scheme = "http") {
        server_->set_keep_alive_max_count(1);  // An idle connection would hold up the server's stop.
        // Binding happens before the thread starts, so the port is known here and can go into the
        // returned address.
        const int port = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        StepUntil([this] { return server_->is_running(); });
        // The scheme only shapes the address; a test that asks for https must already have put a
        // TLS server into server_.
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
    }

    // Announces ten bytes, sends five, and breaks off when the test ends.
    void AddStall(const std::string& path) {
        server_->Get(path, [this](const Request&, Response& response) {
            // Ten bytes are promised and five sent, so the client's progress stands at 5 / 10 =
            // 0.5 until the release. Returning false then ends the answer short.
            response.set_content_provider(10, "text/plain", [this](size_t, size_t, httplib::DataSink& sink) {
                sink.write("12345", 5);
                released_.wait();
                return false;
            });
        });
    }

    // Keeps the engine's frames going while other threads work, for at most 120 seconds. The
    // assertion leaves only this function, so after a timeout Fetch goes on to value(), which
    // throws on the empty response.
    static void StepUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + 120s;
        while (!condition() && std::chrono::steady_clock::now() < limit) {
            tests::Frames::Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(condition());
    }

    static HttpResponse Fetch(HttpRequest request) {
        const auto downloader = SceneItem::Create("Downloader")->AddComponent<Downloader>();
        downloader->StartRoutine(downloader->Download(std::move(request)));
        StepUntil([&] { return downloader->response.has_value(); });
        return downloader->response.value();
    }

    // Held by pointer so that a test can put another kind of server in its place before Serve.
    std::unique_ptr<httplib::Server> server_ = std::make_unique<httplib::Server>();

private:
    std::promise<void> release_;
    // Taken from release_, so it must stay declared after it. Being shared, it can be waited on by
    // more than one handler.
    std::shared_future<void> released_ = release_.get_future();
    std::thread thread_;
};

TEST_F(Http, GetsThroughARedirectAndPosts) {
    // Zero bytes would expose a body treated as a C string, which would end at the first of them.
    const std::string picture(300'000, '\0');
    server_->Get("/old", [](const Request&, Response& response) { response.set_redirect("/new"); });
    server_->Get("/new", [&](const Request&, Response& response) { response.set_content(picture, "image/dxt"); });
    server_->Post("/echo", [](const Request& request, Response& response) {
        response.set_content(request.get_header_value("Accept") + " " + request.body, "text/plain");
    });
    const std::string base = Serve();

    const HttpResponse got = Fetch({base + "/old?123"});
    EXPECT_TRUE(got.Succeeded()) << got.error;
    // Compared inside EXPECT_TRUE so that a failure does not print 300,000 bytes twice.
    EXPECT_TRUE(got.body == picture);
    EXPECT_EQ(got.Header("CONTENT-TYPE"), "image/dxt");
    // The headers are those of the final answer; the redirect's own Location must not linger among
    // them.
    EXPECT_EQ(got.Header("Location"), std::nullopt);
    // A request with a body goes out as a POST. Header names match whatever their case, so the
    // later "accept" replaces "Accept" and the server echoes a/b.
    EXPECT_EQ(Fetch({base + "/echo", "سلام", {{"Accept", "*/*"}, {"accept", "a/b"}}}).Text(), "a/b سلام");
    // An empty body still makes a POST, unlike an absent one: /echo has a handler for POST alone,
    // and 200 shows that it was reached.
    EXPECT_EQ(Fetch({base + "/echo", ""}).status, 200);
}

TEST_F(Http, EveryFailureEndsInAnError) {
    DataFolder().WriteText("private", "secret");
    const std::string file = "file://" + DataFolder().Resolve("private").string();
    server_->Get("/file", [&](const Request&, Response& response) { response.set_redirect(file); });
    server_->Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
    // Answers normally, so the request to it below can fail only because of its header, whose line
    // break would otherwise start a second header line.
    server_->Get("/fine", [](const Request&, Response&) {});
    AddStall("/stall");
    const std::string base = Serve();

    // A file address is tried both directly and behind a redirect. The others are an endless
    // redirect, a port where no server is expected, an empty address, a broken header and a stall
    // that outlasts its 0.05 seconds.
    const HttpRequest requests[]{{file},
                                 {base + "/file"},
                                 {base + "/loop"},
                                 {"http://127.0.0.1:1/"},
                                 {""},
                                 {.url = base + "/fine", .headers = {{"A", "b\r\nC: d"}}},
                                 {.url = base + "/stall", .timeout = 0.05f}};
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        // These failures are not HTTP errors: that name is for an answer with a failing status,
        // such as the 404 below.
        EXPECT_FALSE(response.Succeeded() || response.IsHttpError()) << request.url;
        EXPECT_NE(response.body, "secret");
    }
    const HttpResponse missing = Fetch({base + "/missing"});
    EXPECT_EQ(missing.error, "HTTP status 404");
    EXPECT_TRUE(missing.IsHttpError());
}

TEST_F(Http, ReportsProgressAndCanBeAbandoned) {
    AddStall("/stall");
    const std::string base = Serve();
    std::optional<HttpTransfer> transfer(HttpRequest{base + "/stall"});
    StepUntil([&] { return transfer->Progress() == 0.5f; });
    EXPECT_FALSE(transfer->IsDone());
    // Destroying the transfer midway abandons it while the server's handler is still stalled, and
    // a new request must work all the same.
    transfer.reset();
    EXPECT_EQ(Fetch({base + "/missing"}).status, 404);
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    const std::string pem = CacheFolder().Resolve("server.pem");
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
        "-subj /CN=127.0.0.1 -keyout '" +
        pem + ".key' -out '" + pem + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The server is exchanged before Serve, which binds whatever server_ holds. Its certificate is
    // signed by its own key, so no authority the client knows stands behind it.
    server_ = std::make_unique<httplib::SSLServer>(pem.c_str(), (pem + ".key").c_str());
    EXPECT_THAT(Fetch({Serve("https")}).error, HasSubstr("certificate"));
}

// Answers one connection with bytes that no well-behaved server would send, and hangs up.
std::string ServeRaw(std::string answer, std::thread& thread) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free port, and getsockname writes the chosen one back into
    // local for the returned address.
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* address = reinterpret_cast<sockaddr*>(&local);
    EXPECT_EQ(bind(listener, address, size) | listen(listener, 1) | getsockname(listener, address, &size), 0);
    // The socket already listens when the thread starts, so a client that connects early waits in
    // the queue instead of being refused. The thread owns the listener and its copy of the answer,
    // and the caller must join it.
    thread = std::thread([listener, answer = std::move(answer)] {
        const int peer = accept(listener, nullptr, nullptr);
        std::array<char, 4096> request{};
        // The request is read before the close, because closing a socket with unread data can
        // reset the connection and lose the answer.
        recv(peer, request.data(), request.size(), 0);
        send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
        shutdown(peer, SHUT_WR);
        close(peer);
        close(listener);
    });
    return "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port)) + "/";
}

TEST_F(Http, AnAnswerWithoutAFinalStatusIsAnError) {
    // Statuses from 100 to 199 are interim, so a client keeps waiting for a final one, and here
    // the connection ends first.
    for (const std::string answer : {"HTTP/1.1 199\n", "HTTP/1.1 100\n"}) {
        std::thread server;
        const HttpResponse response = Fetch({ServeRaw(answer, server)});
        server.join();
        EXPECT_FALSE(response.Succeeded()) << answer;
        EXPECT_THAT(response.error, HasSubstr("final status")) << answer;
    }
}

}  // namespace
