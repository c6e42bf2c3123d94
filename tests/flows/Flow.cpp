#include "tests/flows/Flow.h"

#include <csignal>
#include <cstdlib>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/dialogs/MessageBoxManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Core.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Links.h"
#include "meta/collection/Popup_DailyReward.h"
#include "meta/menu/GUI_MainMenu.h"
#include "protocol/link/GameClient.h"
#include "standin/server/player/Profile.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "tests/common/Scratch.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;

// What a process that plays an earlier life is told: which one, and where the real server is.
constexpr const char* lifeVariable = "TESTS_LIFE";
constexpr const char* locatorVariable = "TESTS_LOCATOR";
// The number under which the child finds its end of the socket pair. StartThisTestAgain duplicates
// the socket onto it, so both processes must agree on this constant.
constexpr int clockDescriptor = 100;

bool IsEarlierLife() {
    return std::getenv(lifeVariable) != nullptr;
}

// Card pictures are downloaded only where they are looked at; the built-in ones serve elsewhere.
standin::Options ServerOptions() {
    standin::Options options = standin::Options::Installed();
    if (!std::getenv("GALLERY")) options.pictures.clear();
    // Rounded down to the server's unit, so the server's clock does not start ahead of the game's.
    options.clockStandsAt = std::chrono::floor<standin::Duration>(Frames::Clock().Wall());
    return options;
}

// Gives the running total since the server began, so callers subtract the count they noted at
// their start. With no time elapsed it still reports, without advancing.
int TickServer(standin::Server& server, std::chrono::milliseconds elapsed) {
    if (elapsed > 0ms) server.Advance(elapsed);
    return server.FramesSent();
}

// An earlier life has the test's own process tick the server for it, one number each way.
bool Send(int descriptor, int number) {
    // With MSG_NOSIGNAL a vanished peer makes this false instead of ending the process with
    // SIGPIPE.
    return send(descriptor, &number, sizeof number, MSG_NOSIGNAL) == sizeof number;
}

// Empty once the other end is closed, which is how the parent's loop in EarlierLife learns that
// the child is gone.
std::optional<int> Receive(int descriptor) {
    int number = 0;
    return recv(descriptor, &number, sizeof number, MSG_WAITALL) == sizeof number ? std::optional(number)
                                                                                  : std::nullopt;
}

// Strictly one reply for one request, and it blocks until the parent has ticked. If the parent is
// gone, value() throws.
int TickRemoteServer(std::chrono::milliseconds elapsed) {
    Send(clockDescriptor, static_cast<int>(elapsed.count()));
    return Receive(clockDescriptor).value();
}

pid_t StartThisTestAgain(int life, const std::string& locator, int descriptor) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    // Two entries fill an array of three; the third is null and ends the argument list, as
    // posix_spawn requires.
    const std::array<char*, 3> arguments{program.data(), filter.data()};

    // These go ahead of the inherited variables because glibc's getenv takes the first match.
    std::vector<std::string> added{fmt::format("{}={}", lifeVariable, life),
                                   fmt::format("{}={}", locatorVariable, locator),
                                   "TESTS_SCRATCH=" + tests::ScratchFolder().string()};
    // Holds pointers into the strings of `added`, which therefore must not grow or change until
    // the child is spawned.
    std::vector<char*> environment;
    environment.reserve(added.size());
    for (std::string& variable : added) environment.push_back(variable.data());
    // The child runs this one test, whichever shard of the program the parent runs.
    const auto isShard = [](std::string_view variable) {
        return variable.starts_with("GTEST_SHARD_INDEX=") || variable.starts_with("GTEST_TOTAL_SHARDS=");
    };
    // With GTEST_TOTAL_SHARDS=4 and GTEST_SHARD_INDEX=2, the single filtered test would count as
    // number 0, belong to shard 0, and not run at all.
    for (char** variable = environ; *variable; ++variable) {
        if (!isShard(*variable)) environment.push_back(*variable);
    }
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit close-on-exec, so it survives into the new program while the
    // original pair, opened with SOCK_CLOEXEC, does not.
    posix_spawn_file_actions_adddup2(&actions, descriptor, clockDescriptor);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category());
    return child;
}

