#include "app/account/AccountManager.h"
#include "app/content/CardManager.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/TransformEM.h"
#include "app/hints/Popup_StoryBox.h"
#include "app/hints/Popup_TrainingBox.h"
#include "app/navigation/GUI_Loading.h"
#include "app/sound/SoundManager.h"
#include "battle/screens/hud/GUI_SelectTarget.h"
#include "battle/screens/result/GUI_WinLoss.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "meta/adventure/GUI_Adventure.h"
#include "meta/adventure/GUI_Cinema.h"
#include "meta/adventure/Popup_AdventurePopup.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/adventure/UIAdventureList.h"
#include "meta/adventure/UIAdventurePlayer.h"
#include "standin/server/adventure/AdventureProgress.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "tests/flows/Duellist.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;
using standin::AdventureProgress;

// Name of a level's item on the map, as the robot looks it up: Level(7) gives "AdventureLevel7".
std::string Level(int id) {
    return "AdventureLevel" + std::to_string(id);
}

class AdventureFlow : public Flow {
protected:
    // Has passed the levels up to that one, and stands there.
    static Prepare Passed(int level, int domination) {
        // Captures by value, because the lambda runs after Passed has returned. Passed(7, 7)
        // passes levels 1 to 7 and stands at 7; Passed(0, 0) passes none, and the max puts the
        // player at level 1.
        return [=](standin::Account& made) {
            auto& progress = made.Edit<AdventureProgress>();
            // Replaces the whole record, so it has to come before the loop: afterwards it would
            // wipe the levels just added.
            progress = {.domination = domination, .road = std::max(level, 1), .target = std::max(level, 1)};
            for (int each = 1; each <= level; ++each) progress.passedLevels.push_back(each);
        };
    }

    // True once the page is there and the switch to it has ended. During a switch the page being
    // left can still be the current one, so the type alone would not do.
    template <class T>
    static bool IsOn() {
        return GUIManager::Instance() && !gui().IsSwitching() && gui().CurrentPage<T>();
    }
    // Dereferences without a check, so call it only while the map is the current page, as after
    // OpenMap.
    static GUI_Adventure& map() { return *gui().CurrentPage<GUI_Adventure>(); }

    // Waits for the main menu first, so a flow that comes from elsewhere must already be on its
    // way back there.
    void OpenMap() {
        WaitForPage("GUI_MainMenu");
        PressPastPopups("GUI_MainMenu/Adventure");
        WaitForPage("GUI_Adventure");
    }

    // Hints and offers come up as they please.
    void WaitPastPopups(const std::string& target) {
        // Polled until the target can be pressed. An empty obstacle means that nothing is in the
        // way, and this is tested before anything is closed, so a popup that does not cover the
        // target stays. Otherwise a poll goes back out of one popup at most and reports false,
        // leaving the next poll to look afresh.
        const auto isFree = [&] {
            if (!IsOn<GUI_Page>() || !Game::Door().IsOpen()) return false;
            if (robot.Obstacle(target).empty()) return true;
            // The level's popup is spared, because targets such as "Popup_AdventurePopup/Battle"
            // lie in it and would vanish with it.
            if (gui().CurrentPopup() && !robot.Find("Popup_AdventurePopup")) robot.Back();
            return false;
        };
        robot.WaitUntil(isFree, target, 40);
    }
    void PressPastPopups(const std::string& target) {
        WaitPastPopups(target);
        robot.Press(target);
    }

    // The first press on a level selects it and a press on the selected level opens its popup. A
    // level that is already selected therefore gets one press, and the wait between the two keeps
    // the second from coming before the selection has changed.
    void OpenLevel(int id) {
        robot.ScrollTo(Level(id));
        if (UIAdventureInfo::selected->ID != id) robot.Press(Level(id));
        robot.WaitUntil([id] { return UIAdventureInfo::selected->ID == id; }, "the selection");
        robot.Press(Level(id));
        robot.WaitFor("Popup_AdventurePopup");
    }

    // Takes the text ids of the pages in the order in which they must appear.
    void WatchCinema(std::initializer_list<int> pages) {
        WaitForPage("GUI_Cinema");
        for (const int page : pages) {
            // The skip button cannot be pressed when a page has just appeared, so the page gets
            // time to finish before its words are checked and it is turned.
            Frames::StepSeconds(3.5f);
            EXPECT_TRUE(robot.Sees(FirstWords(page))) << page;
            robot.Press("GUI_Cinema/Skip");
        }
    }

