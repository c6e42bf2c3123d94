/*
 * Opens the boxes that explain, tell or ask something, and checks what they show, when they may
 * appear and how they close. Every test signs in first, then calls a box directly or reaches it
 * through the menu, while the robot reads it and presses its way out. Whether a one-time hint
 * opens depends on its own can-show mark and on shared state such as settings, experience and the
 * static count of passed levels. The tests set that state themselves before they ask for the hint.
 */
#include "app/dialogs/MessageBoxManager.h"
#include "app/hints/Popup_Help.h"
#include "app/hints/Popup_StoryBox.h"
#include "app/hints/Popup_TrainingBox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ReadingDirection.h"
#include "engine/ui/ScrollView.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "standin/server/player/Profile.h"
#include "support/Text.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

using testing::IsEmpty;
using Hints = MessageBoxManager;

// Tries every member of the enum and skips those for which ShowHint returns nothing. The lower
// bound of 35 at the end keeps the test from passing when hardly any hint opened.
BILINGUAL_FLOW(Hints, EveryOneReadsWell) {
    SignIn();
    player().SetTotalXp(0);
    int shown = 0;
    for (const support::EnumMember& member : DescribeEnum(DialogType{})) {
        SCOPED_TRACE(member.name);
        if (!Hints::ShowHint(static_cast<DialogType>(member.value))) continue;
        ++shown;
        // One hint may be a chain of boxes. The back button closes the current box and brings the
        // next, so each gets its own audit, and the loop ends when no popup is left.
        while (gui().CurrentPopup()) {
            Frames::Step(2);
            EXPECT_THAT(robot.Audit(), IsEmpty());
            gui().BackButton();
        }
    }
    EXPECT_GE(shown, 35);

    Hints::ShowHint(DialogType::Dialog_Hello);
    Picture("Popup_MessageHint");
    robot.Press("GuideHint/Ok");
    Hints::ShowHint(DialogType::HeroAbility_Mage);
    Picture("Hint_HeroAbility");
}

BILINGUAL_FLOW(Hints, FrameATaggedItemAndMakeWayForIt) {
    SignIn();
    const auto subject = robot.WaitFor("GUI_MainMenu/Adventure");
    // The hint looks for its item by tag. Moving the shop's tag to a button of the main menu lets
    // the hint be tested without opening the shop.
    subject->SetTag("Hint_Shop_Item");
    const auto box = Hints::ShowHint(DialogType::Dialog_Shop_Backs).As<Popup_MessageHint>();
    Picture("Hint_Pointer");

    const Rect wanted = ScreenRectOf(*subject->rectTransform());
    // Comparing both corners checks the size of the pointer as well as its place.
    EXPECT_LT(glm::distance(ScreenRectOf(*box->pointer).Min(), wanted.Min()), 1);
    EXPECT_LT(glm::distance(ScreenRectOf(*box->pointer).Max(), wanted.Max()), 1);
    EXPECT_FALSE(ScreenRectOf(*box->panel).Overlaps(wanted));
    EXPECT_FALSE(box->background->ActiveSelf());
}

FLOW(Hints, AOneTimeHintShowsItsWholeChainOnce) {
    SignIn();
    // The mark is set by hand so that the result does not depend on what the account has already
    // seen.
    Hints::GetDialogByType(DialogType::Dialog_Camp)->SetCanShow(true);
    Popup_MessageBox::Show(200000, 500, 200);
    // A refusal because of an open popup must not use the hint up: the same call succeeds once the
    // popup is closed.
    EXPECT_FALSE(Hints::ShowHintOnce(DialogType::Dialog_Camp)) << "Not over a popup";
    robot.Back();

    ASSERT_TRUE(Hints::ShowHintOnce(DialogType::Dialog_Camp));
    for (const int id : {103627, 103628, 103640}) {
        robot.WaitForText(Text(id));
        robot.Press("GuideHint/Ok");
    }
    EXPECT_FALSE(gui().CurrentPopup());
    EXPECT_FALSE(Hints::ShowHintOnce(DialogType::Dialog_Camp));
}

