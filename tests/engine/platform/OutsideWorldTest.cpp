/*
 * Exercises the engine's contact with Android, links and notifications, using small recorders in
 * place of the system. EchoRuntime hands out one shared EchoPeer that remembers and returns its
 * arguments, Inbox gathers posted messages, and a handler gathers opened links. Messages and
 * notifications come through as frames are stepped, so the tests look both before and after a
 * step.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Android.h"
#include "engine/platform/Links.h"
#include "engine/platform/Notifications.h"
#include "engine/templates/DescribeComponent.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Frames = tests::Frames;

using OutsideWorld = tests::EngineTest;

// Answers every call with its first argument.
struct EchoPeer : Android::Peer {
    std::string ClassName() const override { return "Echo"; }
    // Answers with the field's own name, so a test can tell which field was asked for.
    Android::Value Get(std::string_view field) override { return std::string(field); }
    Android::Value Call(std::string_view, const Android::Arguments& arguments) override {
        heard = arguments;
        // A call without arguments gives an empty Value, which the tests read as null.
        return arguments.empty() ? Android::Value() : arguments.front();
    }

    // Holds the arguments of the latest call only, each call replacing those before.
    Android::Arguments heard;
};

// Create and Class both wrap the same peer, whatever the name, so a test can look into it after a
// call.
struct EchoRuntime : Android::Runtime {
    Android::Object Create(std::string_view name, const Android::Arguments&) override { return Class(name); }
    Android::Object Class(std::string_view) override { return Android::Object(peer); }

    std::shared_ptr<EchoPeer> peer = std::make_shared<EchoPeer>();
};

class Inbox : public Component {
public:
    void OnText(std::string text) { texts.push_back(std::move(text)); }
    void OnKnock() { texts.push_back("knock"); }

    std::vector<std::string> texts;
};
// Lists the methods that a message may reach by name.
DESCRIBE_COMPONENT(Inbox, Component) {
    OPERATIONS(OnText, OnKnock);
}

TEST_F(OutsideWorld, AndroidCallsKeepTheirTypes) {
    // No runtime is set yet, so even creating an object throws; this check has to stay ahead of
    // SetRuntime.
    EXPECT_THROW(Android::Create("Echo"), Android::Error);
    const auto runtime = std::make_shared<EchoRuntime>();
    Android::SetRuntime(runtime);

    const Android::Object echo = Android::Create("Echo");
    // The pairs int and int64, float and double must stay apart, and an empty optional must arrive
    // as an empty Value.
    echo.Call("take", "text", true, 1, std::int64_t{2}, 3.0f, 4.0, std::optional<std::string>());
    EXPECT_TRUE(runtime->peer->heard ==
                (Android::Arguments{std::string("text"), true, 1, std::int64_t{2}, 3.0f, 4.0, {}}));
    EXPECT_TRUE(echo.Call<Android::Object>("same", echo) == echo);
    EXPECT_EQ(Android::Class("Echo").Get<std::string>("FIELD"), "FIELD");
    EXPECT_EQ(echo.Call<std::optional<std::string>>("null"), std::nullopt);
    // The echo answers with the integer 1, which must not pass for a bool.
    EXPECT_THROW(echo.Call<bool>("number", 1), Android::Error);
    EXPECT_THROW(echo.Call<Android::Object>("null").Call("anything"), Android::Error);
}

TEST_F(OutsideWorld, AndroidMessagesArriveInOrderOnTheMainThread) {
    const auto inbox = SceneItem::Create("Bridge")->AddComponent<Inbox>();
    // The thread is joined at once, so all three messages are already posted when the inbox is
    // found empty: delivery waits for the next frame.
    std::thread([] {
        Android::PostMessage("Bridge", "OnText", "123");
        Android::PostMessage("Nobody", "OnText", "lost");
        // OnKnock takes no parameter, so the text is dropped. That it arrives at all shows that
        // the undeliverable message before it did not hold up the queue.
        Android::PostMessage("Bridge", "OnKnock", "ignored");
    }).join();
    EXPECT_THAT(inbox->texts, IsEmpty());
    Frames::Step();
    EXPECT_THAT(inbox->texts, ElementsAre("123", "knock"));
    EXPECT_TRUE(tests::WasLogged("Nobody.OnText has no receiver"));
}

TEST_F(OutsideWorld, OnlyKnownKindsOfLinkAreOpened) {
    std::vector<std::string> opened;
    // The comma expression records the address and then returns true.
    Links::SetHandler([&](const std::string& address) { return opened.push_back(address), true; });
    // The first two are opened: white space at the ends is trimmed, the scheme may be in capitals
    // and an inner space stays. The rest are refused for their scheme, for having none, or for a
    // line break inside.
    for (const char* address : {" HTTPS://example.org/a b\n", "mailto:a@b.c?subject=x%20y", "", "file:///etc/passwd",
                                "/bin/sh", "--help", "javascript:alert(1)", "http://a\nb"}) {
        Links::Open(address);
    }
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.org/a b", "mailto:a@b.c?subject=x%20y"));
}

TEST_F(OutsideWorld, NotificationsFireByTheWallClockUnlessCancelled) {
    const auto after = [](int seconds) { return support::DateTime::Now().AddSeconds(seconds); };
    EXPECT_THROW(Notifications::Send({}, "main"), std::invalid_argument);
    Notifications::RegisterChannel({"main"});
    // Sent in the reverse of their due order, so the order of sending cannot decide which shows
    // first.
    Notifications::Send({"Later", "", after(20)}, "main");
    Notifications::Send({"Sooner", "", after(10)}, "main");

    Frames::StepSeconds(9);
    EXPECT_THAT(Notifications::Shown(), IsEmpty());
    // 9 + 2 = 11 seconds have passed, beyond the 10 of "Sooner" but short of the 20 of "Later".
    Frames::StepSeconds(2);
    EXPECT_THAT(Notifications::Shown(), ElementsAre(testing::Field(&Notifications::Notification::title, "Sooner")));
    Notifications::CancelAll();
    // 31 seconds in all would be past the time of "Later", so only the cancelling keeps it away.
    Frames::StepSeconds(20);
    EXPECT_THAT(Notifications::Shown(), IsEmpty());
}

}  // namespace