    // Waits for the words of each section before pressing Next, so that a press cannot fall on the
    // section before it.
    void ReadStory(std::initializer_list<int> sections) {
        robot.WaitUntil([&] { return static_cast<bool>(robot.Find("Popup_StoryBox")); }, "a story", 60);
        for (const int section : sections) {
            robot.WaitForText(FirstWords(section));
            robot.Press("Popup_StoryBox/Next");
        }
    }

    // Few enough to lie on one line.
    static std::string FirstWords(int id) {
        // Skips the first word and returns the next two: in "One two three four" start is 4, the
        // space after "three" is at 13, and the 9 characters between are "two three". With three
        // words or fewer the last search finds nothing, or finds the first space again, and substr
        // then runs to the end of the text.
        const std::string text = Text(id);
        const std::size_t start = text.find(' ') + 1;
        return text.substr(start, text.find(' ', text.find(' ', start) + 1) - start);
    }

    // The result and the rewards are two pages in a row; what pops up over either is closed on the
    // way.
    void LeaveTheResult() {
        PressPastPopups("GUI_WinLoss/Continue");
        PressPastPopups("GUI_Rewards/Leave");
    }

    // Knows nothing of the lesson: it watches the finger for one round, and does likewise.
    void ObeyHint(Ref<Popup_TrainingBox> box) {
        // A hint with an Ok button asks for no gesture, so pressing the button completes it.
        Frames::StepSeconds(0.3f);
        if (robot.Find("Popup_TrainingBox/Ok")) return robot.Press("Popup_TrainingBox/Ok");

        const auto finger = [&] { return TransformEM::ScreenPosition(box->finger->sceneItem()); };
        // Both ends start at the same point, so if the finger never moves, the gesture below is a
        // plain tap there.
        Vec2 from = finger(), to = from;
        for (float watched = 0; watched < 2; watched += Frames::duration) {
            const Vec2 before = finger();
            Frames::Step();
            // The finger's greatest jump within one frame is its return from the end of the
            // gesture to the start, hence the swapped pair: the position after the jump is the
            // start, the one before it the end. If it glides from 0 to 300 by 10 a frame, the
            // glide offers distances of 10, and the return from 300 to 0 then sets from to 0 and
            // to to 300.
            if (glm::distance(before, finger()) > glm::distance(from, to))
                std::tie(from, to) = std::pair(finger(), before);
        }
        // The arrow is read before the gesture, because the box that owns it is gone once the move
        // is made.
        const Vec2 aim = TransformEM::ScreenPosition(box->arrow->sceneItem());
        const bool needsAim = box->arrow->sceneItem().ActiveSelf();
        robot.PutDown(from);
        robot.MoveTo(to);
        robot.Lift();
        // The reference turns false when the popup is destroyed, which is the sign that the game
        // took the move.
        robot.WaitUntil([&] { return !box; }, "the move to be made");
        if (!needsAim) return;
        robot.WaitUntil(IsOn<GUI_SelectTarget>, "the targets");
        Frames::StepSeconds(0.7f);
        robot.PressAt(aim);
    }

    // Returns the next hint, or null when the battle has ended on the result page, so callers can
    // loop until it is null. A hint does not count while the door is still closed over it.
    Ref<Popup_TrainingBox> NextHint() {
        const auto hint = [] {
            return GUIManager::Instance() ? gui().CurrentPopup().As<Popup_TrainingBox>() : nullptr;
        };
        robot.WaitUntil([&] { return (hint() && Game::Door().IsOpen()) || IsOn<GUI_WinLoss>(); }, "a hint", 40);
        return hint();
    }

    // What the client asked, without the copies that the link sends again of a frame whose answer is late.
    std::size_t Sent(ProcessCode code) {
        // Counting repeats would make the exact counts in the flows depend on how fast the answers
        // came.
        return std::ranges::count_if(server.Requests(code),
                                     [](const standin::Received& request) { return !request.resent; });
    }
};