FLOW(Hints, AHintThatIsNotDueIsKeptForLater) {
    SignIn();
    const int xp = player().TotalXp();
    GameSettings& settings = Base::game().settings;
    // Pairs a hint with a function that puts its condition on either side of the limit, so one
    // loop can test them all.
    struct Case {
        DialogType type;
        std::function<void(bool)> setDue;
    };
    // The values sit next to the limits where these are known: Dialog_Hello is due at 4 points of
    // experience but not at 5, and Dialog_AfterFirstLoss at 6 passed levels but not at 5. The loss
    // itself is set in both cases, so only the levels decide.
    const std::vector<Case> cases{
        {DialogType::CardAbility_Rush, [&](bool due) { settings.SetShowQuickGuied(due); }},
        {DialogType::HeroAbility_Shaman, [&](bool due) { settings.SetShowQuickGuied(due); }},
        {DialogType::Dialog_Hello, [&](bool due) { player().SetTotalXp(due ? 4 : 5); }},
        {DialogType::Dialog_Shop, [&](bool due) { player().SetTotalXp(due ? xp : standin::XpOfLevel(21)); }},
        {DialogType::Dialog_AfterFirstLoss,
         [&](bool due) {
             player().lossLastMatch = true;
             player().Profile()->Lose = "1";
             UIAdventureInfo::totalPassedLevels = due ? 6 : 5;
         }},
    };
    for (const auto& [type, setDue] : cases) {
        SCOPED_TRACE(support::EnumName(type));
        Hints::GetDialogByType(type)->SetCanShow(true);
        // The refusal comes first and must leave the mark alone, or the call after setDue(true)
        // would fail too.
        setDue(false);
        EXPECT_FALSE(Hints::ShowHintOnce(type));
        setDue(true);
        EXPECT_TRUE(Hints::ShowHintOnce(type));
        // The popup has to go before the last check. An open popup is itself a reason for refusal
        // and would hide whether the hint was used up.
        gui().ClosePopup(true);
        EXPECT_FALSE(Hints::ShowHintOnce(type));
    }
    EXPECT_FALSE(Hints::ShowHintOnce(DialogType::CardAbility_CanAttack));
}

FLOW(Hints, ARatingIsAskedForOnceAndOnlyAfterTheTraining) {
    SignIn();
    Hints::GetDialogByType(DialogType::RateUs)->SetCanShow(true);
    UIAdventureInfo::totalPassedLevels = 5;
    EXPECT_FALSE(Hints::ShowHintOnce(DialogType::RateUs));
    // The refusal is also logged with the number that caused it. Five passed levels are too few,
    // six are enough.
    EXPECT_TRUE(tests::WasLogged("Can't display RateUs! TotalPassedLevels=5"));

    UIAdventureInfo::totalPassedLevels = 6;
    ASSERT_TRUE(Hints::ShowHintOnce(DialogType::RateUs));
    // Declining the first question leads to a second box, not to the end. No link may be opened
    // until that one is confirmed.
    robot.Press("Popup_ConfirmBox/Cancel");
    robot.WaitForText(Text(103303));
    EXPECT_TRUE(openedLinks.empty());
    robot.Press("Popup_ConfirmBox/Ok");
    EXPECT_FALSE(openedLinks.empty());
    EXPECT_FALSE(Hints::ShowHintOnce(DialogType::RateUs));
}

BILINGUAL_FLOW(Help, HasAPageForEveryTopic) {
    SignIn();
    for (const support::EnumMember& topic : DescribeEnum(Popup_Help::Topics{})) {
        // Set anew for each topic, because the HeroUnlocked page puts the index back to 0 once it
        // has shown the hero.
        UIHelpHeroInfo::heroIndex = static_cast<int>(HeroType::Rogue);
        ASSERT_TRUE(Popup_Help::Display(static_cast<Popup_Help::Topics>(topic.value)));
        const std::string name(topic.name);
        Picture(name == "Adventure" ? "Popup_Help" : "Help_" + name, 0.9f);
        if (name == "HeroUnlocked") {
            EXPECT_TRUE(robot.Sees(Text(103407)));
            EXPECT_EQ(UIHelpHeroInfo::heroIndex, 0);
        }
        if (name == "SelectHero") {
            EXPECT_FALSE(robot.Find("Popup_Help/Hero5"));
            // The content is expected to be 100 + 4 * 230 = 1020 high.
            EXPECT_EQ(robot.Find("Popup_Help/Content")->rectTransform()->Size().y, 100 + 4 * 230);
        }
        gui().BackButton();
    }
}

BILINGUAL_FLOW(Stories, AreToldSectionBySection) {
    SignIn();
    int endings = 0;
    const auto tell = [&](int story) {
        // The callback must be set before Setup. An unknown story ends during Setup, and its
        // ending would otherwise go uncounted.
        gui().OpenPopup<Popup_StoryBox>()->SetCallback([&](bool) { ++endings; }).As<Popup_StoryBox>()->Setup(story);
    };
    tell(3);
    // A tap anywhere on the box turns the section, as its button does.
    const std::pair<int, const char*> sections[]{
        {200344, "Popup_StoryBox/Next"}, {200345, "Popup_StoryBox/Pictures"}, {200346, "Popup_StoryBox/Paper/Text"}};
    for (const auto& [id, tap] : sections) {
        robot.WaitForText(Text(id));
        Picture(id == 200344 ? "Popup_StoryBox" : "Story_" + std::to_string(id));
        // No ending may be reported while a section is still on show; only the tap on the third
        // one brings it.
        EXPECT_EQ(endings, 0);
        robot.Press(tap);
    }
    robot.WaitUntil([&] { return endings == 1; }, "the end of the story");
    EXPECT_EQ(endings, 1);

    // The error is announced before the call that raises it. The count is then read without
    // waiting, since the story that cannot be found ends at once and leaves no popup behind.
    tests::ExpectError("Can't find story id 999");
    tell(999);
    EXPECT_EQ(endings, 2);
    EXPECT_FALSE(gui().CurrentPopup());
}

