/*
 * Runs downloads against a small web server in the same process, and follows notifications and
 * sharing to the point where the platform would take over. The server answers on its own thread
 * while the test thread steps frames until a download reports back, so the request counter is
 * atomic and a promise holds back the route that stays silent. The notification tests start,
 * pause, resume and stop the loop, because scheduling and clearing hang on those moments.
 */
#include <atomic>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/Loop.h"
#include "engine/platform/Notifications.h"
#include "framework/services/Http.h"
#include "framework/services/MobileNotification.h"
#include "framework/services/SocialAndSharing.h"
#include "standin/android/Phone.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"

namespace Quorix {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using Status = Http::Status;
using Outcome = std::pair<Status, std::optional<std::string>>;

class Downloader : public tests::EngineTest {
protected:
    Downloader() {
        site.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            const auto header = [&](const char* name) { return request.get_header_value(name) + "|"; };
            // The reply starts with a UTF-8 byte order mark, which the expected text lacks, so the
            // downloader has to strip it.
            response.set_content("\xEF\xBB\xBF" + header("Accept") + header("Content-Type") + request.body,
                                 "text/plain");
        });
        // The first two requests fail with 500 and the third succeeds with 204 and no body.
        site.Get("/shaky",
                 [this](const auto&, httplib::Response& response) { response.status = ++attempts < 3 ? 500 : 204; });
        // The handler blocks until the fixture is torn down. The future is shared because the
        // server stores a copyable function, and a plain future can only be moved.
        site.Get("/silent", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
        // Binding comes before the thread starts, so the port is known and the address complete
        // before any request.
        address = "http://127.0.0.1:" + std::to_string(site.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { site.listen_after_bind(); });
        while (!site.is_running()) std::this_thread::sleep_for(1ms);
        Loop::Start("");
    }

    // The release has to come first: a handler still waiting on it would keep the server from
    // finishing and the thread from being joined.
    ~Downloader() override {
        release.set_value();
        site.stop();
    }

    // Sends a request and steps frames until its callback has run. The callback writes to a local
    // by reference, so this must not return earlier; it has no time limit of its own and depends
    // on the download reporting failures too.
    Outcome Await(Http::Request request) {
        std::optional<Outcome> outcome;
        request.url = address + request.url;
        request.onCompletedText = [&](Status status, const auto& text) { outcome = {status, text}; };
        Http::Download(std::move(request));
        for (; !outcome; tests::Frames::Step()) std::this_thread::sleep_for(200us);
        return *outcome;
    }

    httplib::Server site;
    std::atomic<int> attempts = 0;
    std::promise<void> release;
    std::string address;
    // Declared last and so destroyed first: the thread is joined while the server it uses still
    // exists.
    std::jthread serving;
};

TEST_F(Downloader, PostsJsonAndLetsTheCallersHeadersWin) {
    EXPECT_EQ(Await({.url = "/echo", .postData = "{}", .header = HttpHeaders{{"Accept", "text/x"}}}),
              Outcome(Status::Done, "text/x|application/json|{}"));
}

TEST_F(Downloader, TriesAsOftenAsItMayAndGivesUpOnSilence) {
    EXPECT_EQ(Await({.url = "/shaky", .efforts = 2}), Outcome(Status::ServerError, std::nullopt));
    // Reads the count and sets it back to 0 in one step, so the next request meets two failures
    // again.
    EXPECT_EQ(attempts.exchange(0), 2);
    // Five tries are allowed, but it stops at the first success, the third. An empty body arrives
    // as an empty string, unlike the missing text after a failure.
    EXPECT_EQ(Await({.url = "/shaky", .efforts = 5}), Outcome(Status::Done, ""));
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(Await({.url = "/silent", .timeout = 2}), Outcome(Status::NetworkError, std::nullopt));
}

using FrameworkServices = tests::EngineTest;

TEST_F(FrameworkServices, NotificationsExistOnlyWhileTheApplicationIsAway) {
    Notifications::SetOpenedBy(
        Notifications::Notification{.intentData = R"({"delayTime":60,"id":4,"title":"T","body":"B"})"});
    Loop::Start("");
    tests::Frames::Step();
    EXPECT_EQ(MobileNotification::ReceivedUserData().value().id, 4);

    MobileNotification::OnScheduleNotification.AddListener([] {
        // The text before the first bar is the title, the part after it the message, and a third
        // part is dropped. Without a title or a message nothing is scheduled.
        for (const char* text : {"Come back|Your chest is full|ignored", "|no title", "no message"}) {
            MobileNotification::SendNotification(1, 10, text);
        }
        // Differs from the accepted one in its delay of 9 against 10, and must not be scheduled
        // either.
        MobileNotification::SendNotification(2, 9, "Too|soon");
    });
    Loop::SetPaused(true);
    ASSERT_EQ(Notifications::Scheduled().size(), 1);
    EXPECT_EQ(Notifications::Scheduled()[0].text, "Your chest is full");
    Loop::SetPaused(false);
    EXPECT_TRUE(Notifications::Scheduled().empty());

    // Pausing already schedules, so stopping afterwards must not do it a second time.
    Loop::SetPaused(true);
    Loop::Stop();
    EXPECT_EQ(Notifications::Scheduled().size(), 1) << "Leaving and then quitting schedules once";
}

TEST_F(FrameworkServices, ANotificationCanBeSentBeforeTheStartAndTheFirstFrame) {
    MobileNotification::SendNotification(3, 60, "Sooner", "Before the start", "app_icon");
    Loop::Start("");
    // Uses the same first argument as the one above; both must be kept, not the later one alone.
    MobileNotification::SendNotification(3, 60, "Soon", "Before any frame", "app_icon");
    tests::Frames::Step();
    std::vector<std::string> texts;
    for (const auto& scheduled : Notifications::Scheduled()) texts.push_back(scheduled.text);
    EXPECT_THAT(texts, testing::UnorderedElementsAre("Before the start", "Before any frame"))
        << "The start's clearing must come before them";
}

TEST_F(FrameworkServices, SharingBuildsIntents) {
    const standin::Phone phone;
    // The bare path is turned into a file URI, and the text travels beside the image in the same
    // intent.
    SocialAndSharing::ShareTextAndImageFile("Look", "", "/shot.png");
    SocialAndSharing::RateUs();
    const auto intents = phone.StartedIntents();
    ASSERT_EQ(intents.size(), 2);
    EXPECT_EQ(intents[0].type, "image/*");
    EXPECT_THAT(intents[0].extras, testing::ElementsAre(testing::Pair("EXTRA_STREAM", "file:///shot.png"),
                                                        testing::Pair("EXTRA_TEXT", "Look")));
    EXPECT_EQ(intents[1].data, "myket://comment?id=com.lumo.tarvelund");
    EXPECT_EQ(intents[1].package, "");
}

}  // namespace
}  // namespace Quorix