BILINGUAL_FLOW_ON(AdventureFlow, Adventure, TeachesANewPlayerTheGame) {
    showsHints = true;
    // Starts without experience, so that the level checked at the end has been earned by the six
    // lessons.
    CreateAccount([](standin::Account& made) { made.Edit<standin::Career>().xp = 0; });
    Player(CompetSide::Own).SetLastLevel(1);
    StartClient();
    OpenMap();
    robot.WaitForText(FirstWords(103622));
    robot.Back();
    Picture("GUI_Adventure_Lessons");
    robot.Press(Level(1));

    // From here on the map leads the way by itself.
    for (int lesson = 1; lesson <= 6; ++lesson) {
        SCOPED_TRACE(lesson);
        WaitPastPopups("Popup_AdventurePopup/Battle");
        Picture("Popup_AdventurePopup_Lesson" + std::to_string(lesson), 4);
        robot.Press("Popup_AdventurePopup/Battle");
        // No level is chosen by hand in this loop, so this proves that the map itself moved on to
        // the next lesson.
        ASSERT_EQ(UIAdventureInfo::selected->ID, lesson);
        if (lesson == 1) WatchCinema({201500, 201501});
        // Lesson 6 is a duel rather than a led sequence. Once it has been played to the end,
        // NextHint can return on the result page.
        if (lesson == 6) tests::Duellist(robot, server, account.id).PlayToTheEnd();
        for (int step = 1; const auto hint = NextHint(); ++step) {
            // Bounds the loop: a hint that keeps coming back after its move would otherwise be
            // obeyed forever.
            ASSERT_LT(step, 12) << "a step does not get done";
            if (step == 3) Picture("Popup_TrainingBox_Lesson" + std::to_string(lesson), 2);
            EXPECT_THAT(robot.Audit(), testing::IsEmpty());
            ObeyHint(hint);
        }
        LeaveTheResult();
        WaitForPage("GUI_Adventure");
        ASSERT_EQ(UIAdventureInfo::totalPassedLevels, lesson);
    }
    EXPECT_EQ(player().Level(), 2);
    EXPECT_EQ(UIAdventureList::GetAdventureById(7)->State, AdventureState::Open);
}

// A tap anywhere on a page of the story turns it, as the skip button does, and not before that can be pressed.
FLOW_ON(AdventureFlow, Cinema, TurnsAPageWithATapAnywhereOnIt) {
    // With no level passed, the popup of lesson 1 opens by itself, so Battle is pressed without
    // choosing a level.
    SignIn(Passed(0, 0));
    OpenMap();
    robot.Press("Popup_AdventurePopup/Battle");
    WaitForPage("GUI_Cinema");
    robot.WaitFor("GUI_Cinema/Paper/Text");
    // The text is already there while the button is still locked, which is the moment at which a
    // tap must do nothing. The first page still being seen 3.5 seconds later shows that the tap
    // below was ignored.
    ASSERT_EQ(robot.Obstacle("GUI_Cinema/Skip"), "is not interactable");
    robot.Press("GUI_Cinema/Paper/Text");
    Frames::StepSeconds(3.5f);
    EXPECT_TRUE(robot.Sees(FirstWords(201500)));
    robot.Press("GUI_Cinema/Picture");
    robot.WaitForText(FirstWords(201501));
    robot.Press("GUI_Cinema/Paper/Text");
    EXPECT_TRUE(NextHint()) << "The lesson begins after the last page";
}

FLOW_ON(AdventureFlow, Adventure, RefusesAWrongMoveInALessonAndAsksAgain) {
    SignIn(Passed(0, 0));
    OpenMap();
    robot.Press("Popup_AdventurePopup/Battle");
    WaitForPage("GUI_Cinema");
    // The cinema of lesson 1 has two pages, and each Back turns one.
    robot.Back();
    robot.Back();
    ObeyHint(NextHint());
    // Keeps the reference to this very hint, so that its going can be told from the arrival of the
    // next one.
    const auto instruction = NextHint();
    // Not the move that the hint asks for. The game must explain itself, then show the same
    // instruction (201612) again, and go on to 201613 only after the right move.
    robot.Press("EndTurn");
    robot.WaitUntil([&] { return !instruction; }, "the hint to go");
    robot.WaitForText(Text(1081));
    robot.WaitForText(FirstWords(201612));
    ObeyHint(NextHint());
    robot.WaitForText(FirstWords(201613));
    // A single request shows that the wrong move did not start the lesson anew.
    EXPECT_EQ(Sent(ProcessCode::StartAdventure), 1);
}

FLOW_ON(AdventureFlow, Adventure, GoesOnWithALessonAfterARestart) {
    CreateAccount(Passed(1, 1));
    EarlierLife([&] {
        StartClient();
        OpenMap();
        PressPastPopups("Popup_AdventurePopup/Battle");
        for (int step = 0; step < 2; ++step) ObeyHint(NextHint());
        // Waits for the third hint, so that the second move has been carried through before this
        // client ends in the middle of the lesson.
        NextHint();
    });
    StartClient();
    // The second client comes straight back to the lesson: neither the map nor the Battle button
    // is used to reach it.
    for (int step = 1; const auto hint = NextHint(); ++step) {
        ASSERT_LT(step, 12) << "a step does not get done";
        ObeyHint(hint);
    }
    LeaveTheResult();
    WaitForPage("GUI_Adventure");
    EXPECT_EQ(UIAdventureInfo::totalPassedLevels, 2);
    EXPECT_EQ(Sent(ProcessCode::StartAdventure), 1);
}

