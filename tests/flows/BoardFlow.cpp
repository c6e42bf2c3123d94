// What the board does with touches, refusals, snapshots and each kind of event.

#include <set>

#include "app/hints/Popup_Help.h"
#include "battle/board/Draggable.h"
#include "battle/board/HeroAbility.h"
#include "battle/commands/CommandManager.h"
#include "battle/commands/Command_BoardState.h"
#include "battle/commands/MatchCommands.h"
#include "battle/commands/PacingCommands.h"
#include "battle/presentation/scenery/BoardBackground.h"
#include "battle/presentation/scenery/CameraShakeSingleton.h"
#include "battle/presentation/values/VisualParam_Type.h"
#include "battle/screens/hud/TurnSystem.h"
#include "battle/screens/result/GUI_Rewards.h"
#include "engine/scene/Scene.h"
#include "meta/adventure/GUI_Adventure.h"
#include "protocol/link/GameClient.h"
#include "protocol/payloads/EventRecords.h"
#include "protocol/session/Network.h"
#include "standin/server/duel/Match.h"
#include "tests/flows/DuelFlow.h"
#include "tests/harness/SoundWatch.h"

namespace Lumo::Tarvelund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tests::Duellist;
namespace duel = standin::duel;

std::vector<int> NumbersIn(Ref<BoardSlot> row) {
    std::vector<int> numbers;
    for (const auto card : row->Cards()) numbers.push_back(card->ingameId);
    return numbers;
}

BILINGUAL_FLOW_ON(DuelFlow, Board, ShowsAFullTable) {
    StartOn({.hero = HeroType::Mage,
             .hand = {{"M001", "G003", "G403", "G106", "G401"}},
             .desk = {"G101", "G202", "G012", "H401", "G011"},
             .health = 26,
             .energy = 7},
            {.hero = HeroType::Warrior,
             .hand = {{"G001", "G001", "G001", "G001", "G001"}},
             .desk = {"G013", "G206", "G402", "G008", "G405"},
             .health = 21,
             .armor = 4,
             .energy = 7},
            [](standin::MatchSetup& setup) { setup.timed = true; });
    Picture("Board", 4);

    duellist->Carry({Kind::Attack, 10, 20});
    Picture("Board_Attack", 0.5f);
    EXPECT_TRUE(board().FindCard(20)->isTarget.Enabled());
    robot.Lift();
    duellist->WaitForTurn();

    duellist->Carry({Kind::Place, 6, 0, 1});
    Picture("Board_Place", 0.5f);
    robot.Lift();
    duellist->WaitForTurn();

    robot.Press("OwnHero/Deck");
    robot.WaitForText(Text(102717));
    Picture("Board_Deck", 0.5f);
    duellist->WaitForTurn();

    robot.Hold(board().ownHero->ability, 2.2f);
    robot.WaitFor("Popup_MessageBoxAutoHide");
    Picture("Board_Ability", 0.5f);
    EXPECT_EQ(Sent(ProcessCode::UseMagic), 0) << "Reading about the ability does not use it";
}

FLOW_ON(DuelFlow, Board, SwaysAndShakesWithThePhone) {
    Input::Feed::Gyroscope({});
    StartOn({}, {});
    const auto ground = Scene::Find("Scenery");
    const Vec3 rest = ground->transform().Position();

    Input::Feed::Gyroscope({.rotationRate = {0, 2, 0}});
    Frames::StepSeconds(1);
    EXPECT_GT(ground->transform().Position().x, rest.x);
    EXPECT_FALSE(CameraShakeSingleton::Instance()->sceneItem().ActiveSelf());

    Input::Feed::Gyroscope({.userAcceleration = {0, 0, -2}});
    Frames::Step(2);
    EXPECT_TRUE(CameraShakeSingleton::Instance()->sceneItem().ActiveSelf());
    Frames::StepSeconds(3);
    EXPECT_NEAR(ground->transform().Position().x, rest.x, 0.001f);
}

