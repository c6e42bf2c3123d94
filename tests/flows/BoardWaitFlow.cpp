// A board is a wait like any other once only the server can move its match on: a server that says nothing of the
// match leads the player to the main menu in the end, while the player's own time in a turn is never counted. A match
// whose end is taken asks the server for nothing more. And the word that goes with leading the player out of a screen
// is shown on the page that the player is led to, once it can be seen.

#include <algorithm>
#include <chrono>

#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/WaitWatch.h"
#include "battle/screens/hud/TurnSystem.h"
#include "battle/screens/matchmaking/GUI_FindOpponent.h"
#include "meta/menu/GUI_MainMenu.h"
#include "protocol/session/Network.h"
#include "tests/flows/DuelFlow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view serverWasLost = "ارتباط با سرور قطع شد.";
// An answer that tells nothing of the match, as a server that has lost it might give.
const standin::Reply sayingNothing{ProcessCode::PlayerList};

class BoardWait : public DuelFlow {
public:
    using DuelFlow::robot;
    using DuelFlow::server;
    using DuelFlow::SignIn;
    using DuelFlow::StartOn;
    using DuelFlow::StartRankedDuel;
    using DuelFlow::WaitForPage;

protected:
    BoardWait() { robot.patience = 30; }

    // Between two scenes there is no page at all.
    static bool MainMenuIsInSight() {
        const auto manager = GUIManager::Instance();
        return manager && manager->CurrentPage<GUI_MainMenu>() && Game::Door().IsOpen();
    }

    // Steps until the condition holds, and checks in every frame on the way that no word shows unless the page that
    // it goes with can be seen.
    void WatchWordsUntil(const std::function<bool()>& condition, std::string_view what, float limit) {
        std::string firstSlip;
        robot.WaitUntil(
            [&] {
                for (const std::string& word : {std::string(serverWasLost), Text(1011)}) {
                    if (firstSlip.empty() && robot.Sees(word) && !Game::Door().IsOpen())
                        firstSlip = "\"" + word + "\" shows over the curtain";
                }
                const std::string boxObstacle =
                    robot.Find("Popup_MessageBox/Ok") ? robot.Obstacle("Popup_MessageBox/Ok") : "";
                if (firstSlip.empty() && !boxObstacle.empty()) firstSlip = "A box's OK " + boxObstacle;
                return condition();
            },
            what, limit);
        EXPECT_EQ(firstSlip, "");
    }
};

// The player ends the turn, and the server answers with nothing that tells of the match. After the bound, the board is
// asked for once; when that too brings nothing, or the server says that there is no such match, the player is led to
// the main menu and told that the server was lost. Until then the player may give the match up.
struct Silence {
    std::string name;
    std::function<void(standin::Server&)> answerToTheRequestForTheBoard;
};

const Silence silences[] = {
    {"NothingComes", [](standin::Server& server) { server.DelayNext(ProcessCode::GetBoardState, 10min); }},
    {"NoSuchMatch",
     [](standin::Server& server) { server.FailNext(ProcessCode::GetBoardState, Error::NoSuchRequestExist); }},
};

class SilentBoardFlow : public BoardWait {
public:
    explicit SilentBoardFlow(const Silence& silence) : silence(silence) {}

private:
    void TestBody() override {
        StartOn({}, {});
        silence.answerToTheRequestForTheBoard(server);
        server.AnswerNext(ProcessCode::TurnEnded, sayingNothing);
        duellist->Play({Kind::EndTurn});
        const size_t asked = Sent(ProcessCode::GetBoardState);

        // The turn is the player's still, as far as the client knows, and the match can be left.
        Frames::StepSeconds(5);
        robot.Press("GUI_InGame/Settings");
        EXPECT_EQ(robot.Obstacle("Popup_Settings/Surrender"), "");
        robot.Press("Popup_Settings/Close");

        // Well short of the bound, nothing is asked and nobody is led away.
        Frames::StepSeconds(WaitWatch::silentBoardBound - 15);
        EXPECT_EQ(Sent(ProcessCode::GetBoardState), asked);
        EXPECT_TRUE(Game::IsBegan());

        WatchWordsUntil([&] { return MainMenuIsInSight() && robot.Sees(serverWasLost); },
                        "word on the main menu that the server was lost", 60.0f);
        EXPECT_EQ(Sent(ProcessCode::GetBoardState), asked + 1);
        EXPECT_FALSE(robot.Sees(Text(1011))) << "One word, the one of the wait";
        robot.Press("GUI_MainMenu/Battle");
        WaitForPage("GUI_SelectHero");
    }

    const Silence& silence;
};

[[maybe_unused]] const bool silencesAreRegistered = std::ranges::all_of(silences, [](const Silence& silence) {
    return Flow::Register("BoardWait_EndsOnABoardOfWhichTheServerSaysNothing_" + silence.name, false, __FILE__,
                          __LINE__, [&silence]() -> Flow* { return new SilentBoardFlow(silence); });
});