BILINGUAL_FLOW_ON(AdventureFlow, Adventure, TravelsBoostsAndWinsAmidStories) {
    CreateAccount(Passed(6, 6));
    EarlierLife([&] {
        StartClient();
        OpenMap();
        OpenLevel(7);
        robot.Press("Popup_AdventurePopup/Travel");
        robot.WaitFor("Panel/Boost");
    });
    // Time passes between the two clients, so the second has to show a trip that went on without
    // it.
    SkipTime(30s);
    StartClient();
    OpenMap();
    // More than 30 seconds must remain, because a boost at 30 or less takes no booster and the
    // count below would not change.
    EXPECT_THAT(UIAdventurePlayer::RemainedTravelTime(), testing::AllOf(testing::Gt(30), testing::Le(60)));
    Picture("GUI_Adventure", 2);

    robot.Press("Panel/Boost");
    robot.WaitForText(Text(101585));
    EXPECT_EQ(server.Requests(ProcessCode::UseMarketItem).back().payload, "7#1");
    EXPECT_EQ(player().Boosts(), 2);
    EXPECT_FALSE(gui().CurrentPopup()) << "after a boost the popup waits";
    robot.WaitFor("Popup_AdventurePopup/Battle");
    Picture("Popup_AdventurePopup");
    robot.Press("Foe/Deck");
    Picture("Popup_AdventurePopup_Deck");
    robot.Back();

    tests::Duellist duellist(robot, server, account.id);
    // Arranged before Battle is pressed, so that the duel is set up to end with the single move
    // played below.
    duellist.ArrangeQuickEnd(true);
    // Taken before the cinema as the measure for both checks: half of it while the cinema runs,
    // all of it again after the story.
    const float music = SoundManager::MusicVolume();
    robot.Press("Popup_AdventurePopup/Battle");
    PressPastPopups("GUI_SelectHero/Battle");
    WaitForPage("GUI_Cinema");
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), music / 2);
    Picture("GUI_Cinema", 7);
    WatchCinema({201502, 201503});
    ReadStory({200340, 200341});
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), music);

    duellist.WaitForTurn();
    duellist.Play(duellist.ChooseMove());
    ReadStory({200342, 200343});
    LeaveTheResult();
    WatchCinema({201504});
    WaitForPage("GUI_Adventure");
    EXPECT_EQ(UIAdventureList::GetAdventureById(8)->State, AdventureState::Open);
    // The account began with a domination of 6, so the victory added one.
    EXPECT_EQ(UIAdventureInfo::domination, 7);
    EXPECT_FALSE(robot.Find("Lessons"));
}

BILINGUAL_FLOW_ON(AdventureFlow, Adventure, ShowsTheWholeLandAndTellsWhatALevelNeeds) {
    SignIn(Passed(9, 12));
    // A static member, so it can be set before the map's page exists.
    GUI_Adventure::StoryId_ArrivedToAdventure = 3;
    OpenMap();
    ReadStory({200344, 200345, 200346});
    for (const auto& level : UIAdventureList::adventures)
        EXPECT_TRUE(map().adventureList->GetItemById(level->ID)) << level->ID;
    robot.WaitFor("Hands/Hand");
    Picture("GUI_Adventure_Crossroads");

    robot.Press("Zoom");
    Picture("GUI_Adventure_ZoomedOut");
    // Zoomed out, the level is pressed without scrolling to it first.
    robot.Press(Level(13));
    robot.WaitForText(Text(GUI_Adventure::LevelIsLocked));
    robot.Press("Zoom");
    Frames::StepSeconds(1);

    OpenLevel(9);
    Picture("Popup_AdventurePopup_Passed");
    robot.Back();
    OpenLevel(14);
    Picture("Popup_AdventurePopup_OutOfReach");
    robot.Press("Travel");
    robot.WaitFor("Popup_MessageBox");
    // The number is looked for in the digits of the language in use.
    EXPECT_TRUE(robot.Sees(isEnglish ? "16" : "۱۶"));
    // The client refuses the trip by itself, without asking the server.
    EXPECT_EQ(Sent(ProcessCode::GoToAdventure), 0);
    robot.Back();

    // An arrow leads to a playable level and selects it.
    robot.Press("ToLevel");
    robot.WaitUntil([] { return UIAdventureInfo::selected->ID != 14; }, "another selection");
    EXPECT_THAT(UIAdventureInfo::selected->ID, testing::AnyOf(10, 12));
}