FLOW_ON(DuelFlow, Board, SendsNothingForATouchThatIsNoMove) {
    constexpr int cheap = 3, dear = 4, spell = 5, fighter = 6, enemysCard = 11, enemy = 12;
    StartOn({.hand = {{"G001", "G013", "S003"}}, .desk = {"G004", "G004", "G004", "G004", "G004"}, .draws = false},
            {.hand = {{"G001"}}, .desk = {"G012"}});
    const auto drag = [&](int card, Vec2 to) {
        robot.PutDown(Duellist::PointOn(card));
        robot.MoveTo(to);
        robot.Lift();
        duellist->WaitForTurn();
    };

    Play({Kind::Place, cheap});
    EXPECT_TRUE(robot.Sees(Text(102711))) << "The desk is full";
    Play({Kind::Place, dear});
    EXPECT_TRUE(robot.Sees(Text(102716))) << "It costs too much";
    EXPECT_TRUE(robot.Find("ManaPointer"));
    Play({Kind::Cast, 1});
    drag(spell, Duellist::PointOn(cheap));
    drag(fighter, Duellist::PointOn(fighter + 2));
    drag(enemysCard, Duellist::PointOn(fighter));

    // A card that is held still, like any of the opponent's, is only shown.
    for (const int number : {spell, enemy}) {
        robot.PutDown(Duellist::PointOn(number));
        Frames::StepSeconds(number == enemy ? 0.2f : 2.2f);
        EXPECT_TRUE(board().FindCard(number)->dragScript->previewMode);
        robot.Lift();
        duellist->WaitForTurn();
    }
    using enum ProcessCode;
    for (const ProcessCode move : {PlaceCardOnTheGround, UseMagic, Attack, GetBoardState}) EXPECT_EQ(Sent(move), 0);
}

FLOW_ON(DuelFlow, Board, TakesNoTouchWhileAMoveIsAwaited) {
    StartOn({.hand = {{"G001", "G001"}}, .energy = 5}, {});
    server.DelayNext(ProcessCode::PlaceCardOnTheGround, std::chrono::seconds(4));
    duellist->Play({Kind::Place, 3});
    duellist->Play({Kind::Place, 4});
    duellist->Play({Kind::Cast, 1});
    duellist->Play({Kind::EndTurn});
    Frames::StepSeconds(4);
    duellist->WaitForTurn();

    EXPECT_THAT(NumbersIn(board().ownDesk), ElementsAre(3));
    EXPECT_EQ(Sent(ProcessCode::UseMagic) + Sent(ProcessCode::TurnEnded), 0);
}

FLOW_ON(DuelFlow, Board, ComesBackFromEachRefusal) {
    constexpr int fighter = 4, guard = 5;
    StartOn({.hand = {{"G001"}}, .desk = {"G012"}}, {.hand = {std::vector<std::string>()}, .desk = {"G007"}});

    duellist->Play({Kind::Attack, fighter, 2});
    robot.WaitUntil([] { return board().FindCard(guard)->positionOffset != Vec3(0); }, "the guard to stir");
    robot.WaitForText(Text(1027));
    duellist->WaitForTurn();
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 0);

    server.FailNext(ProcessCode::PlaceCardOnTheGround, Error::InvalidPosition);
    Play({Kind::Place, 3});
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 1);
    EXPECT_TRUE(board().FindCard(3)->IsInHand());

    server.FailNext(ProcessCode::TurnEnded, Error::TrainingDisobedience);
    Play({Kind::EndTurn});
    EXPECT_TRUE(board().IsPlayerTurn());

    server.FailNext(ProcessCode::Attack, Error::NoSuchRequestExist);
    duellist->Play({Kind::Attack, fighter, guard});
    robot.Press("Popup_MessageBox/Ok");
    WaitForPage("GUI_MainMenu");
}

FLOW_ON(DuelFlow, Board, DoesNotCountTheDyingAmongItsSlots) {
    constexpr int fresh = 3, doomed = 4, enemy = 9;
    StartOn({.hand = {{"G001"}}, .desk = {"G001", "G004", "G004", "G004", "G004"}, .draws = false},
            {.hand = {std::vector<std::string>()}, .desk = {"G013"}});
    duellist->Play({Kind::Attack, doomed, enemy});
    robot.WaitUntil([] { return board().FindCard(doomed)->isDying; }, "the attacker to fall");

    // Between the second and the third of the living.
    robot.PutDown(Duellist::PointOn(fresh));
    robot.MoveTo((Duellist::PointOn(7) * 3.0f + Duellist::PointOn(6)) / 4.0f, 0.1f);
    Frames::Step(4);
    robot.Lift();
    ASSERT_TRUE(board().FindCard(doomed));
    duellist->WaitForTurn();
    EXPECT_THAT(NumbersIn(board().ownDesk), ElementsAre(5, 6, fresh, 7, 8));
}

