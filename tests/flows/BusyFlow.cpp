// Whatever raises the busy indicator or lowers the curtain must lift it again, however its request or its routine
// ends: with an answer, a refusal, a cut link, or a screen that goes away meanwhile. Otherwise the player is left
// with nothing to press.

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/navigation/GUI_Loading.h"
#include "app/root/WaitWatch.h"
#include "battle/screens/matchmaking/GUI_FindOpponent.h"
#include "engine/core/Screen.h"
#include "engine/ui/Pointer.h"
#include "meta/menu/GUI_MainMenu.h"
#include "protocol/link/GameClient.h"
#include "protocol/session/Network.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/GUI_Friendly.h"
#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/player/Profile.h"
#include "tests/flows/DuelFlow.h"

namespace Lumo::Tarvelund {
namespace {

constexpr auto askBoard = ProcessCode::GetPeriodicLeagueLeaderBoard;

class Busy : public DuelFlow {
public:
    using DuelFlow::robot;
    using DuelFlow::server;
    using DuelFlow::StartRankedDuel;

    static bool IsFree() { return Game::Door().IsOpen() && !Game::ShowLoader(); }

    void WaitUntilFree() { robot.WaitUntil(IsFree, "the curtain is open and the busy indicator gone", 30.0f); }

    void WaitUntilAwaitsOpponent() {
        robot.WaitUntil([] { return static_cast<bool>(gui().CurrentPage<GUI_FindOpponent>()); },
                        "the wait for an opponent");
    }

    // The server begins a match of the player's against a bot, with no opening hand and no time limit.
    void BeginAMatch(MatchType type) {
        server.Do([&](standin::World& world) {
            standin::Duels& duels = world.Get<standin::Duels>();
            duels.Start({.type = type,
                         .contestants = {duels.Player(world.accounts.At(account.id)), duels.Bot(HeroType::Mage)},
                         .first = 0,
                         .swap = false,
                         .timed = false});
        });
    }

    void OpenUnlockPopup() {
        SignIn();
        robot.Press("GUI_MainMenu/Battle");
        WaitForPage("GUI_SelectHero");
        robot.Press("Hero7");
        robot.WaitFor("Popup_UnlockHero/Battle");
    }
};

// The shut curtain takes every touch, where its leaves meet too, on every shape of screen; else a button behind it
// could be pressed again and again while its request is on its way.
FLOW_ON(Busy, Busy, TheShutCurtainCatchesEveryTouch) {
    OpenUnlockPopup();
    Frames::StepSeconds(Game::Door().Close() + 0.5f);
    for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {1024, 768}, {2400, 1080}, {640, 360}}) {
        Screen::SetSize(size.x, size.y);
        Frames::Step(2);
        // A grid that takes in the middle line, where the leaves meet, and the edges.
        constexpr int steps = 16;
        for (int i = 0; i <= steps; ++i) {
            for (int j = 0; j <= steps; ++j) {
                const Vec2 spot = glm::min(Vec2(size) * Vec2(i, j) / static_cast<float>(steps), Vec2(size) - 0.5f);
                const UiHit hit = EventSystem::Raycast(spot);
                EXPECT_TRUE(hit.item && hit.item->Path().starts_with("Game/GUI_Loading_Door"))
                    << size.x << "x" << size.y << " at " << spot.x << "," << spot.y << ": "
                    << (hit.item ? hit.item->Path() : "nothing");
            }
        }
    }
}

// The unlock battle's request has no reply handler, so only the dispatcher can tell that the battle will not come.
FLOW_ON(Busy, Busy, AfterARefusedUnlockBattleTheUnlockPopupIsBack) {
    OpenUnlockPopup();
    const std::vector errors{Error::SinglePlayerCompleted, Error::UserOffline, Error::InvalidHeroType,
                             Error::RequestIsDuplicated};
    for (const Error error : errors) {
        SCOPED_TRACE(support::EnumName(error));
        server.FailNext(ProcessCode::StartSinglePlayer, error);
        robot.Press("Popup_UnlockHero/Battle");
        robot.WaitUntil([] { return !Game::Door().IsOpen(); }, "the curtain falls");
        WaitUntilFree();
        EXPECT_TRUE(Game::IsInMenu());
    }
    // Now the server lets it through.
    robot.Press("Popup_UnlockHero/Battle");
    robot.WaitUntil([] { return Game::IsBegan(); }, "the unlock battle begins");
    WaitUntilFree();
    EXPECT_EQ(server.Requests(ProcessCode::StartSinglePlayer).size(), errors.size() + 1);
}