// The words of a long reward line read in their order in either language, though it is broken over lines.
BILINGUAL_FLOW_ON(AdventureFlow, Adventure, NamesTheCardsOfARewardInReadingOrder) {
    SignIn(Passed(6, 6));
    OpenMap();
    OpenLevel(7);
    const std::vector<std::string> codes{"G001", "G003", "G002", "G004"};
    // Puts the cards straight into the client's data, so Setup has to be called again before the
    // popup shows them.
    UIAdventureInfo::selected->SpecificCardReward = codes;
    Popup_AdventurePopup::Current->rewards->Setup(UIAdventureInfo::selected.get(), true);
    Picture("Popup_AdventurePopup_Cards");

    const std::string shown = robot.TextOf("Prizes/Next/Cards/Text");
    // On a single line the order across line breaks would not be put to the test.
    ASSERT_GE(support::Split(shown, '\n').size(), 2) << shown;
    // Shaped Persian stands in display order, so each of its lines reads from its last word to its first.
    const auto inReadingOrder = [&](std::string_view text) {
        std::vector<std::string> words;
        for (const auto& line : support::Split(text, '\n')) {
            auto onLine = support::Split(line, ' ');
            if (!isEnglish) std::ranges::reverse(onLine);
            std::ranges::copy_if(onLine, std::back_inserter(words), [](const auto& word) { return !word.empty(); });
        }
        return words;
    };
    // The heading goes through PersianText to have the same letter forms as the text on screen,
    // and loses its colon. The card names are added after it in the order of the codes.
    std::vector<std::string> said = inReadingOrder(Base::PersianText(support::Replace(Text(101557), ":", "")));
    for (const auto& code : codes)
        std::ranges::copy(inReadingOrder(CardManager::GetSpecByCode(code)->name()), std::back_inserter(said));
    const auto read = inReadingOrder(shown);
    auto at = read.begin();
    for (const std::string& word : said) {
        // Each search starts where the last one ended, so other words may stand in between but
        // none may come out of order. Contains lets a word match with punctuation attached to it.
        at = std::find_if(at, read.end(), [&](const std::string& each) { return support::Contains(each, word); });
        ASSERT_NE(at, read.end()) << word << " does not follow in " << shown;
    }
}

FLOW_ON(AdventureFlow, Adventure, AsksOnceForEachRoadOfATrip) {
    SignIn(Passed(7, 7));
    OpenMap();
    map().adventureList->GetItemById(5)->OnTouch();
    robot.WaitUntil([] { return UIAdventureInfo::selected->ID == 5; }, "the selection");
    server.AnswerNext(ProcessCode::GetAdventurerLocation,
                      {ProcessCode::GetAdventurerLocationResponse, "50#7#5#9#7#1#10"});
    // The server's record is given the same destination, level 5, so that its later answers agree
    // with the trip.
    server.EditAccount(account.id, [](standin::Account& made) { made.Edit<AdventureProgress>().target = 5; });
    // Opening the map may have asked already, so the requests of the trip are counted from here.
    const std::size_t asked = Sent(ProcessCode::GetAdventurerLocation);
    map().OnTravel();
    robot.WaitUntil([] { return UIAdventurePlayer::RemainedTravelTime() > 0; }, "the trip");
    robot.WaitFor("Popup_AdventurePopup/Battle");
    EXPECT_EQ(Sent(ProcessCode::GetAdventurerLocation), asked + 3) << "at the start, at the fork and at the end";
    // The figure must end exactly on the level's item, not merely near it.
    EXPECT_EQ(map().adventurePlayer->rectTransform()->AnchoredPosition(),
              map().adventureList->GetItemById(5)->rectTransform()->AnchoredPosition());
}