// Death by SIGKILL is the sign of success that EarlierLife looks for; a failed life exits with a
// status instead. Neither way runs destructors, so the client gets no orderly stop.
[[noreturn]] void LiveAndDie(const std::function<void()>& life) {
    try {
        life();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    tests::JudgeLog();
    // Neither SIGKILL nor _exit flushes stdio, so buffered failure messages would be lost without
    // this.
    std::fflush(nullptr);
    if (!testing::Test::HasFailure()) raise(SIGKILL);
    _exit(EXIT_FAILURE);
}

void PutOffOffers() {
    GUI_MainMenu::marketPopupCounter = 0;
    Popup_DailyReward::LastUpdate.Set(support::DateTime::Now());
    Popup_DailyReward::TotalSeconds.Set(365 * 24 * 3600);
}

void MarkHintsAsSeen() {
    for (const support::EnumMember& hint : DescribeEnum(DialogType{})) Settings::SetInt(hint.name, 0);
    Settings::SetInt("GUI_MainMenu.TermsOfUse", 1);
}

}  // namespace

// Returns a value so that DEFINE_FLOW can call it from a static initializer, before main. A
// bilingual "Shop_Buy" becomes "Shop_Buy_fa" and "Shop_Buy_en"; as an earlier life is filtered by
// that full name, it plays in the same language.
bool Flow::Register(std::string name, bool isBilingual, const char* file, int line, std::function<Flow*()> make) {
    const auto add = [&](const std::string& suffix, bool isEnglish) {
        testing::RegisterTest("Flow", (name + suffix).c_str(), nullptr, nullptr, file, line, [=] {
            Flow* flow = make();
            // Set after construction, so constructors still see false here.
            flow->isEnglish = isEnglish;
            if (isEnglish) Settings::SetInt("CurrentLanguageIndex", 1);
            return flow;
        });
    };
    add(isBilingual ? "_fa" : "", false);
    if (isBilingual) add("_en", true);
    return true;
}

Flow::Flow() : server(ServerOptions()) {
    robot.patience = 30;
    if (const char* size = std::getenv("GALLERY_SIZE")) {
        const auto sides = support::Split(size, 'x');
        Screen::SetSize(support::ParseInt(sides.at(0)), support::ParseInt(sides.at(1)));
    }
    PointAtServer();
    GameClient::SetTransportTimes(
        {.ThreadSleepTime = 2ms, .WaitTimeTotalSecound = 5s, .WaitTimeReceiveKeepAlivePacket = 30s});
    Links::SetHandler([this](const std::string& address) {
        openedLinks.push_back(address);
        return true;
    });
}

// The client goes while the server and the phone are still there. What its run left behind goes with it: the engine's
// stop resets the game's statics, and the transport, which outlives the run by design, starts anew, so that the next
// flow in this process plays as the first one would.
Flow::~Flow() {
    // The hooks capture this flow and use its members, so they go before the engine stops and the
    // members are destroyed.
    Frames::SetBeforeEachFrame(nullptr);
    Frames::SetAfterEachFrame(nullptr);
    Loop::Stop();
    GameClient::ResetTransport();
    Links::SetHandler(nullptr);
}

void Flow::PointAtServer() {
    Deployment::Override("hostAddress_ir", IsEarlierLife() ? std::getenv(locatorVariable) : server.locator().Address());
}

standin::Phone& Flow::phone() {
    if (!phone_) phone_.emplace();
    return *phone_;
}

void Flow::SignIn(const Prepare& prepare) {
    CreateAccount(prepare);
    StartClient();
    WaitForPage("GUI_MainMenu");
}