// A player whom the server finds in a match already is asked for its board, once; should there be none after all,
// the player is taken to the main menu rather than round in a loop.
FLOW_ON(Busy, Busy, AnUnlockBattleRefusedForAMatchThatIsNotThereLeadsToTheMenu) {
    OpenUnlockPopup();
    server.FailNext(ProcessCode::StartSinglePlayer, Error::UserIsPlaying);
    server.FailNext(ProcessCode::GetBoardState, Error::UserOffline);
    robot.Press("Popup_UnlockHero/Battle");
    WaitForPage("GUI_MainMenu");
    WaitUntilFree();
    Frames::StepSeconds(5);
    EXPECT_EQ(server.Requests(ProcessCode::StartSinglePlayer).size(), 1u);
    EXPECT_EQ(server.Requests(ProcessCode::GetBoardState).size(), 1u);
}

// Only the profile's reply opens the first page after a login, so its refusal must do so as well.
FLOW_ON(Busy, Busy, ARefusedProfileStillLeadsToTheFirstPage) {
    CreateAccount();
    server.FailNext(ProcessCode::GetProfile, Error::UserOffline);
    StartClient();
    WaitForPage("GUI_MainMenu");
    EXPECT_EQ(server.Requests(ProcessCode::GetProfile).size(), 1u);
}

// A refused move asks for the board again, to set it right; a refused board request must not ask for itself again,
// or a server that keeps refusing it would be asked without end.
FLOW_ON(Busy, Busy, ARefusedBoardIsNotAskedForAgainAndAgain) {
    StartOn({}, {});
    constexpr int refusals = 5;
    for (int i = 0; i < refusals; ++i) server.FailNext(ProcessCode::GetBoardState, Error::RequestIsDuplicated);
    Base::network().GetBoardState();
    Frames::StepSeconds(5);
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 1);
    WaitUntilFree();
    Play({Kind::EndTurn});
}

// The friends page and the friends poll wait under one reply code, and a refusal says nothing of whose it is. The poll
// must leave it to the page, which otherwise waits behind its curtain for good.
FLOW_ON(Busy, Busy, TheFriendsPollLeavesARefusalToThePageThatWaitsForIt) {
    SignIn();
    server.FailNext(ProcessCode::GetProfileAvailibilityStatus, Error::ImproperCharacter);
    server.SetStalled(true);
    robot.Press("GUI_MainMenu/Friends");
    robot.WaitUntil([] { return static_cast<bool>(gui().CurrentPage<GUI_Friendly>()); }, "the friends page is made");
    FriendsManager::GetFriendsStatus();
    server.SetStalled(false);
    WaitUntilFree();
}

// A page switch shows the indicator while its curtain falls. Should the scene change meanwhile, for a battle begins,
// the switch ends with its scene, and the indicator must not stay over the battle.
FLOW_ON(Busy, Busy, ARoutineCutShortByASceneChangeTakesTheIndicatorAlong) {
    OpenUnlockPopup();
    robot.Press("Popup_UnlockHero/Battle");
    robot.WaitUntil([] { return Game::IsInGame(); }, "the battle scene is on its way");
    Frames::StepSeconds(0.3f);
    gui().OpenPage("GUI_Shop");
    robot.WaitUntil([] { return Game::IsBegan(); }, "the battle begins");
    WaitUntilFree();
}

// An opponent as the server announces one: name, rank, score, experience, level, hero and device.
const standin::Reply announcedOpponent{ProcessCode::RandomPlay, "Sohrab#1#100#500#3#2#0"};
constexpr std::string_view serverWasLost = "ارتباط با سرور قطع شد.";