FLOW_ON(DuelFlow, Board, IsPutRightByASnapshot) {
    StartOn({.hand = {{"G001"}}, .desk = {"G002", "G004", "G011"}, .draws = false},
            {.hand = {{"G001"}}, .desk = {"G012", "G010"}});
    const auto taken = board().FindCard(5);
    const auto taker = board().FindCard(8);

    // Cards change sides, slots and rows, lose and gain marks and values, go, come, and become others.
    PushEvents(
        "5405000000#5308020000#1703000008#8206#7404#3309#030901#1807#15G013 500006000707060000000000#450409#0901#87");
    WaitForPlayback();
    ASSERT_EQ(duellist->Differences().size(), 5) << "Every row is wrong, and so is the hero";
    Base::network().GetBoardState();
    duellist->WaitForTurn();

    EXPECT_EQ(board().FindCard(5), taken);
    EXPECT_EQ(board().FindCard(8), taker);
}

// A snapshot that lacks a hero leaves that hero as it stands, and lays out the rest.
FLOW_ON(DuelFlow, Board, KeepsTheHeroThatASnapshotLacks) {
    StartOn({.hand = {{"G001"}}, .draws = false}, {});
    const auto hero = board().ownHero;
    const std::string code = hero->code;
    GeneralBoardState snapshot{.State = BoardState{.MyTurn = true, .Round = "01"}};
    snapshot.State->MyStatus.OnTheHandCardStatus = {{CardStatus{
        .Code = "G001 ", .Number = "03", .Energy = "01", .MaxHealth = "01", .Health = "01", .Damage = "01"}}};
    CommandManager::Queue<Command_WaitForBoard>(snapshot);
    WaitForPlayback();
    EXPECT_TRUE(tests::WasLogged("A side of the board has no commander"));
    EXPECT_EQ(board().ownHero, hero);
    EXPECT_EQ(hero->code, code);
    EXPECT_THAT(NumbersIn(board().ownHand), ElementsAre(3));
}

// The bot draws the card and becomes it in one frame, so the card is made by a command queued just before.
FLOW_ON(DuelFlow, Board, TakesTheHeroFromACardDrawnInTheSameTurn) {
    StartOn({.draws = false}, {.deck = {"D401"}, .hand = {std::vector<std::string>()}, .energy = 7},
            [](standin::MatchSetup& setup) {
                setup.script.botMove = [](const standin::Match& match) {
                    const duel::Side& side = match.Board().sides[match.Board().turn];
                    const std::vector<Move> legal = duel::LegalMoves(match.Board());
                    const auto cast = std::ranges::find_if(legal, [&](const Move& move) {
                        return !side.hand.empty() && move.card == side.hand.front().number;
                    });
                    return cast == legal.end() ? legal.back() : *cast;
                };
            });
    Play({Kind::EndTurn});
    EXPECT_EQ(duellist->TrueBoard().sides[1].HeroCode(), "D401");
    EXPECT_EQ(board().oppHero->code, "D401");
}

FLOW_ON(DuelFlow, Board, SoundsTheAlarmWhileHealthIsLow) {
    StartOn({}, {});
    tests::SoundWatch sounds;
    const auto started = [&](std::string_view clip) {
        return std::ranges::count(sounds.Sounds(), clip, &tests::SoundWatch::Sound::clip);
    };
    PushEvents("030111#030205");
    WaitForPlayback();
    EXPECT_EQ(started("Sounds/LowHealth"), 0);
    PushEvents("030110");
    WaitForPlayback();
    EXPECT_EQ(started("Sounds/LowHealth"), 1);
    PushEvents("030104#040115");
    WaitForPlayback();
    EXPECT_EQ(started("Sounds/LowHealth"), 1);
    EXPECT_EQ(started("Music/Ambient"), 1);
}

