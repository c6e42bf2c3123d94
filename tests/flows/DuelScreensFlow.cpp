// What lies over the board: the opening hand, the turn's clock, targets, stickers and the settings.

#include "app/dialogs/MessageBoxManager.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUI_Loading.h"
#include "battle/board/BoardSlot.h"
#include "battle/board/Card.h"
#include "battle/board/Hero.h"
#include "battle/commands/CommandManager.h"
#include "battle/screens/hud/Sticker.h"
#include "battle/screens/hud/TurnSystem.h"
#include "battle/screens/hud/UIQuickHelp.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/UINotificon.h"
#include "protocol/session/Network.h"
#include "standin/server/player/Inventory.h"
#include "tests/flows/DuelFlow.h"
#include "tests/flows/SpeakingBoxes.h"
#include "tests/harness/Sight.h"
#include "tests/harness/SoundWatch.h"

namespace Lumo::Tarvelund {
namespace {

using standin::Contestant;
using standin::MatchSetup;

class DuelScreens : public DuelFlow {
protected:
    // The hand has the numbers 3 to 6.
    void StartAtTheSwap() {
        Enter();
        duellist->Arrange([](MatchSetup& setup, Contestant& own, Contestant& opponent) {
            setup.contestants = {Contestant(own), Contestant(opponent)};
            setup.contestants[0].side.hand = {"G001", "G002", "G003", "H001"};
            setup.first = 0;
            setup.showVersus = false;
        });
        Base::network().ReadyToPlay(false, GameModeType::PeriodicLeague);
        robot.Reach("Popup_FirstArrangement/Confirm");
    }

    // The markers are made in the order of the hand.
    void Mark(int index) { robot.Press(tests::Target("SwapMarker").Matches().at(index)); }

    // As a new player does, who has every first-time hint still to see and closes those that stand in the way.
    void EnterTheFirstRankedMatch() {
        showsHints = true;
        Enter();
        const auto pressPastHints = [&](const std::string& target) {
            const auto isFree = [&] {
                if (robot.Obstacle(target).empty()) return true;
                if (gui().CurrentPopup()) robot.Back();
                return false;
            };
            robot.WaitUntil(isFree, target);
            robot.Press(target);
        };
        pressPastHints("GUI_MainMenu/Battle");
        WaitForPage("GUI_SelectHero");
        pressPastHints("GUI_SelectHero/Battle");
    }