// A wait that leaves the player nothing to press, and how the server leaves it without an end.
struct Stranding {
    std::string name;
    std::function<void(Busy&)> strand;  // From the main menu.
    bool isForAMatch = true;            // Whether the match is asked for before the player is led away.
};

const Stranding strandings[] = {
    {.name = "AnOpponentAnnouncedInTheMainMenu", .strand = [](Busy& flow) { flow.server.Push(announcedOpponent); }},
    {.name = "AnOpponentAnnouncedAsTheAnswerToReady",
     .strand =
         [](Busy& flow) {
             flow.server.AnswerNext(ProcessCode::ReadyToPlay, announcedOpponent);
             flow.StartRankedDuel();
         }},
    {.name = "AWaitForAnOpponentThatTheServerForgot",
     .strand =
         [](Busy& flow) {
             flow.server.AnswerNext(ProcessCode::ReadyToPlay, {ProcessCode::ReadyToPlayResponse});
             flow.StartRankedDuel();
             flow.WaitUntilAwaitsOpponent();
         }},
    {.name = "ACurtainShutForAnUnlockBattleThatDoesNotCome",
     .strand =
         [](Busy& flow) {
             flow.OpenUnlockPopup();
             flow.server.AnswerNext(ProcessCode::StartSinglePlayer,
                                    {standin::AnswerCode(ProcessCode::StartSinglePlayer)});
             flow.robot.Press("Popup_UnlockHero/Battle");
         },
     .isForAMatch = false},
    {.name = "ABusyIndicatorThatNoAnswerLifts",
     .strand =
         [](Busy& flow) {
             flow.server.DelayNext(askBoard, std::chrono::minutes(10));
             flow.robot.Press("GUI_MainMenu/Leagues");
         },
     .isForAMatch = false},
};

class StrandedFlow : public Busy {
public:
    explicit StrandedFlow(const Stranding& stranding) : stranding(stranding) {}

private:
    // The server holds its answer to the request for the match, as one that has lost the match would say nothing.
    void TestBody() override {
        SignIn();
        server.DelayNext(ProcessCode::GetBoardState, std::chrono::minutes(10));
        stranding.strand(*this);
        robot.WaitUntil([] { return !IsFree(); }, "the player is kept waiting", 10.0f);
        // Longer than a player is kept waiting, and well short of for good.
        robot.WaitUntil([&] { return robot.Sees(serverWasLost); }, "word that the server was lost", 90.0f);
        EXPECT_TRUE(gui().CurrentPage<GUI_MainMenu>());
        WaitUntilFree();
        // The link sends a frame again whose answer is late, on a slow machine too; the client asks once.
        const auto asked = std::ranges::count_if(server.Requests(ProcessCode::GetBoardState),
                                                 [](const standin::Received& request) { return !request.resent; });
        EXPECT_EQ(asked, stranding.isForAMatch ? 1 : 0);
        // The main menu works, and the wait is not met again.
        robot.Press("GUI_MainMenu/Battle");
        WaitForPage("GUI_SelectHero");
    }

    const Stranding& stranding;
};

[[maybe_unused]] const bool strandingsAreRegistered = std::ranges::all_of(strandings, [](const Stranding& stranding) {
    return Flow::Register("Busy_EndsAWaitThatNothingEnds_" + stranding.name, false, __FILE__, __LINE__,
                          [&stranding]() -> Flow* { return new StrandedFlow(stranding); });
});

// The board of an announced match that went astray comes when it is asked for, and the match goes on.
FLOW_ON(Busy, Busy, AnAnnouncedMatchWhoseBoardIsLostGoesOnOnceTheBoardIsAskedFor) {
    SignIn();
    server.DropNextPush(ProcessCode::GeneralBoardArrangement);
    StartRankedDuel();
    const auto matchIsOn = [&] {
        return server.Do([&](standin::World& world) { return world.Get<standin::Duels>().IsPlaying(account.id); });
    };
    robot.WaitUntil(matchIsOn, "the server starts the match");
    server.Push(announcedOpponent);
    robot.WaitUntil([] { return Game::IsBegan(); }, "the match begins", 60.0f);
    WaitUntilFree();
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 1u);
    EXPECT_FALSE(robot.Sees(serverWasLost));
}