FLOW_ON(DuelFlow, Board, LightsWhatALessonPointsAt) {
    StartOn({.hand = {{"G001", "G013"}}, .draws = false}, {});
    PushEvents("84#85047#86");
    WaitForPlayback();
    EXPECT_FALSE(board().FindCard(3)->actionReady.Highlighted());
    EXPECT_TRUE(board().FindCard(4)->actionReady.Highlighted());
    EXPECT_TRUE(TurnSystem::ForceHighLight());
    PushEvents("84");
    WaitForPlayback();
    EXPECT_FALSE(board().FindCard(4)->actionReady.Highlighted());
    EXPECT_FALSE(TurnSystem::ForceHighLight());
}

FLOW_ON(DuelFlow, Board, PlaysOnPastEventsThatMakeNoSense) {
    StartOn({.desk = {"G012"}, .draws = false}, {});
    for (const char* error : {"Can't destroy card! Id = 77", "Can't find card number 77 to steal!",
                              "Can't find card number x !!!", "Z999"}) {
        tests::ExpectError(error);
    }
    PushEvents(
        "1877#030177#0377zz#0301zz#3377#3677#36x#4377#457778#8277#5377000000#94x#20#99#9577Z999 "
        "780001000101010000#030130");
    duellist->WaitForTurn();
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 0);

    PushEvents("197701");
    duellist->WaitForTurn();
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 1) << "An attacker that is not there calls for the board";
}

// A card number that is no number costs only its own event: neither what came before it nor what follows it.
FLOW_ON(DuelFlow, Board, LeavesOutOnlyAnEventItCannotRead) {
    StartOn({}, {});
    const auto health = [] { return board().oppHero->health.Cur(); };
    const int before = health();
    tests::ExpectError("The battle event 3 cannot be read");
    PushEvents(fmt::format("0302{:02}#03zz01#0302{:02}", before - 1, before - 2));
    WaitForPlayback();
    EXPECT_EQ(health(), before - 2);
    PushEvents(fmt::format("0302{:02}", before - 3));
    WaitForPlayback();
    EXPECT_EQ(health(), before - 3);
}

FLOW_ON(DuelFlow, Board, ShowsTheResultOnceEvenIfABoxWasOpen) {
    StartOn({}, {});
    PushEvents("61");
    robot.WaitForText(Text(102713));
    PushEvents("260#261");
    robot.WaitForText(Text(100986));
    const auto result = WaitForPage("GUI_WinLoss");
    EXPECT_TRUE(player().winLastMatch);

    PushEvents("63");
    Frames::StepSeconds(4);
    EXPECT_TRUE(result);
}

FLOW_ON(DuelFlow, Board, EndsWithoutAWinnerWhenTheMatchTimesOut) {
    StartOn({}, {});
    player().winLastMatch = player().lossLastMatch = true;
    PushEvents("63");
    WaitForPage("GUI_WinLoss");
    EXPECT_FALSE(player().winLastMatch || player().lossLastMatch);
}

FLOW_ON(DuelFlow, Board, StillLoadsAfterEventsThatCameWithoutOne) {
    Enter();
    Game::matchType = MatchType::Campaign;
    PushEvents("260");
    WaitForPage("GUI_WinLoss");
    robot.Press("GUI_WinLoss/Leave");
    WaitForPage("GUI_MainMenu");

    PushEvents("690$30$1");
    StartOn({}, {});
    EXPECT_TRUE(board().IsPlayerTurn());
}

// A match can end while its board is on its way into the battle, as when it is rejoined just too late. Its battle is
// shown, and the result over it, with the curtain open.
FLOW_ON(DuelFlow, Board, ShowsTheResultOfAMatchThatEndedWhileItsBattleWasLoading) {
    Enter();
    duellist->Arrange([](standin::MatchSetup& setup, standin::Contestant& own, standin::Contestant& bot) {
        setup.contestants = {standin::Contestant(own), standin::Contestant(bot)};
        setup.swap = setup.timed = setup.showVersus = false;
    });
    Base::network().ReadyToPlay(false, GameModeType::PeriodicLeague);
    robot.WaitUntil([] { return CommandManager::Instance()->Count() > 0; }, "the match's board");
    PushEvents("260");
    EXPECT_NE(Scene::Name(), "main") << "The end was to come while the battle was loading";
    WaitForPage("GUI_WinLoss");  // With the curtain open.
    EXPECT_EQ(Scene::Name(), "main");
    EXPECT_TRUE(player().winLastMatch);
}