// The turn's time is the player's to think in, however long it is: the server owes nothing meanwhile. Once it is over
// the client ends the turn, and the match goes on.
FLOW_ON(BoardWait, BoardWait, LeavesAPlayerWhoThinksLongWithinTheTurn) {
    StartOn({}, {}, [](standin::MatchSetup& setup) { setup.timed = true; });
    ASSERT_GT(TurnSystem::PlayTime(), WaitWatch::silentBoardBound + WaitWatch::answerBound);
    const size_t asked = Sent(ProcessCode::GetBoardState);
    Frames::StepSeconds(static_cast<float>(TurnSystem::PlayTime()) - 3);
    EXPECT_TRUE(Game::IsBegan());
    EXPECT_TRUE(board().IsPlayerTurn());
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), asked);
    robot.WaitUntil([&] { return Sent(ProcessCode::TurnEnded) > 0; }, "the clock to end the turn");
    duellist->WaitForTurn();
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), asked);
    EXPECT_FALSE(robot.Sees(serverWasLost));
}

// Once a match's end is taken, neither its turn clock nor a refusal that would set its board right asks the server for
// anything: not while its result shows, nor while the player leaves it and its board still stands.
FLOW_ON(BoardWait, BoardWait, AsksNothingForAMatchWhoseEndIsTaken) {
    StartOn({}, {}, [](standin::MatchSetup& setup) {
        setup.timed = true;
        setup.type = MatchType::Campaign;
    });
    PushEvents("63");
    WaitForPage("GUI_WinLoss");
    const size_t turnsEnded = Sent(ProcessCode::TurnEnded);
    const size_t boardsAsked = Sent(ProcessCode::GetBoardState);
    ASSERT_TRUE(board().IsPlayerTurn());
    TurnSystem::SetPlayTime(0);
    const standin::Reply refusal{ProcessCode::Attack, "", Error::WrongTurn};
    server.Push(refusal);
    Frames::StepSeconds(1);
    robot.Press("GUI_WinLoss/Leave");
    robot.WaitUntil([] { return Game::IsInMenu(); }, "the way to the menu");
    server.Push(refusal);
    WaitForPage("GUI_MainMenu");
    Frames::StepSeconds(1);
    EXPECT_EQ(Sent(ProcessCode::TurnEnded), turnsEnded);
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), boardsAsked);
}

// At a wait's bound the request for the match may be answered that there is no such match. The player is led to the
// main menu, and the server's word shows there, once it can be seen; a box that the curtain would hide is not opened.
struct Refusal {
    std::string name;
    std::function<void(BoardWait&)> strand;
};

const standin::Reply announcedOpponent{ProcessCode::RandomPlay, "Sohrab#1#100#500#3#2#0"};

void SignInAndRefuseTheMatch(BoardWait& flow) {
    flow.SignIn();
    flow.WaitForPage("GUI_MainMenu");
    flow.server.FailNext(ProcessCode::GetBoardState, Error::NoSuchRequestExist);
}

const Refusal refusals[] = {
    {"ForAnAnnouncedMatch",
     [](BoardWait& flow) {
         SignInAndRefuseTheMatch(flow);
         flow.server.Push(announcedOpponent);
     }},
    {"ForAWaitForAnOpponent",
     [](BoardWait& flow) {
         SignInAndRefuseTheMatch(flow);
         flow.server.AnswerNext(ProcessCode::ReadyToPlay, {ProcessCode::ReadyToPlayResponse});
         flow.StartRankedDuel();
         flow.robot.WaitUntil([] { return static_cast<bool>(Base::guiManager().CurrentPage<GUI_FindOpponent>()); },
                              "the wait for an opponent");
     }},
    {"ForABoardBehindTheCurtain",
     [](BoardWait& flow) {
         flow.StartOn({}, {});
         flow.server.FailNext(ProcessCode::GetBoardState, Error::NoSuchRequestExist);
         Game::Door().Close();
         Base::network().GetBoardState();
     }},
};

class RefusedWaitFlow : public BoardWait {
public:
    explicit RefusedWaitFlow(const Refusal& refusal) : refusal(refusal) {}

private:
    void TestBody() override {
        refusal.strand(*this);
        WatchWordsUntil([&] { return MainMenuIsInSight() && robot.Sees(Text(1011)); },
                        "the server's word on the main menu", 90.0f);
        EXPECT_FALSE(robot.Sees(serverWasLost));
    }

    const Refusal& refusal;
};

[[maybe_unused]] const bool refusalsAreRegistered = std::ranges::all_of(refusals, [](const Refusal& refusal) {
    return Flow::Register("BoardWait_ShowsTheWordOfARefusedMatchOnceTheMainMenuIsInSight_" + refusal.name, false,
                          __FILE__, __LINE__, [&refusal]() -> Flow* { return new RefusedWaitFlow(refusal); });
});

}  // namespace
}  // namespace Lumo::Tarvelund