// A match that the server begins by itself, as a tournament does its next round, and whose board goes astray, is told
// of by its first events. Its board is due then: it is asked for, and the match goes on.
FLOW_ON(Busy, Busy, AMatchWhoseBoardWentAstrayIsAskedForWhenItsEventsCome) {
    SignIn();
    WaitForPage("GUI_MainMenu");
    server.DropNextPush(ProcessCode::GeneralBoardArrangement);
    server.Do([&](standin::World& world) {
        standin::Duels& duels = world.Get<standin::Duels>();
        standin::MatchSetup setup{
            .type = MatchType::Tournament,
            .contestants = {duels.Player(world.accounts.At(account.id)), duels.Bot(HeroType::Mage)},
            .first = 0,
            .swap = false,
            .timed = false};
        duels.Start(setup);
    });
    robot.WaitUntil([] { return Game::IsBegan(); }, "the match begins", 20.0f);
    WaitUntilFree();
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 1u);
}

// A match that the login finds under way is due at once, before any page has opened the curtain.
FLOW_ON(Busy, Busy, AMatchThatTheLoginFindsWithoutItsBoardEndsInTheMainMenu) {
    CreateAccount();
    EarlierLife([&] {
        StartClient();
        WaitForPage("GUI_MainMenu");
        StartRankedDuel();
        robot.WaitFor("Popup_FirstArrangement/Confirm");
    });
    // The server says that it has the request for the board already, which promises the board, and then says nothing.
    server.FailNext(ProcessCode::GetBoardState, Error::RequestIsDuplicated);
    server.DelayNext(ProcessCode::GetBoardState, std::chrono::minutes(10));
    const size_t asked = Sent(ProcessCode::GetBoardState);
    StartClient();
    robot.WaitUntil([&] { return robot.Sees(serverWasLost); }, "word that the server was lost", 90.0f);
    EXPECT_TRUE(gui().CurrentPage<GUI_MainMenu>());
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), asked + 2) << "Once as the login resumes the match, once more after";
}

// "A board is awaited" holds exactly while the wait for it keeps the player. However the player is let go from the
// curtain that an announced opponent shut, the board that never came is no longer awaited: a match that begins later,
// and whose board goes astray too, is told of by its events, which ask for that board at once.
struct LettingGo {
    std::string name;
    std::function<void(Busy&)> letGo;  // Behind the curtain that an announcement has just shut.
    std::function<void(Busy&)> before = [](Busy&) {};
};

const LettingGo lettingsGo[] = {
    {.name = "ByAPageThatSomethingElseOpens", .letGo = [](Busy&) { Base::guiManager().OpenPage("GUI_Shop"); }},
    // As a page does that opens it with a delay, just before the announcement comes.
    {.name = "ByACurtainThatWasAboutToOpen", .letGo = [](Busy&) {}, .before = [](Busy&) { Game::Door().Open(1); }},
};

class LetGoFlow : public Busy {
public:
    explicit LetGoFlow(const LettingGo& way) : way(way) {}

private:
    void TestBody() override {
        SignIn();
        WaitUntilFree();
        way.before(*this);
        server.Push(announcedOpponent);
        robot.WaitUntil([] { return Game::AwaitsBoard(); }, "the board of the announced match to be due");
        way.letGo(*this);
        robot.WaitUntil(IsFree, "the player is let go", WaitWatch::boardBound - 5);
        EXPECT_FALSE(Game::AwaitsBoard());
        ASSERT_EQ(Sent(ProcessCode::GetBoardState), 0u);

        server.DropNextPush(ProcessCode::GeneralBoardArrangement);
        BeginAMatch(MatchType::Tournament);
        robot.WaitUntil([] { return Game::IsBegan(); }, "the match begins", 10.0f);
        EXPECT_EQ(Sent(ProcessCode::GetBoardState), 1u);
    }