// A result that shows in the menu, as after a match that ended while it was rejoined, stays up while the next match's
// board comes, and the player sees that match once they have left the result.
FLOW_ON(DuelFlow, Board, KeepsTheNextMatchWaitingUntilTheResultShownInTheMenuIsLeft) {
    Enter();
    Game::matchType = MatchType::Campaign;
    PushEvents("260");
    WaitForPage("GUI_WinLoss");
    duellist->Arrange([](standin::MatchSetup& setup, standin::Contestant& own, standin::Contestant& bot) {
        setup.contestants = {standin::Contestant(own), standin::Contestant(bot)};
        setup.first = 0;
        setup.shuffle = setup.swap = setup.timed = setup.showVersus = false;
        setup.botDelaySeconds = setup.ground = 0;
    });
    Base::network().ReadyToPlay(false, GameModeType::PeriodicLeague);
    robot.WaitUntil([&] { return Sent(ProcessCode::ReadyToPlay) > 0 && CommandManager::Instance()->Count() > 0; },
                    "the next match's board");
    Frames::StepSeconds(5);
    EXPECT_TRUE(Game::IsFinishing());
    EXPECT_EQ(Scene::Name(), "menu");
    EXPECT_TRUE(robot.Find("GUI_WinLoss")) << "The result stays up";

    robot.Press("GUI_WinLoss/Leave");
    robot.WaitUntil([] { return Scene::Name() == "main"; }, "the next match's battle");
    EXPECT_TRUE(duellist->WaitForTurn());
    EXPECT_EQ(Sent(ProcessCode::DisplayResult), 1);
}

// The next match's board comes while the last result is up, and then that match's end, which the server may send
// while the client still shows the last result. The board's setup, the end and what comes with it wait with the board:
// the last result keeps its own, and once it is left, the next match's board is shown, and then its result.
class HeldEnd : public DuelFlow {
protected:
    using Adjust = std::function<void(standin::MatchSetup&)>;

    // The result of a won match of that kind is up, in the menu, when the board of the next match comes.
    void SeeTheNextBoardComeBehindTheResult(MatchType shown, const Adjust& adjust = {}) {
        if (!duellist) Enter();
        Game::matchType = shown;
        PushEvents("260");
        WaitForPage("GUI_WinLoss");
        duellist->Arrange([=](standin::MatchSetup& setup, standin::Contestant& own, standin::Contestant& bot) {
            setup.contestants = {standin::Contestant(own), standin::Contestant(bot)};
            setup.first = 0;
            setup.shuffle = setup.swap = setup.timed = setup.showVersus = false;
            setup.botDelaySeconds = setup.ground = 0;
            if (adjust) adjust(setup);
        });
        Base::network().ReadyToPlay(false, GameModeType::PeriodicLeague);
        robot.WaitUntil([&] { return Sent(ProcessCode::ReadyToPlay) > 0 && CommandManager::Instance()->Count() > 0; },
                        "the next match's board");
    }

    void SeeTheNextMatchEndBehindTheResult(const std::string& end, MatchType shown = MatchType::Campaign,
                                           const Adjust& adjust = {}) {
        SeeTheNextBoardComeBehindTheResult(shown, adjust);
        PushEvents(end);
        Frames::StepSeconds(3);
        EXPECT_TRUE(Game::IsFinishing()) << "The last result stays up";
        EXPECT_TRUE(robot.Find("GUI_WinLoss"));
        EXPECT_TRUE(player().winLastMatch) << "The last result keeps its own";
        EXPECT_EQ(Game::matchType, shown);
        EXPECT_EQ(UIHelpHeroInfo::heroIndex, 0);
        EXPECT_EQ(GUI_Rewards::Rewards::scoreArmor, 0);

        robot.Press("GUI_WinLoss/Leave");
        robot.WaitUntil([] { return Scene::Name() == "main" && Board::Instance(); }, "the next match's board");
        robot.WaitUntil([] { return Game::IsFinishing(); }, "the next match's end");
        WaitForPage("GUI_WinLoss");
        EXPECT_TRUE(Board::Instance()) << "The result is shown over its own board";
    }

