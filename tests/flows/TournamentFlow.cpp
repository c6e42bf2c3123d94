#include <atomic>
#include <memory>
#include <optional>
#include <set>

#include "app/content/CardManager.h"
#include "battle/board/Board.h"
#include "battle/screens/hud/TurnSystem.h"
#include "battle/screens/result/GUI_Rewards.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "social/tournament/GUI_Tournament.h"
#include "social/tournament/Popup_TournamentReward.h"
#include "social/tournament/TornomentGame.h"
#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/duel/Match.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "support/Text.h"
#include "tests/flows/Duellist.h"
#include "tests/flows/Flow.h"
#include "tests/harness/SoundWatch.h"

namespace Lumo::Tarvelund {
namespace {

using enum ProcessCode;

// The list shows the server's first tournament last.
constexpr const char* caravanCup = "Kinds/Kind[4]";
constexpr const char* royalCup = "Kinds/Kind[1]";
constexpr const char* nowruzCup = "Kinds/Kind[0]";

class TournamentFlow : public Flow {
protected:
    void Choose(const char* kind) {
        robot.Press("GUI_MainMenu/Tournament");
        WaitForPage("GUI_SelectTournament");
        robot.Press(kind);
        Frames::StepSeconds(0.5f);
        robot.Press("Detail/Enter");
        WaitForPage("GUI_SelectHero");
    }

    Ref<GUI_Tournament> Enter() {
        robot.Press("GUI_SelectHero/Battle");
        return Bracket();
    }

    Ref<GUI_Tournament> Bracket() { return WaitForPage("GUI_Tournament").As<GUI_Tournament>(); }

    // From the bracket, through the player's next match, and back.
    void Play(bool wins) {
        tests::Duellist duellist(robot, server, account.id);
        duellist.ArrangeQuickEnd(wins);
        robot.WaitUntil([] { return Game::IsInGame(); }, "the match", 90);
        duellist.PlayToTheEnd();
        Bracket();
    }

    int Stones() { return server.Read<standin::Inventory>(account.id).Count(Asset::Stone_0); }

    using Arrangement = std::function<void(standin::MatchSetup&, standin::Contestant& own, standin::Contestant& bot)>;

    // The player wins the semi-final and puts the phone away on its result, with no frame at all, while the server
    // begins the final as it arranges it and plays it out.
    // Enters the cup and wins its first match, once the other matches of that round are over.
    tests::Duellist& WinTheFirstMatch(const char* cup, const char* match) {
        SignIn();
        Choose(cup);
        Enter();
        tests::Duellist& duellist = duellist_.emplace(robot, server, account.id);
        duellist.ArrangeQuickEnd(true);
        robot.WaitUntil([] { return Game::IsInGame(); }, match, 90);
        duellist.WaitForTurn();
        Frames::StepSeconds(25);  // The other matches of the round are over by now.
        duellist.PlayToTheEnd();
        return duellist;
    }

    void WinTheSemiFinalAndLookAwayDuringTheFinal(const Arrangement& final, std::chrono::seconds away) {
        tests::Duellist& duellist = WinTheFirstMatch(caravanCup, "the semi-final");
        duellist.Arrange(final);
        SkipTime(away);
        ASSERT_TRUE(FinalIsOver()) << "The final was to be played out on the server meanwhile";
    }

    bool FinalIsOver() {
        return server.Do([&](standin::World& world) {
            const standin::Match* match = world.Get<standin::Duels>().MatchOf(account.id);
            return match && match->IsOver() && match->Setup().type == MatchType::Tournament &&
                   world.Get<standin::Duels>().IsPlaying(account.id) == false;
        });
    }