    const LettingGo& way;
};

[[maybe_unused]] const bool lettingsGoAreRegistered = std::ranges::all_of(lettingsGo, [](const LettingGo& way) {
    return Flow::Register("Busy_AnAnnouncedBoardIsNoLongerAwaitedOnceThePlayerIsLetGo_" + way.name, false, __FILE__,
                          __LINE__, [&way]() -> Flow* { return new LetGoFlow(way); });
});

// Nor is it awaited in the next run, when this one stops behind that curtain.
FLOW_ON(Busy, Busy, ARunThatStopsWhileABoardIsAwaitedLeavesItToNoOther) {
    SignIn();
    server.Push(announcedOpponent);
    robot.WaitUntil([] { return Game::AwaitsBoard(); }, "the board of the announced match to be due");
    Loop::Stop();
    EXPECT_FALSE(Game::AwaitsBoard());
}

// Two waits that take turns without letting the player go are one wait to the player, and end all the same: here the
// curtain that is shut for a board is lifted, now and then, over a busy indicator.
FLOW_ON(Busy, Busy, TwoWaitsThatTakeTurnsEndAllTheSame) {
    SignIn();
    server.DelayNext(ProcessCode::GetBoardState, std::chrono::minutes(10));
    server.Push(announcedOpponent);
    robot.WaitUntil([] { return Game::AwaitsBoard(); }, "the board to be due");
    bool lifted = false;
    float sinceTurn = 0;
    const auto takeTurns = [&] {
        sinceTurn += Frames::duration;
        if (!Game::AwaitsBoard() || sinceTurn < (lifted ? 2.0f : 8.0f)) return;
        sinceTurn = 0;
        lifted = !lifted;
        Game::SetShowLoader(lifted);
        lifted ? Game::Door().Open(0) : Game::Door().Close();
    };
    robot.WaitUntil([&] { return takeTurns(), !Game::AwaitsBoard(); }, "the wait to end", 90.0f);
    Game::SetShowLoader(false);
    robot.WaitUntil([&] { return robot.Sees(serverWasLost); }, "word that the server was lost", 90.0f);
}

// A wait may give way to one with a shorter bound than it has lasted already, as the wait for an opponent does to the
// curtain that a match's announcement shuts: the board is asked for at once then, and its answer has all its time.
FLOW_ON(Busy, Busy, AWaitThatGivesWayToAShorterOneGivesTheAnswerItsTime) {
    SignIn();
    server.AnswerNext(ProcessCode::ReadyToPlay, {ProcessCode::ReadyToPlayResponse});
    StartRankedDuel();
    WaitUntilAwaitsOpponent();
    // Past the bound of a board that is due, short of the page's own.
    Frames::StepSeconds(WaitWatch::boardBound + 5);
    ASSERT_EQ(Sent(ProcessCode::GetBoardState), 0u);
    // The match that was announced begins, and its board goes astray; the one asked for comes late, but in time.
    server.Push(announcedOpponent);
    robot.WaitUntil([] { return Game::AwaitsBoard() && !Game::Door().IsOpen(); }, "the board to be due");
    server.DropNextPush(ProcessCode::GeneralBoardArrangement);
    server.DelayNext(ProcessCode::GetBoardState, std::chrono::seconds(static_cast<int>(WaitWatch::answerBound) - 3));
    BeginAMatch(MatchType::Challenge);
    robot.WaitUntil([] { return Game::IsBegan(); }, "the match begins", WaitWatch::answerBound + 5);
    WaitUntilFree();
    EXPECT_EQ(WaitWatch::GiveUps(), 0);
    EXPECT_FALSE(robot.Sees(serverWasLost));
}