    std::vector<std::string> AdventureEnds() {
        std::vector<std::string> ends;
        for (const auto& call : phone().Calls("GameAnalytics.addDesignEvent")) {
            if (call.Text(0).starts_with("Adventure:")) ends.push_back(call.Text(0));
        }
        return ends;
    }
};

FLOW_ON(HeldEnd, Board, TakesTheNextMatchsEndWithWhatCameAlongOnceItsBoardIsShown) {
    SeeTheNextMatchEndBehindTheResult("261#6605#7045");
    EXPECT_FALSE(player().winLastMatch);
    EXPECT_TRUE(player().lossLastMatch);
    EXPECT_EQ(UIHelpHeroInfo::heroIndex, 5);
    EXPECT_EQ(GUI_Rewards::Rewards::scoreArmor, 45);
}

FLOW_ON(HeldEnd, Board, TakesTheNextMatchsTimeOutOnceItsBoardIsShown) {
    SeeTheNextMatchEndBehindTheResult("63");
    EXPECT_FALSE(player().winLastMatch);
    EXPECT_FALSE(player().lossLastMatch);
}

// What the next match's board and its first events set up (the kind of match, the switches, the ground, the bot's
// pace, the opponent) is that match's: the result of a friendly match that is up meanwhile keeps its own, and leads
// back to the friends, while the next match, a ranked one, is played with its own once its board is laid.
FLOW_ON(HeldEnd, Board, LeavesTheShownResultItsOwnMatchWhileTheNextBoardWaits) {
    Enter();
    const int ground = BoardBackgroundSelector::CurrentId();
    const std::string opponent = Base::game().opponent.NickName();
    SeeTheNextBoardComeBehindTheResult(MatchType::Friendly, [](standin::MatchSetup& setup) {
        setup.ground = 3;
        setup.botDelaySeconds = 4;
        setup.heroAbilities = setup.showEnergy = false;
    });
    PushEvents("650");  // The kind of match, as the server tells it once the match has begun.
    Frames::StepSeconds(3);
    EXPECT_TRUE(robot.Find("GUI_WinLoss"));
    EXPECT_EQ(Game::matchType, MatchType::Friendly);
    EXPECT_EQ(BoardBackgroundSelector::CurrentId(), ground);
    EXPECT_EQ(Command_Delay::MaxDelay, 0);
    EXPECT_FALSE(HeroAbility::Disbaled);
    EXPECT_TRUE(VisualParam_Type::ShowEnergyIndicator);
    EXPECT_EQ(Base::game().opponent.NickName(), opponent);

    robot.Press("GUI_WinLoss/Leave");
    robot.WaitUntil([&] { return bool(robot.Find("GUI_Friendly")); }, "the way back to the friends");
    EXPECT_TRUE(duellist->WaitForTurn());
    EXPECT_EQ(Game::matchType, MatchType::Challenge);
    EXPECT_EQ(BoardBackgroundSelector::CurrentId(), 3);
    EXPECT_EQ(Command_Delay::MaxDelay, 4);
    EXPECT_TRUE(HeroAbility::Disbaled);
    EXPECT_FALSE(VisualParam_Type::ShowEnergyIndicator);
    EXPECT_NE(Base::game().opponent.NickName(), opponent);
}

// The end of an adventure's battle that waited with its board tells the adventure of itself once it is taken, when
// the kind of match is that battle's; the ranked result that was up meanwhile told it nothing.
FLOW_ON(HeldEnd, Board, TellsTheAdventureOfAHeldEndOnceItIsTaken) {
    GUI_Adventure::AdventureId = 12;
    SeeTheNextMatchEndBehindTheResult("261", MatchType::Campaign,
                                      [](standin::MatchSetup& setup) { setup.type = MatchType::Adventure; });
    EXPECT_EQ(Game::matchType, MatchType::Adventure)
        << "The way back to the main menu is over before the battle loads, so the menu's start sets nothing in it";
    EXPECT_THAT(AdventureEnds(), ElementsAre("Adventure:12:End:Lose"));
}

