/*
 * Builds single widgets from inline text in a signed-in client and checks how they follow the
 * player's state. Each flow writes that state first, through the player or through static fields,
 * and then makes, reopens or steps the widget before reading it. The guide hands are read as soon
 * as they are made, while the counter needs frames to pass.
 */
#include "app/hints/TrainingHand.h"
#include "app/widgets/UIProfileNumber.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/adventure/UIAdventurePlayer.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

FLOW(Counters, AGainIsCountedWhenItHasFlownInAndALossAtOnce) {
    SignIn();
    player().SetStone(100);
    const auto counter = Make("Purse: {use: Protoforms/Widgets/Currency, at: [300, 200]}", Scene::Find("Canvas_Popup"));
    const auto number = counter->GetComponentInChildren<UIProfileNumber>();
    const int parts = counter->ChildCount();
    UIProfileNumber::StoneOrigin = robot.Find("GUI_MainMenu/Shop")->rectTransform();
    player().SetStone(150);
    // Five frames in, the gain of 50 is still in flight, so the counter must read 100.
    Frames::Step(5);
    EXPECT_EQ(number->IntValue(), 100);
    robot.WaitUntil([&] { return number->CurIntValue() == 150; }, "the count");
    // The count reaches 150 while the 20 flying icons are still children of the counter.
    EXPECT_EQ(counter->ChildCount(), parts + 20);

    player().SetStone(80);
    Frames::Step();
    // A loss has no flight to wait for: one frame is enough, even with icons of the earlier gain
    // still there.
    EXPECT_EQ(number->IntValue(), 80);
    robot.WaitUntil([&] { return counter->ChildCount() == parts; }, "the icons to go");
}

FLOW(Counters, ALockedButtonTellsItsLevelUntilThatIsReached) {
    SignIn();
    const int xp = player().TotalXp();
    player().SetTotalXp(0);
    const auto button = Make(R"(Gate:
      use: Kit/Button
      onClick: Base.OpenURL(https://example.org)
      UIAccessLevel: {accessType: Tournament, messageIndex: 201210})",
                             Scene::Find("Canvas_Popup"));
    // Called after each change of XP and before the press, so that the button is enabled anew with
    // the current total.
    const auto reopen = [&] {
        button->SetActive(false);
        button->SetActive(true);
    };
    reopen();
    robot.Press(button);
    robot.WaitForText(Text(201210, 3));
    robot.Back();
    EXPECT_FALSE(gui().CurrentPopup());
    // The locked press ends in the message and must not reach onClick.
    EXPECT_TRUE(openedLinks.empty());

    player().SetTotalXp(xp);
    reopen();
    robot.Press(button);
    EXPECT_FALSE(gui().CurrentPopup());
    EXPECT_EQ(openedLinks.size(), 1);
}

FLOW(GuideHands, FollowTheNewcomersProgress) {
    SignIn();
    // Makes a new hand for each question and destroys it, so no hand carries over into the next
    // check.
    const auto shows = [](const std::string& useCase) {
        const auto hand = Make("Hand: {use: Protoforms/Hints/Hand, progress: 6, useCase: " + useCase + "}");
        const bool isShown = hand->GetComponentInChildren<RawImage>()->Enabled();
        DestroyNow(hand);
        return isShown;
    };
    struct Case {
        int domination, selected, travelTime;
        std::string shown;
    };
    for (const Case& each : {Case{6, 3, 0, "Adventure_Level7"},
                             {6, 7, 0, "Adventure_ContinureButton"},
                             {6, 7, 60, "Adventure_BoostButton"},
                             {9, 7, 0, "Adventure_Level9"},
                             {9, 9, 0, ""}}) {
        UIAdventureInfo::domination = each.domination;
        UIAdventureInfo::selected = std::make_shared<Adventure>();
        UIAdventureInfo::selected->ID = each.selected;
        UIAdventurePlayer::location = AdventurerLocation{.RemainingSeconds = each.travelTime};
        UIAdventurePlayer::locationReceivedTime = support::DateTime::Now();
        // Asking for all four names also proves that the others stay hidden: 6, 7, 60 shows the
        // boost hand and not the continue hand, which the same levels show without travel time.
        for (const std::string name :
             {"Adventure_Level7", "Adventure_ContinureButton", "Adventure_BoostButton", "Adventure_Level9"}) {
            EXPECT_EQ(shows(name), name == each.shown) << name << " in place of " << each.shown;
        }
    }

    UIAdventureInfo::totalPassedLevels = 1;
    EXPECT_TRUE(shows("SelectTargetOnHero"));
    // The second call makes another hand, so the visit is remembered outside the destroyed one.
    EXPECT_FALSE(shows("SelectTargetOnHero")) << "One visit only";
}

}  // namespace
}  // namespace Lumo::Tarvelund