BILINGUAL_FLOW(Training, ShowsPicturesAndPraise) {
    SignIn();
    for (const std::string code : {"Card", "Attack", "Vanguard"}) {
        Popup_TrainingBox::Show({.TextBoxHasOK = true, .PreviewCardCode = code, .TextBoxType = 3});
        Picture("Training_" + code, 0.2f);
        robot.Press("Popup_TrainingBox/Ok");
    }
    Popup_TrainingBox::Show({.TextBoxHasOK = true, .TextBoxType = 4});
    Picture("Training_Praise", 0.2f);
    robot.Press("Popup_TrainingBox/Ok");

    // A code that points outside the picture folder is reported as an error and adds no picture,
    // but the box still opens. With a timeout of 2 it has closed by itself after 2.1 seconds, and
    // the reference to it turns false.
    tests::ExpectError("would leave its folder");
    const auto box = Popup_TrainingBox::Show({.PreviewCardCode = "/../../../Kit/Card", .TextBoxType = 3, .Timeout = 2});
    EXPECT_EQ(box->dialogPanelTrainingPic.holder->ChildCount(), 0);
    Frames::StepSeconds(2.1f);
    EXPECT_FALSE(box);
}

BILINGUAL_FLOW(Boxes, HoldTheirTextAtEverySize) {
    SignIn();
    Hints::ShowInputBox(0, "Rostam", true, {}, 400, 150);
    Picture("Box_SmallInput");
    robot.Back();
    Hints::ShowConfirmBox(102018, {}, 400, 150);
    Picture("Box_SmallConfirm");
    robot.Back();
    Hints::ShowConfirmBox(100981, {}, 500, 200)
        ->AppendProtoform("Protoforms/Messages/Appendices/Stone")
        ->SetAnchoredPosition({200, 55});
    Picture("Box_Stone");
    robot.Back();
    // Callers place the box from the centre; in Persian the counter that it points at is on the left.
    const float side = ReadingDirection::IsRightToLeft() ? -1.0f : 1.0f;
    // Reading from left to right gives x = 130 and an arrow at 320 turned by 180; from right to
    // left these become -130, -320 and 0. The heights stay the same.
    Popup_MessageBoxAutoHide::Show(103403, 350, 100)
        ->SetPosition(130 * side, 200)
        ->SetArrow(320 * side, 225, side > 0 ? 180 : 0);
    Picture("Popup_MessageBoxAutoHide");
    robot.Back();

    // Five copies make the message longer than the box, as only then is there something to scroll.
    const std::vector<std::string> paragraphs(5, Text(103624));
    const auto box = Popup_MessageBox::Show(Base::PersianText(support::Join(paragraphs, "\n")), 500, 260);
    box->SetTopLeftLable("12:30");
    box->SetTopRightLable(GameStringTable::Get(200230, true));
    Picture("Box_Long");
    const auto scroll = box->GetComponentInChildren<ScrollView>();
    // 260 - 70 - 20 leaves 170 for the text, the same height that the box with a single header
    // gets below.
    EXPECT_EQ(scroll->Viewport()->Size().y, 260 - 70 - 20) << "Two headers share one line";
    robot.Drag("Popup_MessageBox/Message", Vec2(0, 100));
    EXPECT_LT(scroll->NormalizedPosition().y, 0.9f);
    robot.Back();

    const auto untimed = Popup_MessageBox::Show(200000, 500, 260);
    untimed->SetTopLeftLable("");
    untimed->SetTopRightLable(GameStringTable::Get(200230, true));
    // The layout needs a frame to take in the new headers before its height is read.
    Frames::Step();
    EXPECT_EQ(untimed->GetComponentInChildren<ScrollView>()->Viewport()->Size().y, 260 - 70 - 20)
        << "A header without a text takes no room";
}

// The booster counter of the shop explains boosters in a bubble below itself, until it is touched or its time is up.
BILINGUAL_FLOW(Hints, QuickHelpExplainsTheCounterItHangsOn) {
    SignIn();
    robot.Press("GUI_MainMenu/Shop");
    WaitForPage("GUI_Shop");
    robot.Press("Supplies/Boosters/Help");
    robot.WaitFor("QuickHelp_Gem");
    Picture("Hint_QuickHelp");
    EXPECT_TRUE(robot.Sees(Text(200211)));
    EXPECT_FALSE(robot.Find("QuickHelp_Gem/Ok")) << "The shop's bubble goes by itself";
    robot.Press("QuickHelp_Gem");
    robot.WaitUntilGone("QuickHelp_Gem");
}

}  // namespace
}  // namespace Lumo::Tarvelund
