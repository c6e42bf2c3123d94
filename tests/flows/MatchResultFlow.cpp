// After a match: the verdict, the offer of the score shield, and the rewards.

#include "app/content/CardManager.h"
#include "app/hints/Popup_Help.h"
#include "app/player/ConstantVariables.h"
#include "battle/commands/CombatCommands.h"
#include "battle/commands/CommandManager.h"
#include "battle/screens/result/GUI_Rewards.h"
#include "battle/screens/result/UIReward.h"
#include "engine/ui/Label.h"
#include "meta/collection/UICard.h"
#include "protocol/payloads/ConstantRecords.h"
#include "protocol/session/Network.h"
#include "standin/server/duel/Outcome.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "tests/flows/DuelFlow.h"

namespace Lumo::Tarvelund {
namespace {

using standin::MatchSetup;
using testing::ElementsAre;

class MatchResult : public DuelFlow {
protected:
    MatchResult() { robot.patience = 30; }

    void Enter() {
        SignIn([](standin::Account& account) {
            account.Edit<standin::Career>().score = 100;
            account.Edit<standin::Inventory>().assets[0] = 50;
        });
        duellist.emplace(robot, server, account.id);
    }

    void Win(std::function<void(MatchSetup&)> adjust = {}) {
        Enter();
        StartOn({.hand = {{}}, .desk = {"G001"}}, {.health = 1}, adjust);
        duellist->Play({Kind::Attack, 3, 2});
        robot.WaitFor("GUI_WinLoss");
    }

    // Wins the match, and the server pays the player what `pay` gives.
    void WinAndBePaid(std::function<void(standin::Payout&)> pay) {
        Win([pay = std::move(pay)](MatchSetup& setup) {
            setup.onFinished = [pay](standin::Outcome& outcome) { pay(outcome.players[0]); };
        });
    }

    void LoseScore() {
        Enter();
        StartOn({}, {});
        duellist->Surrender();
    }

    // The box holds the queue while a board comes and then the end, as any long playback would: the board is still
    // queued when the match ends. It is that match's board, and the result follows it.
    void WinBehindABoard(MatchType type) {
        Enter();
        StartOn({}, {}, [type](MatchSetup& setup) {
            setup.type = type;
            setup.onFinished = nullptr;
        });
        PushEvents("61");
        robot.WaitForText(Text(102713));
        Base::network().GetBoardState();
        robot.WaitUntil([&] { return Sent(ProcessCode::GetBoardState) > 0; }, "the request for the board");
        Frames::Step(3);
        PushEvents("260");
        WaitForPage("GUI_WinLoss");
        EXPECT_TRUE(player().winLastMatch);
        EXPECT_EQ(CommandManager::Instance()->Count(), 0) << "Nothing of the match is left to play";
    }

    // Once they have been counted.
    std::vector<std::string> Amounts() {
        robot.WaitFor("GUI_Rewards/PlayAgain");
        Frames::StepSeconds(5);
        std::vector<std::string> amounts;
        for (const auto row : robot.Find("GUI_Rewards")->GetComponentsInChildren<UIReward>()) {
            amounts.push_back(row->rewardLabel->Text());
        }
        return amounts;
    }