// A toast stands clear of the lesson's text and of the button that sets out for it.
BILINGUAL_FLOW_ON(AdventureFlow, Adventure, ShowsTheToastOfAnArrivalClearOfTheLesson) {
    SignIn(Passed(7, 7));
    OpenMap();
    OpenLevel(5);
    UINotificationBox::Show(101585);
    // Lets the toast come in, so that it is measured where it stays.
    Frames::StepSeconds(1.5f);
    Picture("UINotificationBox_OverTheLesson");
    for (const auto* kept : {"Popup_AdventurePopup/Context/Lesson/Paper/Text", "Popup_AdventurePopup/Travel"}) {
        // Both rectangles are in screen coordinates, so they can be compared though their owners
        // have different parents.
        const Rect rect = ScreenRectOf(*robot.Find(kept)->rectTransform());
        EXPECT_FALSE(ScreenRectOf(*robot.Find("UINotificationBox")->rectTransform()).Overlaps(rect)) << kept;
    }
    robot.Press("Popup_AdventurePopup/Travel");
    robot.WaitFor("Panel/Boost");
}

// A drag on a level's popup is the popup's; once it has gone, the same drag moves the map.
FLOW_ON(AdventureFlow, Adventure, ScrollsTheMapOnlyForADragOnTheMap) {
    SignIn(Passed(7, 7));
    OpenMap();
    OpenLevel(5);
    const auto land = robot.Find("View/Land");
    const Vec3 before = land->transform().LocalPosition();
    const Vec2 from = Screen::Size() / 2.0f;
    // The same gesture serves both cases, so a different outcome can come only from the popup
    // being there or not.
    const auto drag = [&] {
        robot.PutDown(from);
        robot.MoveTo(from + Vec2(200, 150));
        robot.Lift();
        Frames::StepSeconds(0.5f);
    };
    drag();
    EXPECT_EQ(land->transform().LocalPosition(), before);
    robot.Back();
    robot.WaitUntilGone("Popup_AdventurePopup");
    // Touches may still be refused just after the popup has gone, and the second drag would then
    // be lost.
    robot.WaitUntil(engine::EventSystem::TakesTouches, "the screen takes touches again");
    drag();
    EXPECT_NE(land->transform().LocalPosition(), before);
}

FLOW_ON(AdventureFlow, Adventure, RefreshesOnceASecondHoweverOftenALevelIsSelected) {
    SignIn(Passed(7, 7));
    OpenMap();
    UIAdventureInfo& panel = *map().adventureInfo;
    // Four selections within 0.8 seconds. If each left a refresh of its own running, the three
    // seconds below would count about 12 instead of 3.
    for (int i = 0; i < 4; ++i) {
        panel.UpdateData(UIAdventureInfo::selected);
        Frames::StepSeconds(0.2f);
    }
    int refreshes = 0;
    for (float time = 0; time < 3; time += Frames::duration) {
        // The text is emptied before each frame, so finding it filled afterwards means that it was
        // refreshed in that frame.
        panel.desc->SetText("");
        Frames::Step();
        refreshes += !panel.desc->Text().empty();
    }
    EXPECT_EQ(refreshes, 3);
}

FLOW_ON(AdventureFlow, Adventure, PricesABoostAndOffersTheShopToWhoeverCannotPay) {
    SignIn(Passed(7, 7));
    OpenMap();
    // Counts the remaining seconds from now, so that no time already gone by is taken off the
    // values below.
    UIAdventurePlayer::locationReceivedTime = support::DateTime::Now();
    // Up to 30 seconds a boost is free. Beyond that the prices fit one gem plus one for each full
    // 600 seconds: 599 gives 1, 600 gives 2, and 1800 gives 1 + 3 = 4.
    for (const auto& [seconds, price] : {std::pair{0, 0}, {30, 0}, {31, 1}, {599, 1}, {600, 2}, {1800, 4}}) {
        UIAdventurePlayer::location->RemainingSeconds = seconds;
        EXPECT_EQ(UIAdventurePlayer::TotalGemsForUseBoost(), price) << seconds;
    }
    // The last row of the table still stands, so this boost costs 4 gems. Agreeing to the offer
    // leads to the shop, and nothing is bought from the server.
    map().OnBoost();
    robot.Press("Popup_ConfirmBox/Ok");
    WaitForPage("GUI_Shop");
    EXPECT_EQ(Sent(ProcessCode::UseMarketItem), 0);
}

FLOW_ON(AdventureFlow, Adventure, TakesNoBoosterForTheLastHalfMinute) {
    SignIn(Passed(6, 6));
    OpenMap();
    OpenLevel(7);
    robot.Press("Popup_AdventurePopup/Travel");
    robot.WaitFor("Panel/Boost");
    // Leaves 30 seconds, the longest rest that is free: with 50 to go, 20 are skipped.
    SkipTime(std::chrono::seconds(UIAdventurePlayer::RemainedTravelTime() - 30));
    const int boosters = player().Boosts();
    robot.Press("Panel/Boost");
    robot.WaitForText(Text(101585));
    EXPECT_EQ(player().Boosts(), boosters);
}