void Flow::CreateAccount(const Prepare& prepare) {
    constexpr int level = 5;
    account = server.CreateAccount([&](standin::Account& made) {
        made.Edit<standin::Identity>().nickname = "Rostam";
        made.Edit<standin::Identity>().advisorSettled = true;
        made.Edit<standin::Career>().xp = standin::XpOfLevel(level) + 40;
        if (prepare) prepare(made);
    });
    // The parent has already stored the login that its server knows. Storing this one, made by the
    // child's own server, would overwrite it.
    if (IsEarlierLife()) return;
    Player stored(CompetSide::Own);
    stored.SetUsername(account.user);
    stored.SetPassword(account.password);
    stored.SetLastLevel(level);
    Player::SetHasNickname(true);
    if (!showsHints) MarkHintsAsSeen();
}

void Flow::StartClient() {
    if (!showsOffers) PutOffOffers();
    phone();
    outside_.emplace(IsEarlierLife() ? tests::Outside::Server(TickRemoteServer)
                                     : [this, before = server.FramesSent()](auto elapsed) {
                                           // Counts from the client's start: with 12 frames sent
                                           // before and 15 now, the result is 3. One lost answer
                                           // that is awaited makes it 4, a frame that has yet to
                                           // arrive.
                                           const int owed = awaitsLostAnswers ? server.AnswersLost() : 0;
                                           return TickServer(server, elapsed) - before + owed;
                                       });
    Frames::SetBeforeEachFrame([this] {
        phone().WaitUntilAnswered();
        outside_->CatchUp();
    });
    Frames::SetAfterEachFrame([this] {
        outside_->Settle();
        if (watch_) watch_();
    });
    Loop::Start(Core::FirstScene);
    Frames::Step(2);
}

Ref<GUI_Page> Flow::WaitForPage(std::string_view typeName) {
    const auto isThere = [&] {
        // The manager may not exist yet in the first frames, so a missing one counts as no page.
        const auto page = GUIManager::Instance() ? gui().CurrentPage() : nullptr;
        return page && page->TypeName() == typeName && !gui().IsSwitching() && Game::Door().IsOpen() &&
               !Game::ShowLoader();
    };
    robot.WaitUntil(isThere, "the page " + std::string(typeName));
    return gui().CurrentPage();
}

void Flow::EarlierLife(const std::function<void()>& life) {
    ++lives_;
    if (IsEarlierLife()) {
        // For the second life the child is told 2: its first call returns at once, and its second
        // plays the life and does not return.
        if (lives_ == support::ParseInt(std::getenv(lifeVariable))) LiveAndDie(life);
        return;
    }
    // The child works in the same scratch folder, so this process closes its settings and drops
    // its phone first. StartClient makes a new phone later.
    Settings::Close();
    phone_.reset();
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
    const int before = server.FramesSent();
    const pid_t child = StartThisTestAgain(lives_, server.locator().Address(), ends[1]);
    // While this copy stayed open, the child's death would not end the stream and the loop below
    // would wait forever.
    close(ends[1]);
    while (const auto elapsed = Receive(ends[0])) {
        // The game's clock here follows the child's, so 250 ms moves it by 0.25 s and it stays
        // level with the server's when this process starts its own client.
        Frames::Clock().Advance(*elapsed / 1000.0);
        Send(ends[0], TickServer(server, std::chrono::milliseconds(*elapsed)) - before);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that exits normally, even with status 0, did not finish the life, so it counts as a
    // failure too.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw std::runtime_error("The earlier life failed");
}

void Flow::Picture(std::string_view name, float settleSeconds) {
    Frames::StepSeconds(settleSeconds);
    if (const char* gallery = std::getenv("GALLERY")) {
        robot.SavePicture(fmt::format("{}/{}/{}.png", gallery, isEnglish ? "en" : "fa", name));
    }
    EXPECT_THAT(robot.Audit(), testing::IsEmpty()) << "in " << name;
    EXPECT_THAT(GameStringTable::MissingIndices(), testing::IsEmpty()) << "strings that are missing by " << name;
}

void Flow::SkipTime(std::chrono::seconds time) {
    // What the client asked for before the time goes by is in the server's hands at its start.
    if (outside_) outside_->Settle();
    // No frame is stepped here; a running client meets the jump at its next one.
    Frames::Clock().Advance(static_cast<double>(time.count()));
    server.Advance(time);
}

}  // namespace Lumo::Tarvelund