    static std::string Signed(const char* sign, int amount) { return sign + Base::PersianText(amount); }
};

BILINGUAL_FLOW_ON(MatchResult, MatchResult, AWinPaysAndLeadsToAnotherMatch) {
    WinAndBePaid([](standin::Payout& payout) {
        payout.Give(RewardType::XP, 300);
        payout.Give(RewardType::Stone_0, 25);
        payout.Give(RewardType::NormalCardPack_2, 1);
        payout.Give(RewardType::PeriodicLeagueScore, 20);
        payout.GiveCard("H201");
        payout.List(RewardType::Ticket_35, 0);
        payout.Give(RewardType::Elixir_1, 1);
    });
    Picture("GUI_WinLoss", 2);
    robot.Press("GUI_WinLoss/Continue");
    EXPECT_THAT(Amounts(),
                ElementsAre(Signed("+", 300), Signed("+", 25), Signed("+", 20), Signed("", 0), Signed("+", 1)));
    EXPECT_TRUE(robot.Sees(Text(101900)));
    EXPECT_TRUE(robot.Sees(Text(200877, 6)));
    EXPECT_TRUE(robot.Find("CardReward"));
    EXPECT_TRUE(board().cards.empty());
    Picture("GUI_Rewards");

    robot.Press("GUI_Rewards/PlayAgain");
    WaitForPage("GUI_SelectHero");
    EXPECT_EQ(Sent(ProcessCode::DisplayResult), 1);
    robot.Press("GUI_SelectHero/Battle");
    WaitForPage("GUI_FindOpponent");
}

FLOW_ON(MatchResult, MatchResult, AVideoDoublesTheStones) {
    Win();
    ConstantVariables::UpdateData({.TapSellShowProbability = 100});
    ASSERT_GT(Command_DeckCount::Counter, 0);
    robot.Press("GUI_WinLoss/Continue");
    robot.Press("GUI_Rewards/TwiceStone");
    EXPECT_THAT(Amounts(), ElementsAre(Signed("+", 90), Signed("+", 25), Signed("+", 25), Signed("+", 25)));
    EXPECT_FALSE(robot.Find("TwiceStone"));
    EXPECT_EQ(server.Read<standin::Inventory>(account.id).Count(Asset::Stone_0), 100);
}

// Codes too short to hold a rarity may still come in the downloaded catalogue; such a card is left out, and only it.
FLOW_ON(MatchResult, MatchResult, ACardThatCannotBeShownCostsTheRestOfTheRewardsNothing) {
    WinAndBePaid([](standin::Payout& payout) {
        payout.Give(RewardType::Stone_0, 25);
        payout.GiveCard("G");
        payout.GiveCard("GA");
        payout.GiveCard("H201");
        payout.Give(RewardType::Elixir_1, 1);
    });
    for (const char* code : {"G", "GA"}) CardManager::Instance()->cardSpecs.push_back({.code = code});
    ConstantVariables::UpdateData({.TapSellShowProbability = 100});
    tests::ExpectError("A card code without a rarity: G");
    tests::ExpectError("A card code without a rarity: GA");
    tests::AllowError("An owned card whose code has no rarity");
    robot.Press("GUI_WinLoss/Continue");
    robot.Press("GUI_Rewards/TwiceStone");
    EXPECT_THAT(Amounts(), ElementsAre(Signed("+", 25), Signed("+", 1), Signed("+", 25)));
    EXPECT_EQ(robot.Find("GUI_Rewards")->GetComponentsInChildren<UICard>().size(), 1);
    robot.Press("GUI_Rewards/PlayAgain");
    WaitForPage("GUI_SelectHero");
}

// A card code that holds the rewards' separator splits its reward in two, and the second half has no type. That costs
// only itself: the end that comes with it is taken, and the other rewards show.
FLOW_ON(MatchResult, MatchResult, AnEndWithARewardThatCannotBeReadReachesTheResultWithTheOthers) {
    WinAndBePaid([](standin::Payout& payout) {
        payout.Give(RewardType::Stone_0, 25);
        payout.GiveCard("H201$x");
        payout.account.Edit<standin::Inventory>().cards.erase("H201$x");  // Only the list is to be spoilt.
        payout.Give(RewardType::Elixir_1, 1);
    });
    EXPECT_TRUE(tests::WasLogged("[Parser] Left out a match reward at 2 of its list"));
    ConstantVariables::UpdateData({.TapSellShowProbability = 0});
    robot.Press("GUI_WinLoss/Continue");
    EXPECT_THAT(Amounts(), ElementsAre(Signed("+", 25), Signed("+", 1)));
    const auto cards = robot.Find("GUI_Rewards")->GetComponentsInChildren<UICard>();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0]->code, "H201");
}

BILINGUAL_FLOW_ON(MatchResult, MatchResult, AnOfferThatRunsOutLeavesTheScoreLost) {
    LoseScore();
    Picture("GUI_WinLoss_Defeat", 2);
    robot.Press("GUI_WinLoss/Continue");
    Picture("Popup_ScoreShieldConfirm", 2);
    EXPECT_THAT(Amounts(), ElementsAre(Signed("-", 15)));
    EXPECT_EQ(Sent(ProcessCode::RestoreScore), 0);
    Picture("GUI_Rewards_Defeat");
}

FLOW_ON(MatchResult, MatchResult, StonesBuyTheScoreBack) {
    LoseScore();
    robot.Back();
    robot.Press("Popup_ScoreShieldConfirm/Pay");
    EXPECT_THAT(Amounts(), ElementsAre(Signed("", 0)));
    EXPECT_EQ(player().Score(), 100);
    EXPECT_EQ(player().Stone(), 30);
}