FLOW_ON(AdventureFlow, Adventure, BindsThePlayerToALevelsHeroAndDeck) {
    SignIn([](standin::Account& made) {
        // Runs first because it replaces the whole progress, with road and target at 11. The next
        // line then moves the player on to level 12, which is not yet passed.
        Passed(11, 14)(made);
        made.Edit<AdventureProgress>().road = made.Edit<AdventureProgress>().target = 12;
    });
    OpenMap();
    OpenLevel(12);
    robot.Press("Popup_AdventurePopup/Battle");
    WaitForPage("GUI_SelectHero");
    EXPECT_EQ(player().CurrentHero(), HeroType::Warrior);
    robot.Press("GUI_SelectHero/Camp");
    robot.WaitForText(FirstWords(101616));
    robot.Back();

    tests::Duellist duellist(robot, server, account.id);
    duellist.ArrangeQuickEnd(true);
    robot.Press("GUI_SelectHero/Battle");
    duellist.PlayToTheEnd();
}

BILINGUAL_FLOW_ON(AdventureFlow, Adventure, KeepsARewardSecretAndPresentsTheHeroThatItUnlocks) {
    SignIn([](standin::Account& made) {
        Passed(12, 16)(made);
        made.Edit<AdventureProgress>().road = made.Edit<AdventureProgress>().target = 13;
    });
    OpenMap();
    OpenLevel(13);
    Picture("Popup_AdventurePopup_Secret");
    EXPECT_FALSE(robot.Sees(Text(101554, 60)));

    tests::Duellist duellist(robot, server, account.id);
    duellist.ArrangeQuickEnd(true);
    robot.Press("Popup_AdventurePopup/Battle");
    PressPastPopups("GUI_SelectHero/Battle");
    duellist.PlayToTheEnd();
    LeaveTheResult();
    // A plain wait, since going past popups would close the very one that presents the hero.
    robot.WaitFor("Popup_Help");
    Picture("GUI_Adventure_HeroUnlocked");
    EXPECT_TRUE(player().IsHeroUnlocked(HeroType::Warlock));
}

FLOW_ON(AdventureFlow, Adventure, NeverLeavesTheCurtainShutAfterAFailure) {
    SignIn(Passed(1, 1));
    for (const ProcessCode code :
         {ProcessCode::GetAdventurerLocation, ProcessCode::GoToAdventure, ProcessCode::GetAdventureInfo}) {
        SCOPED_TRACE(support::EnumName(code));
        server.FailNext(code, Error::AdventurerNotFound);
        OpenMap();
        // Goes through only if nothing covers the button, so it shows that the curtain has opened,
        // and it returns to the menu from which the next round starts.
        robot.Press("GUI_Adventure/Back");
    }
    OpenMap();
    // Both failures are armed after the map has opened, so that its own loading does not use them
    // up. With the list refused as well, the client has to end in the main menu.
    server.FailNext(ProcessCode::StartAdventure, Error::AdventureNotAllowed);
    server.FailNext(ProcessCode::GetAdventuresList, Error::AdventurerNotFound);
    OpenLevel(2);
    robot.Press("Popup_AdventurePopup/Battle");
    WaitForPage("GUI_MainMenu");
}

// The trip on the map is the account's: the next account that logs in within the same run does not inherit it, even
// when the server cannot tell it its own.
FLOW_ON(AdventureFlow, Adventure, ForgetsTheTripOfAnAccountThatWasLeft) {
    SignIn(Passed(3, 3));
    OpenMap();
    // Without a trip to begin with, the check at the end would prove nothing.
    ASSERT_TRUE(UIAdventurePlayer::location);
    robot.Press("GUI_Adventure/Back");
    WaitForPage("GUI_MainMenu");

    const standin::AccountLogin other = server.CreateAccount([](standin::Account& made) {
        made.Edit<standin::Identity>().nickname = "Tahmineh";
        made.Edit<standin::Identity>().advisorSettled = true;
    });
    server.FailNext(ProcessCode::GetAdventurerLocation, Error::AdventurerNotFound);
    AccountManager::LoginWithUserPass(other.user, other.password, [](std::optional<Error>) {}, true);
    // The login's callback is left empty; the change of user name tells that the other account is
    // in.
    robot.WaitUntil([&] { return player().Username() == other.user; }, "the other account");
    EXPECT_FALSE(UIAdventurePlayer::location);
}