    std::string LastPayload(ProcessCode code) { return server.Requests(code).back().payload; }
    void WaitForRequest(ProcessCode code, size_t count = 1) {
        robot.WaitUntil([&] { return Sent(code) == count; }, "a request");
    }
};

BILINGUAL_FLOW_ON(DuelScreens, OpeningHand, SendsTheMarkedCardsWhenTheTimeRunsOut) {
    StartAtTheSwap();
    for (const int index : {0, 1, 3, 1}) Mark(index);
    Picture("Popup_FirstArrangement");
    server.DelayNext(ProcessCode::UnWantedCard, std::chrono::seconds(3));
    WaitForRequest(ProcessCode::UnWantedCard);
    EXPECT_EQ(LastPayload(ProcessCode::UnWantedCard), "0603");
    Picture("Popup_FirstArrangement_Waiting");
    EXPECT_TRUE(duellist->WaitForTurn());
}

// The hand goes as it stands when the time is up, of the client's own accord. After the client was frozen the server
// may have taken it already: its refusal brings the board back without a word to the player, who touched nothing.
FLOW_ON(DuelScreens, OpeningHand, SentWhenTheTimeRunsOutIsRefusedInSilence) {
    StartAtTheSwap();
    Mark(0);
    server.FailNext(ProcessCode::UnWantedCard, Error::RequestIsDuplicated);
    WaitForRequest(ProcessCode::UnWantedCard);
    WaitForRequest(ProcessCode::GetBoardState);
    Frames::StepSeconds(3);
    EXPECT_FALSE(robot.Sees(Text(1000 + static_cast<int>(Error::RequestIsDuplicated))));
}

FLOW_ON(DuelScreens, OpeningHand, GivesWayToANewBoardWhileThePlayerIsChoosing) {
    StartAtTheSwap();
    Mark(0);
    Base::network().GetBoardState();
    robot.WaitUntilGone("Popup_FirstArrangement");
    EXPECT_TRUE(duellist->WaitForTurn());
    EXPECT_EQ(Sent(ProcessCode::UnWantedCard), 0);
    EXPECT_EQ(board().FindCard(3)->positionOffset, Vec3(0));
    Play({Kind::Place, 3});
}

// The server holds the match until it has the choice, so going back keeps the hand and says so at once.
FLOW_ON(DuelScreens, OpeningHand, IsKeptWhenThePlayerGoesBack) {
    StartAtTheSwap();
    Mark(0);
    robot.WaitUntil([] { return Game::Door().IsOpen(); }, "the curtain open");
    robot.Back();
    WaitForRequest(ProcessCode::UnWantedCard);
    EXPECT_EQ(LastPayload(ProcessCode::UnWantedCard), "");
    robot.WaitUntil([] { return tests::Duellist::CanMove(); }, "the first turn, long before the swap's own end", 5);
    EXPECT_FALSE(gui().CurrentPopup());
    ASSERT_TRUE(board().FindCard(3)) << "The marked card stays in the hand";
    Play({Kind::Place, 3});
}

// The swap is sent by itself when its time runs out, so none of that time may pass where the player cannot choose:
// behind the versus screen, the curtain or a first-time hint.
FLOW_ON(DuelScreens, OpeningHand, CanBeChosenForAllOfItsTimeInTheFirstRankedMatch) {
    const tests::SoundWatch sounds;
    const auto fuse = [&] {
        const auto found = std::ranges::find(sounds.Sounds(), "Sounds/Fuse", &tests::SoundWatch::Sound::clip);
        return found == sounds.Sounds().end() ? std::optional<tests::SoundWatch::Sound>() : *found;
    };
    EnterTheFirstRankedMatch();
    robot.WaitFor("Popup_FirstArrangement");
    Frames::Step();
    ASSERT_TRUE(fuse()) << "Between the versus screen and the first turn, the fuse is heard as it burns";
    EXPECT_TRUE(fuse()->loop && !fuse()->stopped);
    EXPECT_NEAR(duellist->WatchTheSwapRunOut(), 15, 0.1f);
    EXPECT_EQ(LastPayload(ProcessCode::UnWantedCard), "");
    Frames::Step();
    EXPECT_TRUE(fuse()->stopped);
}

// In the first ranked match the turn passes to the player for the second time as the hero's ability is first explained.
// Neither the banner that announces the turn nor a toast that comes then hides a word of the box.
BILINGUAL_FLOW_ON(DuelScreens, Banners, HideNoWordOfAGuideBox) {
    EnterTheFirstRankedMatch();
    robot.Press("Popup_FirstArrangement/Confirm");
    const auto box = [] { return gui().CurrentPopup() ? gui().CurrentPopup()->sceneItem().Name() : ""; };
    ASSERT_TRUE(duellist->WaitForTurn());
    robot.Press("End/EndTurn");
    robot.WaitUntil([&] { return box() == "HeroAbility" && robot.Find("Sign/Banner"); },
                    "the box in the turn's banner");
    const auto expectInSight = [](const std::string& under) {
        ExpectEveryWordInSight(gui().CurrentPopup()->sceneItem(), "the box under " + under);
    };
    Picture("Hint_HeroAbility_InTheTurnsBanner", 0.5f);
    ASSERT_TRUE(robot.Find("Sign/Banner"));
    expectInSight("the turn's banner");
    UINotificationBox::Show(Error::NotEnoughEnergy);
    Frames::StepSeconds(1.5f);
    ASSERT_EQ(box(), "HeroAbility");
    expectInSight("a toast");
}

// Whatever box speaks to the player over the board, the banner that announces a turn lies under it.
FLOW_ON(DuelScreens, Banners, LieUnderEveryBoxThatSpeaks) {
    StartOn({.hand = {{"G006"}}}, {});
    std::vector<SpeakingBox> boxes = BoxesThatSpeak(40);
    boxes.push_back(
        {"the hero's ability", [] { MessageBoxManager::ShowHint(MessageBoxManager::DialogType::HeroAbility_Mage); }});
    for (const auto& [name, open] : boxes) {
        open();
        TurnSign::Instance()->DisplayContent();
        Frames::StepSeconds(0.5f);
        ASSERT_TRUE(gui().CurrentPopup()) << name;
        ASSERT_TRUE(robot.Find("Sign/Banner")) << name;
        ExpectEveryWordInSight(gui().CurrentPopup()->sceneItem(), name);
        gui().ClosePopup(true);
        Frames::StepSeconds(3);
    }
}

// A toast in the battle, such as the one for a card that costs too much, lies on the table's middle line: clear of the
// hand and its costs, the heroes' plates, and the attack and health of the opponent's creatures.
FLOW_ON(DuelScreens, Toasts, LeaveTheCardsAndPlatesInSight) {
    StartOn({.hand = {{"G001", "G002", "G003", "G004", "G005"}}, .desk = {"G012", "G013"}}, {.desk = {"G012"}});
    UINotificationBox::Show(Error::NotEnoughEnergy);
    Frames::StepSeconds(1);
    const Rect toast = ScreenRectOf(*tests::Target("UINotificationBox").Matches().at(0)->rectTransform());
    for (const auto plate : {"GUI_InGame/OwnPlate", "GUI_InGame/OppPlate"}) {
        EXPECT_FALSE(toast.Overlaps(ScreenRectOf(*robot.Find(plate)->rectTransform()))) << plate;
    }
    const auto expectClear = [&](Ref<Card> card, float up) {
        const Vec3 point = card->transform().Position() + Vec3(0, up, 0);
        EXPECT_FALSE(toast.Contains(Vec2(Camera::Main()->WorldToScreenPoint(point)))) << card->ingameId << " " << up;
    };
    for (const auto card : board().cards) expectClear(card, 0);
    for (const auto card : board().ownHand->Cards()) expectClear(card, 0.8f);
    for (const auto card : board().oppDesk->Cards()) expectClear(card, -0.7f);
}

FLOW_ON(DuelScreens, Turn, TicksInItsLastSecondsAndThenEnds) {
    const tests::SoundWatch sounds;
    const auto isTicking = [&] {
        return std::ranges::any_of(sounds.Sounds(), [](const auto& sound) { return sound.clip == "TimeTick"; });
    };
    StartOn({.hand = {{"G001"}}}, {}, [](MatchSetup& setup) { setup.timed = true; });
    const TurnSystem& turn = *board().turnSystem;
    TurnSystem::SetPlayTime(21);
    robot.WaitUntil([] { return TurnSystem::PlayTime() == 20; }, "a second to pass");
    Frames::Step(2);
    EXPECT_EQ(robot.TextOf("Clock/Seconds"), "20") << "The clock has the digits of the rest of the board";
    EXPECT_FALSE(isTicking());
    EXPECT_EQ(turn.signImage->color, turn.playerTurnColor);

    Frames::StepSeconds(1.2f);
    EXPECT_TRUE(isTicking());
    EXPECT_EQ(turn.signImage->color.WithAlpha(1), turn.blinkingTurnColor);
    Frames::StepSeconds(17);
    EXPECT_EQ(Sent(ProcessCode::TurnEnded), 0);
    WaitForRequest(ProcessCode::TurnEnded);
}

// A turn that its clock ends, as after the client was frozen, may have been ended by the server already. Its refusal
// is taken up, for the board is asked for again, but says nothing: the player touched nothing. A press of End Turn
// that is refused is still said.
FLOW_ON(DuelScreens, Turn, EndedByItsClockIsRefusedInSilence) {
    StartOn({}, {}, [](MatchSetup& setup) { setup.timed = true; });
    const std::string notYourTurn = Text(1000 + static_cast<int>(Error::WrongTurn));
    server.FailNext(ProcessCode::TurnEnded, Error::WrongTurn);
    TurnSystem::SetPlayTime(0);
    WaitForRequest(ProcessCode::GetBoardState);
    EXPECT_EQ(Sent(ProcessCode::TurnEnded), 1);
    Frames::StepSeconds(3);
    EXPECT_FALSE(robot.Sees(notYourTurn));
    ASSERT_TRUE(duellist->WaitForTurn());

    server.FailNext(ProcessCode::TurnEnded, Error::WrongTurn);
    robot.Press("EndTurn");
    robot.WaitForText(notYourTurn);
    WaitForRequest(ProcessCode::GetBoardState, 2);
    EXPECT_TRUE(duellist->WaitForTurn());
}

FLOW_ON(DuelScreens, Turn, BlinksWithNoMoveLeftUnlessALessonDecides) {
    StartOn({.hand = {{"G001"}}, .draws = false}, {});
    const TurnSystem& turn = *board().turnSystem;
    const auto blinks = [&] {
        Frames::Step(2);
        return turn.signImage->color.WithAlpha(1) == turn.blinkingTurnColor;
    };
    EXPECT_FALSE(blinks());
    Play({Kind::Place, 3});
    EXPECT_TRUE(blinks());
    TurnSystem::SetForceHighLight(false);
    EXPECT_FALSE(blinks());

    TurnSystem::SetPlayTime(1);
    Frames::StepSeconds(3);
    EXPECT_EQ(Sent(ProcessCode::TurnEnded), 0) << "This match has no time limit";
    robot.Press("EndTurn");
    robot.WaitFor("Sign/Banner");
}

FLOW_ON(DuelScreens, Turn, EndsOnceHoweverQuicklyItsButtonIsPressedAgain) {
    StartOn({}, {});
    server.DelayNext(ProcessCode::TurnEnded, std::chrono::seconds(2));
    const Vec2 button = robot.Reach("EndTurn");
    robot.PressAt(button);
    robot.PressAt(button);
    ASSERT_TRUE(duellist->WaitForTurn());
    EXPECT_EQ(Sent(ProcessCode::TurnEnded), 1);
    EXPECT_EQ(duellist->TrueBoard().round, 3);
}

// The clock's ring shows what a snapshot says is left as a part of the whole turn, and is not filled again.
FLOW_ON(DuelScreens, Turn, KeepsItsLengthThroughASnapshotOfItself) {
    StartOn({.hand = {{"H001"}}, .energy = 6, .draws = false}, {.desk = {"G011"}},
            [](MatchSetup& setup) { setup.timed = true; });
    const int full = TurnSystem::FullTime();
    Frames::StepSeconds(5);
    duellist->Carry({Kind::Cast, 3});
    robot.Lift();
    robot.WaitFor("GUI_SelectTarget");
    robot.Back();
    WaitForRequest(ProcessCode::GetBoardState);
    ASSERT_TRUE(duellist->WaitForTurn());
    EXPECT_LT(TurnSystem::PlayTime(), full - 3);
    EXPECT_EQ(TurnSystem::FullTime(), full);
}

BILINGUAL_FLOW_ON(DuelScreens, Targets, AreChosenCancelledOrTimedOut) {
    StartOn({.hand = {{"H001", "G003"}}, .desk = {"G002"}, .energy = 6, .draws = false}, {.desk = {"G011", "G012"}});
    const auto askForTarget = [&](const Move& move) {
        duellist->Carry(move);
        robot.Lift();
        robot.WaitFor("GUI_SelectTarget");
    };

    askForTarget({Kind::Cast, 3});
    robot.Back();
    ASSERT_TRUE(duellist->WaitForTurn());
    Frames::StepSeconds(3);
    EXPECT_THAT(duellist->Differences(), testing::IsEmpty()) << "The card that was cancelled at once stays in the hand";

    askForTarget({Kind::Place, 4});
    Picture("GUI_SelectTarget", 3);
    robot.WaitForText(Text(102712));
    ASSERT_TRUE(duellist->WaitForTurn());
    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 2);