FLOW_ON(MatchResult, MatchResult, AnAnswerAfterTheOfferHasClosedStillCounts) {
    LoseScore();
    server.DelayNext(ProcessCode::RestoreScore, std::chrono::seconds(8));
    robot.Back();
    robot.Press("Popup_ScoreShieldConfirm/Pay");
    robot.WaitFor("GUI_Rewards");
    robot.WaitUntil([] { return !Game::ShowLoader(); }, "the answer");
    EXPECT_EQ(player().Stone(), 30);
}

FLOW_ON(MatchResult, MatchResult, ShowsAfterABoardThatCameJustBeforeTheEndOfADuel) {
    WinBehindABoard(MatchType::Challenge);
}

FLOW_ON(MatchResult, MatchResult, ShowsAfterABoardThatCameJustBeforeTheEndOfALesson) {
    WinBehindABoard(MatchType::Training);
}

// The server repeats an end that it thinks was missed, and may do so once the player has left the result. That end
// was taken already, with what came along with it, while the next match's end is taken as ever.
FLOW_ON(MatchResult, MatchResult, IsTakenOnceForEachMatch) {
    const auto campaign = [](MatchSetup& setup) {
        setup.type = MatchType::Campaign;
        setup.onFinished = nullptr;
    };
    Win(campaign);
    robot.Press("GUI_WinLoss/Leave");
    WaitForPage("GUI_MainMenu");
    for (const char* end : {"260#6605#7045", "261", "63"}) {
        SCOPED_TRACE(end);
        PushEvents(end);
        Frames::StepSeconds(4);
        EXPECT_TRUE(Game::IsInMenu());
        EXPECT_FALSE(robot.Find("GUI_WinLoss"));
        EXPECT_TRUE(WaitForPage("GUI_MainMenu"));
    }
    EXPECT_EQ(UIHelpHeroInfo::heroIndex, 0) << "No hero is unlocked a second time";
    EXPECT_EQ(GUI_Rewards::Rewards::scoreArmor, 0);

    StartOn({.hand = {{}}, .desk = {"G001"}}, {.health = 1}, campaign);
    duellist->Play({Kind::Attack, 3, 2});
    WaitForPage("GUI_WinLoss");
    EXPECT_TRUE(player().winLastMatch);
}

// A match that the player has asked for is the next one, even when its end is the first of it that comes, as when its
// board went astray and the server answers the request for the board with the end. Each way into a match counts.
FLOW_ON(MatchResult, MatchResult, OfAMatchAskedForIsTakenThoughNothingElseOfItCame) {
    Win([](MatchSetup& setup) {
        setup.type = MatchType::Campaign;
        setup.onFinished = nullptr;
    });
    robot.Press("GUI_WinLoss/Leave");
    WaitForPage("GUI_MainMenu");
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"ranked", [] { Base::network().ReadyToPlay(false, GameModeType::PeriodicLeague); }},
        {"lesson", [] { Base::network().StartTraining(1); }},
        {"adventure", [] { Base::network().StartSinglePlayer(1); }},
    };
    for (const auto& [name, ask] : ways) {
        SCOPED_TRACE(name);
        // The server takes note and sends nothing of the match, so that the end is all of it that the client hears.
        for (const ProcessCode code :
             {ProcessCode::ReadyToPlay, ProcessCode::StartTraining, ProcessCode::StartSinglePlayer})
            server.AnswerNext(code, {ProcessCode::ReadyToPlayResponse, ""});
        ask();
        Frames::StepSeconds(1);
        player().winLastMatch = false;
        Game::matchType = MatchType::Campaign;  // Which leaves its result for the menu.
        PushEvents("260");
        WaitForPage("GUI_WinLoss");
        EXPECT_TRUE(player().winLastMatch);
        robot.Press("GUI_WinLoss/Leave");
        WaitForPage("GUI_MainMenu");
    }
}

FLOW_ON(MatchResult, MatchResult, WithoutRewardsTheWayOutShowsAtOnce) {
    Win([](MatchSetup& setup) {
        setup.type = MatchType::Campaign;
        setup.onFinished = nullptr;
    });
    Picture("GUI_WinLoss_NoRewards");
    EXPECT_FALSE(robot.Find("Continue"));
    EXPECT_FALSE(robot.Find("PlayAgain"));
    robot.Press("GUI_WinLoss/Leave");
    WaitForPage("GUI_MainMenu");
}

}  // namespace
}  // namespace Lumo::Tarvelund