// And the other way round: a held end of a ranked match tells the adventure nothing, although the result that was up
// meanwhile was an adventure's.
FLOW_ON(HeldEnd, Board, TellsTheAdventureNothingOfAHeldEndOfAnotherKindOfMatch) {
    GUI_Adventure::AdventureId = 12;
    SeeTheNextMatchEndBehindTheResult("260", MatchType::Adventure);
    EXPECT_EQ(Game::matchType, MatchType::Challenge);
    EXPECT_THAT(AdventureEnds(), ElementsAre("Adventure:12:End:Win")) << "Only the adventure's own end";
}

// While the opponent's turn waits, they now and then finger a card in their hand. A match whose end is taken is
// nobody's turn, though its last events left the turn theirs: behind its result, their hand lies still.
FLOW_ON(DuelFlow, Board, LeavesTheOpponentsHandStillOnceTheEndIsTaken) {
    StartOn({}, {.hand = {{"G001", "G002", "G003", "G004", "G005"}}});
    const auto fingered = [] {
        return std::ranges::any_of(board().cards, [](Ref<Card> card) {
            return card->IsOpponentSide() && card->IsInHand() && card->positionOffset != Vec3(0);
        });
    };
    PushEvents("231");
    ASSERT_TRUE(Frames::StepUntil(fingered, 60)) << "The opponent thinks in their turn";
    PushEvents("261");
    WaitForPage("GUI_WinLoss");
    ASSERT_TRUE(board().IsOpponentTurn());
    ASSERT_TRUE(Frames::StepUntil([&] { return !fingered(); }, 5));
    EXPECT_FALSE(Frames::StepUntil(fingered, 60)) << "The opponent thinks in a match that is over";
}

// Analytics hear of an adventure's end after an adventure or a lesson only, and with that adventure's number.
FLOW_ON(DuelFlow, Board, TellsOfTheEndOfAnAdventureOnlyAfterOne) {
    const auto adventureEnds = [&] {
        std::vector<std::string> ends;
        for (const auto& call : phone().Calls("GameAnalytics.addDesignEvent")) {
            if (call.Text(0).starts_with("Adventure:")) ends.push_back(call.Text(0));
        }
        return ends;
    };
    Enter();
    GUI_Adventure::AdventureId = 12;
    Game::matchType = MatchType::Campaign;
    PushEvents("260");
    WaitForPage("GUI_WinLoss");
    EXPECT_THAT(adventureEnds(), IsEmpty());
    robot.Press("GUI_WinLoss/Leave");
    WaitForPage("GUI_MainMenu");

    // Another match is awaited, whose end comes before its board; without it, the end would repeat the last one's.
    Game::matchType = MatchType::Adventure;
    Game::LoadGame(false);
    PushEvents("261");
    WaitForPage("GUI_WinLoss");
    EXPECT_THAT(adventureEnds(), ElementsAre("Adventure:12:End:Lose"));
}

// Both sides play their hands out in order, so that each kind of event comes by.
class CardTour : public DuelFlow {
protected:
    ~CardTour() override { GameClient::OnReceiveMessage.Unsubscribe(subscription); }

    static Move NextMove(const duel::Board& truth) {
        const duel::Side& side = truth.sides[truth.turn];
        const std::vector<Move> legal = duel::LegalMoves(truth);
        std::vector<int> wanted{side.hero.number};
        if (!side.hand.empty()) wanted.insert(wanted.begin(), side.hand.front().number);
        for (const int number : wanted) {
            const auto isOnCreature = [&](const Move& move) {
                return move.card == number && move.target != 1 && move.target != 2;
            };
            if (const auto move = std::ranges::find_if(legal, isOnCreature); move != legal.end()) return *move;
        }
        return legal.back();
    }

    void Tour(SideSetup side, int rounds) {
        StartOn(side, side, [](standin::MatchSetup& setup) {
            setup.script.botMove = [](const standin::Match& match) { return NextMove(match.Board()); };
        });
        while (duellist->TrueBoard().round <= rounds) Play(NextMove(duellist->TrueBoard()));
    }

    void Leave() {
        duellist->Surrender();
        Game::GameFinishedBackToMenu(false);
        WaitForPage("GUI_MainMenu");
    }