    Play({Kind::Cast, 3, 2});
    EXPECT_EQ(LastPayload(ProcessCode::UseMagicWithTarget), "0302");
    Play({Kind::Place, 4, 2, 1});
    EXPECT_EQ(LastPayload(ProcessCode::PlaceCardOnTheGroundWithTarget), "040102");
}

// A touch on a popup that lies over a marker is the popup's: it chooses nothing, and the choice goes on after it.
FLOW_ON(DuelScreens, Targets, AreNotChosenThroughAPopup) {
    StartOn({.hand = {{"H001"}}, .energy = 6, .draws = false}, {.desk = {"G011"}});
    duellist->Carry({Kind::Cast, 3});
    robot.Lift();
    robot.WaitFor("GUI_SelectTarget");
    Frames::StepSeconds(0.6f);
    const Vec2 opponent = tests::Duellist::PointOn(2);
    Popup_MessageBox::Show(102712, 600, 300);
    robot.WaitFor("Popup_MessageBox");
    robot.PressAt(opponent);
    Frames::StepSeconds(0.5f);
    EXPECT_EQ(Sent(ProcessCode::UseMagicWithTarget), 0);
    ASSERT_TRUE(robot.Find("GUI_SelectTarget"));

    robot.Back();
    robot.WaitUntilGone("Popup_MessageBox");
    robot.PressAt(opponent);
    WaitForRequest(ProcessCode::UseMagicWithTarget);
    EXPECT_EQ(LastPayload(ProcessCode::UseMagicWithTarget), "0302");
}

// A tap on the ground ripples it, but not one on a popup that lies over the ground.
FLOW_ON(DuelScreens, Ground, RipplesOnlyUnderATapThatReachesIt) {
    StartOn({}, {});
    const Vec2 ground = Camera::Main()->WorldToScreenPoint(Vec3(0));
    const auto ripples = [] { return std::ranges::count(Scene::Roots(), "Touch", &SceneItem::Name); };
    robot.PressAt(ground);
    Frames::Step(2);
    EXPECT_EQ(ripples(), 1);
    Frames::StepSeconds(2);
    Popup_MessageBox::Show(102712, 600, 300);
    robot.WaitFor("Popup_MessageBox");
    robot.PressAt(ground);
    Frames::Step(2);
    EXPECT_EQ(ripples(), 0);
}

// The next drag must find the same card where it was: the arrow at the right end, the archer in the middle.
BILINGUAL_FLOW_ON(DuelScreens, Targets, PutTheCardBackInItsPlaceInTheHandWhenNoneIsChosen) {
    StartOn({.hand = {{"H001", "G003", "G001"}}, .energy = 6, .draws = false}, {.desk = {"G011"}});
    const auto handFromTheLeft = [] {
        std::vector<std::pair<float, int>> cards;
        for (const auto card : board().ownHand->Cards()) cards.emplace_back(card->position.x, card->ingameId);
        std::ranges::sort(cards);
        std::vector<int> numbers;
        numbers.reserve(cards.size());
        for (const auto& [x, number] : cards) numbers.push_back(number);
        return numbers;
    };
    const std::vector<int> hand = handFromTheLeft();
    ASSERT_EQ(hand, (std::vector{5, 4, 3})) << "The newest card lies at the left end";

    const Move moves[]{{Kind::Cast, 3}, {Kind::Place, 4}};
    for (const Move& move : moves) {
        for (const bool waitsForTheTime : {false, true}) {
            SCOPED_TRACE(fmt::format("card {}, {}", move.card, waitsForTheTime ? "timed out" : "cancelled"));
            duellist->Carry(move);
            robot.Lift();
            robot.WaitFor("GUI_SelectTarget");
            if (waitsForTheTime) {
                robot.WaitForText(Text(102712));
            } else {
                robot.Back();
            }
            ASSERT_TRUE(duellist->WaitForTurn());
            Frames::StepSeconds(1);
            EXPECT_EQ(handFromTheLeft(), hand);
        }
    }
}

BILINGUAL_FLOW_ON(DuelScreens, QuickHelp, LightsTheKeywordsOfTheCardThatIsHeld) {
    StartOn({.hand = {{"G002"}}, .draws = false}, {}, [](MatchSetup& setup) { setup.timed = true; });
    const auto opacityOf = [&](std::string letter) {
        return robot.Find("QuickHelp/" + letter + "/desc")->GetComponent<Label>()->color.a;
    };
    robot.PutDown(tests::Duellist::PointOn(3));
    robot.WaitFor("QuickHelp");
    Picture("UIQuickHelp", 2);
    EXPECT_EQ(opacityOf("V"), 1);
    EXPECT_EQ(opacityOf("B"), 0.25f);
    robot.Lift();
    robot.WaitUntilGone("QuickHelp");

    EXPECT_FALSE(UIQuickHelp::Instance()->Show("B.V"));
    EXPECT_EQ(opacityOf("V"), 0.25f);
}

BILINGUAL_FLOW_ON(DuelScreens, Stickers, ArePagedSentAndAnswered) {
    SignIn([](standin::Account& account) { account.Edit<standin::Inventory>().Give(Asset::StickerPack_33, 1); });
    duellist.emplace(robot, server, account.id);
    StartOn({.desk = {"G002", "G003"}}, {.desk = {"G011"}}, [](MatchSetup& setup) { setup.timed = true; });
    robot.Press("GUI_InGame/Stickers");
    Picture("Popup_Sticker");
    const auto firstIndex = [&] {
        Frames::Step(2);
        return robot.Find("Popup_Sticker/Sticker")->GetComponent<Sticker>()->index;
    };
    EXPECT_EQ(firstIndex(), 1);
    robot.Press("Popup_Sticker/Previous");
    const int ofThePack = firstIndex();
    EXPECT_GT(ofThePack, 50);
    robot.Press("Popup_Sticker/Next");
    EXPECT_EQ(firstIndex(), 1);
    robot.Press("Popup_Sticker/Next");
    EXPECT_EQ(firstIndex(), ofThePack);

    robot.Press("Popup_Sticker/Bubble");
    Picture("Sticker");
    EXPECT_EQ(LastPayload(ProcessCode::Chat), std::to_string(ofThePack));
    EXPECT_EQ(robot.TextOf("OwnHero/Sticker"), robot.TextOf("OppHero/Sticker"));
    EXPECT_NE(robot.Obstacle("GUI_InGame/Stickers"), "");
    robot.WaitUntilGone("Sticker");
}

BILINGUAL_FLOW_ON(DuelScreens, Stickers, ShowWhatTheOpponentSays) {
    StartOn({}, {});
    const std::pair<std::string, std::string> cases[] = {
        {"2", isEnglish ? "Well played!" : "دست مریزاد!"},
        {"بیا--Come", isEnglish ? "Come" : "بیا"},
        {"Alone", "Alone"},
        {"<b>Bold</b>", "Bold"},
        {"9999", ""},
        {"a|0", ""},
        {"a|4007", Text(4007)},
    };
    for (const auto& [message, shown] : cases) {
        for (const auto bubble : Scene::FindAll<Sticker>()) DestroyNow(bubble->sceneItem());
        server.Push({ProcessCode::OpponentChat, message});
        Frames::StepSeconds(0.5f);
        EXPECT_EQ(board().oppHero->stickerHolder->ChildCount(), shown.empty() ? 0 : 1) << message;
        EXPECT_TRUE(shown.empty() || robot.Sees(shown, "OppHero/Stickers")) << message;
    }
    Picture("DialogSticker");
}

BILINGUAL_FLOW_ON(DuelScreens, DuelSettings, ReportOnceAndSurrenderOnlyInThePlayersTurn) {
    StartOn({}, {});
    Network::SocialFacebook.Set("");
    robot.Back();
    Picture("Popup_Settings");
    EXPECT_FALSE(robot.Find("Popup_Settings/Facebook"));
    robot.Press("Popup_Settings/Discord");
    EXPECT_THAT(openedLinks, testing::ElementsAre(Network::SocialDiscord.Get()));
    EXPECT_FALSE(UINotificon::DiscordExist.Get());

    robot.Press("Popup_Settings/Report");
    robot.Press("Popup_ConfirmBox/Ok");
    WaitForRequest(ProcessCode::ReportBadName);
    const std::string name = Base::game().opponent.NickName();
    EXPECT_EQ(LastPayload(ProcessCode::ReportBadName), "0#" + name + "#" + name);

    robot.Press("Popup_Settings/Surrender");
    EXPECT_TRUE(CommandManager::Instance()->stopUpdate);
    robot.Press("Popup_ConfirmBox/Cancel");
    EXPECT_FALSE(CommandManager::Instance()->stopUpdate);
    EXPECT_EQ(Sent(ProcessCode::Withdraw), 0);

    board().SetCurTurn(CompetSide::Opp);
    robot.Press("GUI_InGame/Settings");
    robot.Reach("Popup_Settings/Close");
    EXPECT_FALSE(robot.Find("Popup_Settings/Report"));
    EXPECT_NE(robot.Obstacle("Popup_Settings/Surrender"), "");
}

}  // namespace
}  // namespace Lumo::Tarvelund