    // The semi-final's result is left, and then the final plays: its board, its end, its result with its rewards, and
    // the bracket after it.
    void SeeTheFinalLost() {
        const tests::SoundWatch sounds;
        Frames::StepSeconds(1);
        EXPECT_TRUE(Game::IsFinishing() && player().winLastMatch) << "The semi-final's result stays up";
        EXPECT_EQ(GUI_Rewards::Rewards::xp, 60) << "The final's rewards do not reach the semi-final's result";
        EXPECT_TRUE(robot.Find("GUI_WinLoss"));

        robot.WaitUntil([] { return !Game::IsFinishing(); }, "the player to leave the semi-final's result", 60);
        EXPECT_TRUE(server.Do([&](standin::World& world) {
            return world.Get<standin::Duels>().MatchOf(account.id) != nullptr;
        })) << "The server keeps the final until its own result is confirmed";
        robot.WaitUntil([] { return Game::IsFinishing(); }, "the final's end", 60);
        const std::vector<std::string> turnSoundsBefore = ClipsOfTheTurn(sounds);
        EXPECT_EQ(Scene::Name(), "main");
        ASSERT_TRUE(Board::Instance()) << "The final's end is taken on its own board";
        std::set<std::string> cuesShown;
        robot.WaitUntil(
            [&] {
                std::ranges::copy(TurnCues(), std::inserter(cuesShown, cuesShown.end()));
                return bool(robot.Find("GUI_WinLoss"));
            },
            "the final's result", 60);
        EXPECT_THAT(cuesShown, testing::IsEmpty()) << "The final, whose end is taken, plays back as over";
        EXPECT_THAT(ClipsOfTheTurn(sounds), testing::ElementsAreArray(turnSoundsBefore)) << "No turn is heard";
        EXPECT_FALSE(player().winLastMatch);
        EXPECT_TRUE(player().lossLastMatch);
        EXPECT_EQ(GUI_Rewards::Rewards::xp, 20) << "The final's rewards come with its end";
        EXPECT_THAT(server.Requests(UnWantedCard), testing::IsEmpty()) << "No hand is offered in a match that is over";
        for (const ProcessCode code : {GetBoardState, Withdraw}) {
            EXPECT_THAT(server.Requests(code), testing::IsEmpty())
                << "The end that came is the one taken; nothing had to ask for it again";
        }

        const auto page = Bracket();
        robot.WaitUntil([&] { return page->games[6]->state == MatchState::Finished; }, "the final in the bracket");
        robot.WaitFor("GUI_Tournament/Back");
        EXPECT_TRUE(Game::IsInMenu());
        EXPECT_FALSE(server.Do([&](standin::World& world) {
            return world.Get<standin::Duels>().MatchOf(account.id) != nullptr;
        })) << "The final's result was confirmed";
    }

    // What tells the player that the turn is theirs, or that something can act.
    std::vector<std::string> TurnCues() {
        const auto board = Board::Instance();
        if (!board) return {};
        std::vector<std::string> cues;
        if (robot.Find("Sign/Banner")) cues.emplace_back("the turn's banner");
        for (const auto card : board->cards) {
            if (card->actionReady.Highlighted()) cues.emplace_back("the glow of a card");
        }
        for (const auto hero : {board->ownHero, board->oppHero}) {
            if (hero->actionReady.Highlighted()) cues.emplace_back("the glow of a hero");
        }
        const TurnSystem& widget = *board->turnSystem;
        if (widget.turnButton->GetComponent<Button>()->interactable) cues.emplace_back("End Turn takes a press");
        if (widget.signImage->color.a > 0) cues.emplace_back("End Turn is lit");
        return cues;
    }