    std::set<Action> Seen() {
        const std::lock_guard lock(mutex);
        return seen;
    }

    std::mutex mutex;
    std::set<Action> seen;
    int subscription = GameClient::OnReceiveMessage.Subscribe([this](const std::string& frame) {
        const ParseResult message = GameClient::ParseMessage(frame, true);
        const auto* events = message.Value<std::vector<GameAction>>();
        const std::lock_guard lock(mutex);
        for (const GameAction& event : events ? *events : std::vector<GameAction>()) seen.insert(event.Action);
    });
};

FLOW_ON(CardTour, Board, PlaysBackEveryKindOfEvent) {
    // Marks and values.
    Tour({.hero = HeroType::Warrior,
          .deck = {"G013", "G304", "G013", "G013"},
          .hand = {{"P002", "W201", "A003", "R003", "N002", "A002", "G201", "M002"}},
          .desk = {"G011", "G002"},
          .health = 60,
          .energy = 10},
         8);
    Leave();
    // Cards that change sides and shapes.
    Tour({.hero = HeroType::Warrior,
          .deck = {"G013", "G013", "G013", "G013"},
          .hand = {{"G110", "S002", "H201", "M201", "G301", "D401"}},
          .desk = {"G010"},
          .health = 60,
          .energy = 10},
         8);
    Leave();
    // Hands and energy.
    Tour({.hero = HeroType::Warlock,
          .deck = {"G013", "G013", "G013", "G013"},
          .hand = {{"S003", "R201", "R201", "S004", "G205", "G013"}},
          .desk = {"G011"},
          .health = 60,
          .energy = 7},
         6);
    Leave();
    // Curses, a summons and a death.
    Tour({.hand = {{"G207", "G203", "M001", "G109"}}, .desk = {"G002"}, .energy = 10, .draws = false}, 4);
    Leave();
    // Blows, a full hand, an empty deck and a victory.
    StartOn({.deck = {"G001"}, .hand = {std::vector<std::string>(7, "G013")}, .desk = {"G008", "G107"}},
            {.hand = {std::vector<std::string>()}, .desk = {"G011"}, .health = 1, .armor = 3, .draws = false});
    Play({Kind::Attack, 11, 12});
    Play({Kind::Attack, 10, 2});

    PushEvents("6605#7045#975$7");
    EXPECT_EQ(UIHelpHeroInfo::heroIndex, 5);
    EXPECT_EQ(GUI_Rewards::Rewards::scoreArmor, 45);
    EXPECT_TRUE(tests::WasLogged("PlayerLevelUp:6") && tests::WasLogged("PlayerLevelUp:7"));

    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 0);
    using enum Action;
    // What the client ignores, and what the flows above and those of the screens bring about.
    std::set<Action> covered{Effect,
                             CommanderHittedNoRemainCard,
                             SetPositions,
                             OpponentSetHero,
                             Strike,
                             SpawnCard,
                             AddMagic,
                             DecreaseMagic,
                             XP,
                             Score,
                             UnlockedAchievement,
                             Discard,
                             PlayStory,
                             GiveStories,
                             TimeOut,
                             ResetHighLights,
                             SetHighLight,
                             SetTurnHighLight};
    covered.merge(Seen());
    std::vector<std::string> missed;
    for (const support::EnumMember& action : DescribeEnum(Action{})) {
        if (!covered.contains(static_cast<Action>(action.value))) missed.emplace_back(action.name);
    }
    EXPECT_THAT(missed, IsEmpty());
}

FLOW(Board, ASideWithoutACommanderKeepsItsHero) {
    SignIn();
    Player& opponent = Base::game().opponent;
    player().SetCurrentHero(HeroType::Priest);
    opponent.SetCurrentHero(HeroType::Priest);
    BoardState state;
    state.OpponentStatus.CommanderCardStatus = CardStatus{.Code = "W001 "};
    Command_BoardState::UpdatePlayers({.State = state});
    EXPECT_EQ(player().CurrentHero(), HeroType::Priest);
    EXPECT_EQ(opponent.CurrentHero(), HeroType::Warrior);
}

}  // namespace
}  // namespace Lumo::Tarvelund