// The lesson's popup opens by itself a while after the map, and that while may end just as the map is being left.
FLOW_ON(AdventureFlow, Adventure, OpensALevelOnlyOnAMapThatStays) {
    SignIn(Passed(0, 0));
    OpenMap();
    robot.Press("Popup_AdventurePopup/Battle");
    // Catches the moment that matters: the switch has begun, but the map is still the current
    // page.
    ASSERT_TRUE(gui().IsSwitching() && gui().CurrentPage<GUI_Adventure>());
    // Called directly, in place of the delay that would end just now.
    map().OnInformation();
    WaitForPage("GUI_Cinema");
    EXPECT_FALSE(robot.Find("Popup_AdventurePopup"));
}

FLOW_ON(AdventureFlow, Adventure, ShowsDefaultPicturesForNumbersOutOfRange) {
    SignIn(Passed(7, 7));
    server.AnswerNext(ProcessCode::GetAdventuresList, {ProcessCode::GetAdventuresListResponse, "7#1026031#0#1#0#77$2"});
    server.AnswerNext(ProcessCode::GetAdventureInfo,
                      {ProcessCode::GetAdventureInfoResponse,
                       "7#1026031#2#0#a--a#0#0#99#99#b--b#30#30#99#0#5#0#1#77#$$$5$1#1#1#1#1#1$$42$0$0$0$$0$"});
    OpenMap();
    OpenLevel(7);
    Frames::StepSeconds(1);
    // Both faces must fall back to the same default picture.
    EXPECT_EQ(robot.Find("Foe/Face")->GetComponent<Image>()->sprite,
              robot.Find("Own/Face")->GetComponent<Image>()->sprite);
    EXPECT_TRUE(robot.Sees(Text(101555, 5)));
    EXPECT_THAT(robot.Audit(), testing::IsEmpty());
}

// Dragged to the ends of its travel, at 1280 by 720, the map's tiles meet at the middle of a row or a column of pixels.
// Nowhere does a line of the night behind them show through.
FLOW_ON(AdventureFlow, Adventure, ShowsNoSeamBetweenItsTilesAtTheEndsOfItsTravel) {
    SignIn(Passed(6, 6));
    OpenMap();
    WaitPastPopups("Content/View");
    ASSERT_EQ(Screen::Size(), Vec2(1280, 720));
    // The colour behind the tiles, premultiplied to be comparable with the captured pixels.
    const Rgba night = Premultiplied(robot.Find("Content/View")->GetComponent<Image>()->color);
    for (const Vec2& step : {Vec2(0, -300), Vec2(0, 300), Vec2(300, 0), Vec2(-300, 0)}) {
        // Ten drags of 300 carry the map to the end of its travel; once there, further ones leave
        // it in place.
        for (int drag = 0; drag < 10; ++drag) robot.Drag("Content/View", step);
        Frames::StepSeconds(1);
        const Pixels picture = Graphics::CaptureScreen();
        // From the foot of the screen, between the panel that lies over the map's foot and the page's header.
        const Rect view = ScreenRectOf(*robot.Find("Content/View")->rectTransform());
        const Rect panel = ScreenRectOf(*robot.Find("Content/Panel")->rectTransform());
        const glm::ivec2 low(view.x, panel.Max().y), high(view.Max().x, view.Max().y);
        // One counter for each row and column of the checked area, indexed from its lower left
        // corner.
        std::vector<int> rows(high.y - low.y), columns(high.x - low.x);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const Rgba pixel = picture.At(x, y);
                // A pixel counts as night when its most different colour channel is off by 8 or
                // less.
                const bool dark = std::max({std::abs(pixel.r - night.r), std::abs(pixel.g - night.g),
                                            std::abs(pixel.b - night.b)}) <= 8;
                rows[y - low.y] += dark;
                columns[x - low.x] += dark;
            }
        }
        // A row is as long as there are columns, and a column as long as there are rows, hence the
        // crossed sizes.
        for (const auto& [lines, length, what] :
             {std::tuple(&rows, columns.size(), "row"), std::tuple(&columns, rows.size(), "column")}) {
            for (std::size_t line = 0; line < lines->size(); ++line) {
                // Dark spots in the land itself are allowed as long as they fill less than half of
                // a line. In a row of 1280 pixels 639 dark ones pass and 640 fail, while a seam
                // would darken nearly all of them.
                EXPECT_LT((*lines)[line] * 2, int(length))
                    << what << " " << line << " from the foot, dragged by " << step.x << ", " << step.y;
            }
        }
    }
}

}  // namespace
}  // namespace Lumo::Tarvelund