    static std::vector<std::string> ClipsOfTheTurn(const tests::SoundWatch& sounds) {
        std::vector<std::string> clips;
        for (const auto& sound : sounds.Sounds()) {
            if (support::Contains(sound.clip, "yourTurn") || support::Contains(sound.clip, "TimeTick")) {
                clips.push_back(sound.clip);
            }
        }
        return clips;
    }

private:
    std::optional<tests::Duellist> duellist_;  // The player's, once a flow has entered a cup.
};

BILINGUAL_FLOW_ON(TournamentFlow, Tournament, IsEnteredAndWon) {
    SignIn();
    const int stones = Stones();
    Choose(caravanCup);
    Enter();
    Picture("GUI_Tournament_Waiting");
    EXPECT_TRUE(robot.Sees(Text(202752) + " - " + Text(202750)));
    EXPECT_EQ(Stones(), stones - 10);

    robot.WaitFor("Starting");
    Picture("GUI_Tournament_Four");
    robot.Back();
    EXPECT_THAT(server.Requests(ExitTournament), testing::IsEmpty());
    Play(true);
    Play(true);

    Picture("GUI_Tournament_Won", 0.3f);
    EXPECT_TRUE(robot.Sees("Rostam", "Tree/Winner"));
    robot.WaitFor("Popup_TournamentReward/Victory");
    Picture("Popup_TournamentReward");
    robot.Press("Popup_TournamentReward/Continue");
    robot.WaitUntil([&] { return robot.Sees(std::to_string(60), "Resource/Amount"); }, "the count");
    Picture("Popup_TournamentReward_Stones");
    robot.Press("Popup_TournamentReward/Continue");
    robot.Press("GUI_Tournament/Back");
    WaitForPage("GUI_MainMenu");
    EXPECT_EQ(player().Stone(), stones - 10 + 60);
    EXPECT_EQ(server.Read<standin::Career>(account.id).tournamentsWon, 1);
}

BILINGUAL_FLOW_ON(TournamentFlow, Tournament, GoesOnAfterARestartAndWithoutItsLoser) {
    CreateAccount();
    EarlierLife([&] {
        StartClient();
        WaitForPage("GUI_MainMenu");
        Choose(royalCup);
        Enter();
    });
    StartClient();
    const auto page = Bracket();
    EXPECT_TRUE(robot.Sees(Text(202764) + " - " + Text(202762)));
    robot.WaitUntil([&] { return page->CurrPlayerCount() == 8; }, "all seats to be taken");
    Play(false);

    robot.WaitUntil([&] { return Bracket()->games[4]->state >= MatchState::InGame; }, "the semi-final", 60);
    Picture("GUI_Tournament");
    EXPECT_EQ(Bracket()->games[0]->uiPlayers[0]->heroImage->color.a, 0);
    robot.Back();
    WaitForPage("GUI_MainMenu");
}

// A final can begin while the client is still on the result of the semi-final before it, when the player does not
// come back to the bracket in time. Its board waits for the player to leave that result, and for a battle of its own.
FLOW_ON(TournamentFlow, Tournament, TakesUpAFinalThatBeganWhileTheResultWasShown) {
    using namespace std::chrono_literals;
    SignIn();
    Choose(caravanCup);
    Enter();
    tests::Duellist duellist(robot, server, account.id);
    duellist.ArrangeQuickEnd(true);
    robot.WaitUntil([] { return Game::IsInGame(); }, "the match", 90);
    duellist.WaitForTurn();
    Frames::StepSeconds(25);  // The other semi-final is over by now.
    server.DelayNext(GetProfile, 80s);
    duellist.PlayToTheEnd();
    // The player puts the phone away on the result, which waits for the profile meanwhile; a wait that the player
    // sat through would have ended in the main menu long before.
    Frames::StepSeconds(5);
    SkipTime(65s);
    const auto finalIsOn = [&] {
        return server.Do([&](standin::World& world) {
            const standin::Match* match = world.Get<standin::Duels>().MatchOf(account.id);
            return match && !match->IsOver();
        });
    };
    robot.WaitUntil(finalIsOn, "the final", 120);
    EXPECT_TRUE(Game::IsFinishing()) << "The final was to begin behind the result";
    robot.WaitUntil([] { return !Game::IsFinishing(); }, "the player to leave the result", 120);
    robot.WaitFor("Popup_FirstArrangement/Confirm");
    EXPECT_EQ(Scene::Name(), "main");
    EXPECT_TRUE(Board::Instance()) << "The final's opening hand is offered over its own board";
}

// The final begins while the player looks away from the semi-final's result, and ends on the server before the player
// is back: its end came after its board, so it is that match's end, and waits with its board until that result is
// left. The opponent moves first and wins at once.
FLOW_ON(TournamentFlow, Tournament, PlaysOutAFinalThatEndedAtOnceWhileTheResultWasShown) {
    using namespace std::chrono_literals;
    WinTheSemiFinalAndLookAwayDuringTheFinal(
        [](standin::MatchSetup& setup, standin::Contestant& own, standin::Contestant& bot) {
            setup.showVersus = setup.swap = false;
            setup.botDelaySeconds = 0;
            setup.first = &bot == &setup.contestants[0] ? 0 : 1;
            bot.side.desk = {"G012"};
            own.side = {.hero = own.side.hero, .hand = {{"G013"}}, .health = 1, .draws = false};
        },
        80s);
    SeeTheFinalLost();
}

// The same, when the player loses the final by the turns that ran out while the phone was away: the final's board
// comes with its opening hand, and again when that hand's time has run out, and its end comes after both.
FLOW_ON(TournamentFlow, Tournament, PlaysOutAFinalLostByTimeWhileTheResultWasShown) {
    using namespace std::chrono_literals;
    WinTheSemiFinalAndLookAwayDuringTheFinal(
        [](standin::MatchSetup& setup, standin::Contestant&, standin::Contestant& bot) {
            setup.heroAbilities = false;
            bot.side = {.hero = bot.side.hero, .hand = {{}}, .draws = false};
        },
        8min);
    SeeTheFinalLost();
}

// In a cup of eight, the player wins the quarter-final and looks away on its result, while the semi-final and then the
// final begin and end on the server. Each board waits for its match, and each end with its board: once the player is
// back, the semi-final plays, is won and shows its result, and then the final plays and is lost.
FLOW_ON(TournamentFlow, Tournament, PlaysOutASemiFinalAndAFinalThatEndedWhileTheResultWasShown) {
    using namespace std::chrono_literals;
    WinTheFirstMatch(royalCup, "the quarter-final");

    // The semi-final's opponent moves first and has drawn its only card; its hero falls to the next draw, after the
    // player's turn has run out. The final's opponent moves first and wins at once.
    const auto ownSeat = [id = account.id](const standin::MatchSetup& setup) {
        return setup.contestants[0].account == id ? 0 : 1;
    };
    const auto finalBegan = std::make_shared<std::atomic<bool>>(false);
    server.Do([&](standin::World& world) {
        standin::Duels& duels = world.Get<standin::Duels>();
        duels.AdjustNext([&duels, ownSeat, finalBegan](standin::MatchSetup& semi) {
            const int own = ownSeat(semi);
            semi.showVersus = semi.swap = false;
            semi.botDelaySeconds = 0;
            semi.first = 1 - own;
            semi.contestants[1 - own].side = {
                .hero = semi.contestants[1 - own].side.hero, .deck = {"G013"}, .hand = {{}}, .health = 1};
            duels.AdjustNext([ownSeat, finalBegan](standin::MatchSetup& final) {
                *finalBegan = true;
                const int own = ownSeat(final);
                final.showVersus = final.swap = false;
                final.botDelaySeconds = 0;
                final.first = 1 - own;
                final.contestants[1 - own].side.desk = {"G012"};
                final.contestants[own].side = {
                    .hero = final.contestants[own].side.hero, .hand = {{"G013"}}, .health = 1, .draws = false};
            });
        });
    });
    const auto bothAreOver = [&] { return *finalBegan && FinalIsOver(); };
    for (int step = 0; step < 16 && !bothAreOver(); ++step) SkipTime(30s);
    ASSERT_TRUE(bothAreOver()) << "The semi-final and the final were to be played out on the server meanwhile";

    Frames::StepSeconds(1);
    EXPECT_TRUE(Game::IsFinishing() && player().winLastMatch) << "The quarter-final's result stays up";
    EXPECT_TRUE(robot.Find("GUI_WinLoss"));
    robot.WaitUntil([] { return !Game::IsFinishing(); }, "the player to leave the quarter-final's result", 60);
    robot.WaitUntil([] { return Game::IsFinishing(); }, "the semi-final's end", 60);
    EXPECT_EQ(Scene::Name(), "main");
    ASSERT_TRUE(Board::Instance()) << "The semi-final's end is taken on its own board";
    EXPECT_TRUE(Game::IsInTournament());
    robot.WaitUntil([&] { return bool(robot.Find("GUI_WinLoss")); }, "the semi-final's result", 60);
    SeeTheFinalLost();
}

// The bracket names the cup as it was named on entry, in Persian, and shapes it in an English client too.
FLOW_ON(TournamentFlow, Tournament, NamesItsCupAfterTheLanguageHasChanged) {
    CreateAccount();
    EarlierLife([&] {
        StartClient();
        WaitForPage("GUI_MainMenu");
        Choose(caravanCup);
        Enter();
        Settings::SetInt("CurrentLanguageIndex", 1);
        Frames::Step(2);
    });
    StartClient();
    Bracket();
    ASSERT_FALSE(GameStringTable::IsRtlMode());
    const std::string cup = GameStringTable::Get(202752).fa + " - " + GameStringTable::Get(202750).fa;
    EXPECT_TRUE(robot.Sees(Base::PersianText(cup, true)));
}

BILINGUAL_FLOW_ON(TournamentFlow, Tournament, ListsItsKindsAndShowsEachPrize) {
    SignIn();
    robot.Press("GUI_MainMenu/Tournament");
    WaitForPage("GUI_SelectTournament");
    Picture("GUI_SelectTournament");
    EXPECT_TRUE(robot.Sees(Text(202752), "Detail") && robot.Sees(Text(202750), caravanCup));
    EXPECT_FALSE(robot.Find("Kinds/Players"));

    robot.Press(royalCup);
    robot.Press(nowruzCup);
    Picture("GUI_SelectTournament_Locked");
    EXPECT_TRUE(robot.Find("Detail/Lock") && robot.Find("Pictures/Pack2") && !robot.Find("Pictures/Card"));
    EXPECT_NE(robot.Obstacle("Detail/Enter"), "");

    const std::pair<const char*, TournamentReward> prizes[] = {{"Card", {RewardType::Card, "S004"}},
                                                               {"SpecialPacks", {RewardType::SpecialCardPack_29, "3"}}};
    for (const auto& [view, prize] : prizes) {
        gui().OpenPopup<Popup_TournamentReward>()->Setup(prize);
        robot.Back();
        robot.WaitFor(std::string("Popup_TournamentReward/") + view);
        Picture(std::string("Popup_TournamentReward_") + view);
        robot.Back();
        robot.WaitUntilGone("Popup_TournamentReward");
    }
}

// A prize card whose code holds no rarity is not shown, and the popup still closes.
FLOW_ON(TournamentFlow, Tournament, LeavesOutAPrizeCardThatCannotBeShown) {
    SignIn();
    CardManager::Instance()->cardSpecs.push_back({.code = "G"});
    tests::ExpectError("A card code without a rarity: G");
    gui().OpenPopup<Popup_TournamentReward>()->Setup({RewardType::Card, "G"});
    robot.Back();
    robot.WaitUntilGone("Popup_TournamentReward/Victory");
    EXPECT_FALSE(robot.Find("Popup_TournamentReward/Card"));
    robot.Back();
    robot.WaitUntilGone("Popup_TournamentReward");
}

FLOW_ON(TournamentFlow, Tournament, SurvivesRefusals) {
    SignIn();
    const int stones = Stones();
    server.FailNext(GetTournamentTypes, Error::NotSuccessfull);
    robot.Press("GUI_MainMenu/Tournament");
    robot.WaitUntil([&] { return !server.Requests(GetTournamentTypes).empty(); }, "the request");
    WaitForPage("GUI_MainMenu");

    Choose(caravanCup);
    server.FailNext(EnterTournament, Error::NotEnoughStone);
    robot.Press("GUI_SelectHero/Battle");
    robot.WaitUntil([&] { return !server.Requests(EnterTournament).empty(); }, "the request");
    WaitForPage("GUI_SelectHero");

    Enter();
    server.FailNext(ExitTournament, Error::CanNotExitTournament);
    robot.Back();
    robot.Press("GUI_Tournament/Back");
    WaitForPage("GUI_SelectHero");
    EXPECT_EQ(Stones(), stones);
}

FLOW_ON(TournamentFlow, Tournament, IsLeftOnAnErrorThatTheDispatcherWouldKeepToItself) {
    SignIn();
    server.FailNext(GetStateInTournament, Error::RequestIsDuplicated);
    gui().OpenPage<GUI_Tournament>();
    robot.WaitUntil([&] { return !server.Requests(GetStateInTournament).empty(); }, "the request");
    WaitForPage("GUI_MainMenu");
}

FLOW_ON(TournamentFlow, Tournament, PollsTheGamesThatCanChangeAndIgnoresStrayNumbers) {
    SignIn();
    // The server knows of no tournament, so all that the page hears is written here.
    const std::string games = "1#1#2#3#1#9#0$2#3#4#3#4#0#5$3#5#6#2###$4#7#99#2###$0#1#2#3#1##$8#1#2#3#1##";
    server.AnswerNext(GetStateInTournament, {GetStateInTournamentResponse, "1##8"});
    server.AnswerNext(GetTournamentPlayers,
                      {GetTournamentPlayersResponse, "1#Rostam#1#6#3#0#0$9#Ninth#1#6#3#0#0$0#None#1#6#3#0#0"});
    for (int i = 0; i < 3; ++i) server.AnswerNext(GetTournamentGames, {GetTournamentGamesResponse, games});
    gui().OpenPage<GUI_Tournament>();
    const auto page = Bracket();
    EXPECT_EQ(page->CurrPlayerCount(), 1);

    Frames::StepSeconds(20);
    EXPECT_EQ(server.Requests(GetTournamentGames).size(), 2);
    robot.WaitUntil([&] { return server.Requests(GetTournamentGames).size() == 3; }, "the next poll");
    EXPECT_EQ(server.Requests(GetTournamentGames).back().payload, "3#4#5");
}

}  // namespace
}  // namespace Lumo::Tarvelund
