/*
 * Registers a handful of console commands at file scope, runs them as typed text and compares the
 * log lines each one leaves, then opens the console window and drives it the way a user would. The
 * handlers report to the tests through the log, an exception or the console's enabled switch. The
 * window tests share a fixture that must open the console before its widgets are looked up, and
 * they step frames between an action and its check, because entries reach the window over several
 * frames.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Folder.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "framework/console/Console.h"
#include "framework/console/ConsoleAttribute.h"
#include "standin/android/Phone.h"
#include "support/Format.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Robot.h"

namespace {

using namespace Quorix;
using namespace testing;
using namespace tests;
using support::Format;
namespace Log = support::Log;

void Mix(bool flag, int number, float real, const std::string& text) {
    Log::Info(Format("Mixed {0} {1} {2} {3}", flag, number, real, text));
}
void Login(std::string_view user, std::string_view pass) {
    Log::Info(Format("Welcome {0} {1}", user, pass.size()));
}
// The tests expect this text as a log line after the command's own, so the console has to catch
// what a handler throws and log its message.
void Fail() {
    throw std::runtime_error("out of order");
}
void Off() {
    Console::SetEnabled(false);
}

// With the second argument empty the command takes its name from the handler: the help text lists
// this one as "try mix", in lower case although it is registered under "Try". The trailing names
// become the parameter names shown there.
CONSOLE_COMMAND("Try", "", "", Mix, flag, number, real, text);
CONSOLE_COMMAND("try", "login", "Logs in.", Login, user, pass);
CONSOLE_COMMAND("try", "fail", "", Fail);
CONSOLE_COMMAND("try", "off", "", Off);
// A second command under a name already taken. Help lists both, but "try off" runs the earlier
// one; if this one answered, "out of order" would follow the Execute line.
CONSOLE_COMMAND("try", "off", "Never runs.", Fail);

// Returns the messages logged while one command ran, by remembering the log's length and copying
// what lies beyond it. It relies on the log only growing during the call, so it suits commands
// that log before they return.
std::vector<std::string> LinesOf(std::string_view command) {
    const size_t before = LoggedLines().size();
    Console::RunCommand(command);
    std::vector<std::string> lines;
    const auto all = LoggedLines();
    for (size_t i = before; i < all.size(); ++i) lines.push_back(all[i].message);
    return lines;
}

TEST(ConsoleCommands, AreParsedRunAndLoggedWithoutTheirSecrets) {
    ExpectError("out of order");
    // Words are split at single spaces. The trailing space in "try mix 1 x y " therefore supplies
    // an empty fourth argument, and the doubled space in "try  login" makes an empty second word
    // that matches no command. Values that do not parse fall back to False and 0. The password is
    // masked in a good call, and all arguments are masked when the name is unknown or the count is
    // wrong.
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"TRY Mix TRUE 12 1.5 Text", {"Execute: TRY Mix TRUE 12 1.5 Text", "Mixed True 12 1.5 Text"}},
        {"try mix 1 x y ", {"Execute: try mix 1 x y ", "Mixed False 0 0 "}},
        {"try login bob hunter2", {"Execute: try login bob ***", "Welcome bob 7"}},
        {"try login hunter2", {"Execute: try login ***", "Mismatched parameters!\ntry login Logs in."}},
        {"try logn bob hunter2", {"Execute: try logn *** ***", "Command not found!"}},
        {"try  login hunter2", {"Execute: try  *** ***", "Command not found!"}},
        {"try fail extra", {"Execute: try fail ***", "out of order"}},
        {"try off", {"Execute: try off"}},
        {"clear", {"Execute: clear", "Nothing to execute!"}},
        {"help me", {"Execute: help me", "Command not found!"}},
    };
    for (const auto& [line, logged] : cases) EXPECT_EQ(LinesOf(line), logged) << line;

    EXPECT_THAT(LinesOf("HELP"), ElementsAre(AllOf(StartsWith("List of commands:\nclear cache \nclear data \n"),
                                                   HasSubstr("try mix flag:bool number:int real:float text:string\n"
                                                             "try off \ntry off Never runs.\n"))));
}

TEST(ConsoleCommands, ClearSettingsAndFiles) {
    engine::Settings::SetInt("volume", 1);
    engine::DataFolder().WriteText("chat", "x");
    Console::RunCommand("Clear Cache");
    EXPECT_FALSE(engine::Settings::HasKey("volume"));
    EXPECT_TRUE(engine::DataFolder().Exists("chat"));
    // Clearing data clears the cache as well, hence two messages after the Execute line, which the
    // wildcard stands for.
    EXPECT_THAT(LinesOf("clear data"), ElementsAre(_, "Cache Cleared", "Data Cleared"));
    EXPECT_FALSE(engine::DataFolder().Exists("chat"));
}

class ConsoleWindow : public EngineTest {
protected:
    // Enables the console first, since a test may have switched it off, and steps ten frames so
    // the window is up before the caller looks at it.
    void Open() {
        Console::SetEnabled(true);
        robot.Press("Console/Tab");
        Frames::Step(10);
    }

    // Dereferences the first scroll view found without a check, so it may be called only while the
    // window is open.
    static engine::RectTransform& Lines() { return *engine::Scene::FindFirst<engine::ScrollView>()->content; }
    static std::string LastEntry() { return Console::Entries().back().VisualText(); }

    Robot robot;
};

TEST_F(ConsoleWindow, ShowsLinesFromAnyThreadAndRunsATypedCommandOnce) {
    Log::Info("too early");
    Open();
    // Joining at once means all five warnings are logged before the test goes on. Equal messages
    // in a row share one entry with a count, so the text to wait for is "(5) from afar".
    std::jthread([] {
        for (int i = 0; i < 5; ++i) Log::Warning("from afar");
    }).join();
    robot.WaitForText("(5) from afar");
    EXPECT_EQ(Console::Entries().back().color, (engine::Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_TRUE(robot.Sees("Start Version") && robot.Sees("Id: " + Console::DisplayDeviceID()));
    EXPECT_FALSE(robot.Sees("too early"));

    robot.Fill("CommandLine", "try login bob hunter2");
    robot.Press("Run");
    // Thirty frames leave room for a mistaken second run to show up, which the Times(1) below
    // would catch.
    Frames::Step(30);
    EXPECT_EQ(LastEntry(), "Welcome bob 7");
    EXPECT_THAT(LoggedLines(), Contains(Field(&Log::Entry::message, "Welcome bob 7")).Times(1));
    EXPECT_THAT(robot.TextOf("Fps"), MatchesRegex("FPS:\n6[0-9]\\.[0-9]"));
    EXPECT_THAT(robot.Audit(), IsEmpty());

    // A command may close the console under its own feet; the history stays.
    robot.Fill("CommandLine", "try off");
    robot.PressKey(engine::Input::Key::Enter);
    EXPECT_FALSE(Console::Enabled());
    Log::Info("unheard");
    Open();
    EXPECT_TRUE(robot.Sees("(5) from afar"));
    EXPECT_FALSE(robot.Sees("unheard"));
}

TEST_F(ConsoleWindow, CountsTheFramesOfASlowDevice) {
    Open();
    // Eight frames a second: the count stays true when a window runs well past half a second.
    for (int i = 0; i < 10; ++i) {
        // The clock gets the part of 0.125 s that the step itself does not add, so each frame
        // lasts exactly 0.125 s and the rate is 1 / 0.125 = 8.0.
        Frames::Clock().Advance(0.125 - Frames::duration);
        Frames::Step();
    }
    EXPECT_EQ(robot.TextOf("Fps"), "FPS:\n8.0");
}

TEST_F(ConsoleWindow, FollowsTheLogOnlyAtItsEndAndKeepsFewWidgets) {
    Open();
    for (int i = 0; i < 100; ++i) Log::Info(Format("line {0}.", i));
    Frames::Step(30);
    EXPECT_EQ(LastEntry(), "line 9.");
    robot.WaitForText("line 99.");
    EXPECT_LT(Lines().sceneItem().ChildCount(), 40);

    robot.Scroll("Log", -5);
    // Two seconds let the scrolling come to rest; otherwise leftover movement could be mistaken
    // for the window following the new entry.
    Frames::StepSeconds(2);
    const float scrolled = Lines().AnchoredPosition().y;
    Log::Info("one more");
    Frames::Step(6);
    EXPECT_EQ(LastEntry(), "one more");
    EXPECT_EQ(Lines().AnchoredPosition().y, scrolled);

    robot.Press("Clear");
    EXPECT_THAT(Console::Entries(), IsEmpty());
    EXPECT_EQ(Lines().sceneItem().ChildCount(), 1);
}

TEST_F(ConsoleWindow, CutsLongLinesAndSavesAndSharesTheLog) {
    const standin::Phone phone;
    Open();
    robot.Press("Clear");
    // Together 35,000 characters. The log cuts them into pieces of at most 15,000 with the short
    // remainder first: 5,000, then 15,000 twice. Each piece ends up as a line of its own in the
    // saved text.
    const std::string pieces[]{std::string(5000, 'a'), std::string(15000, 'b'), std::string(15000, 'c')};
    Log::Info(pieces[0] + pieces[1] + pieces[2]);
    Frames::Step(3);
    robot.Press("Save");

    const std::string saved = support::Join(pieces, "\r\n") + "\r\n";
    // Takes the first file in the cache folder, so nothing else may have been written there.
    const auto file = std::filesystem::directory_iterator(engine::CacheFolder().Path())->path();
    EXPECT_THAT(file.filename().string(), MatchesRegex("log[0-9]+\\.txt"));
    // Comparing inside EXPECT_TRUE keeps the 35,000 characters out of a failure message.
    EXPECT_TRUE(engine::CacheFolder().ReadText(file.string()) == saved);
    ASSERT_THAT(phone.StartedIntents(), SizeIs(1));
    EXPECT_TRUE(phone.StartedIntents()[0].extras.at("EXTRA_TEXT") == saved);
}

}  // namespace