// The player is kept no longer than the game promises, however the waits take turns: the longest bound among them, and
// the answer's time after the one request. Here the wait for an opponent whom the server forgot gives way to the
// curtain of an announced match, whose board nothing brings.
FLOW_ON(Busy, Busy, NoWaitOutlastsWhatTheGamePromises) {
    SignIn();
    server.DelayNext(ProcessCode::GetBoardState, std::chrono::minutes(10));
    server.AnswerNext(ProcessCode::ReadyToPlay, {ProcessCode::ReadyToPlayResponse});
    StartRankedDuel();
    float waited = 0;
    float longestBound = 0;
    const auto watch = [&] {
        if (WaitWatch::GiveUps() > 0) return true;
        waited += Frames::duration;
        longestBound = std::max(longestBound, WaitWatch::Bound().value_or(0));
        if (std::abs(waited - (WaitWatch::boardBound + 5)) < Frames::duration / 2) server.Push(announcedOpponent);
        return false;
    };
    robot.WaitUntil(watch, "the wait to be given up", 120.0f);
    EXPECT_EQ(longestBound, WaitWatch::screenBound);
    EXPECT_LE(waited, longestBound + WaitWatch::answerBound + Frames::duration);
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 1u);
}

// The server stops answering while the leagues' board is asked for, and the game gives up and says so. The board that
// comes once the server is back opens no page over the main menu, and says nothing.
FLOW_ON(Busy, Busy, AnAnswerThatComesAfterTheGameGaveUpChangesNoScreen) {
    SignIn();
    server.DelayNext(askBoard, std::chrono::seconds(90));
    robot.Press("GUI_MainMenu/Leagues");
    robot.WaitUntil([] { return WaitWatch::GiveUps() > 0; }, "the wait to be given up", 120.0f);
    WaitForPage("GUI_MainMenu");
    WaitUntilFree();
    const auto menu = gui().CurrentPage();
    robot.WaitUntil([] { return tests::WasLogged("[Parser] Came after the game gave up waiting for it"); },
                    "the late answer", 120.0f);
    Frames::StepSeconds(2);
    EXPECT_EQ(gui().CurrentPage(), menu);
    EXPECT_FALSE(gui().CurrentPopup());
    EXPECT_TRUE(IsFree());
    // Nor does the next press wait for anything but its own answer.
    robot.Press("GUI_MainMenu/Leagues");
    robot.WaitUntil([&] { return gui().CurrentPage() != menu; }, "the leagues' page");
}

class BusyOverACutLink : public Busy {
protected:
    BusyOverACutLink() {
        using namespace std::chrono_literals;
        GameClient::SetTransportTimes({.ThreadSleepTime = 2ms, .WaitTimeTotalSecound = 150ms});
    }
};

// While the link is down the request waits, and so does the indicator; once the link is back the request goes again
// and its answer lifts the indicator. The answer is late by the game's clock on every connection, so that however
// often the link sends the frame again by the real clock, nothing answers it before the link is cut.
FLOW_ON(BusyOverACutLink, Busy, ARequestCutOffByALostLinkEndsWhenTheLinkIsBack) {
    SignIn();
    server.DelayNext(askBoard, std::chrono::seconds(2));
    robot.Press("GUI_MainMenu/Leagues");
    robot.WaitUntil([&] { return !server.Requests(askBoard).empty(); }, "the request is sent");
    EXPECT_TRUE(Game::ShowLoader());
    server.Cut();
    const std::size_t beforeTheCut = server.Requests(askBoard).size();
    // The link comes back by the real clock, which a busy machine slows, while frames go by as fast as it allows: the
    // frames wait for it, so that the game's clock does not run out before the request has gone again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (server.Requests(askBoard).size() == beforeTheCut && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames::Step();
    }
    EXPECT_GT(server.Requests(askBoard).size(), beforeTheCut) << "The request goes again once the link is back";
    // How many copies the link sends is up to the real clock; the client asked once.
    EXPECT_EQ(std::ranges::count_if(server.Requests(askBoard),
                                    [](const standin::Received& request) { return !request.resent; }),
              1);
    WaitUntilFree();
    EXPECT_TRUE(gui().CurrentPage());
}

}  // namespace
}  // namespace Lumo::Tarvelund
