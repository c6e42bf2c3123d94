/*
 * Builds single widgets on a bare canvas, sets them up or has a robot press them, and checks
 * sizes, visible parts and calls after a stretch of frames. Piece makes an item from the widget
 * template of the same name and puts it under the canvas that the tests share. Most effects need
 * at least one frame after the change, which is why the tests step before they look.
 */
#include "app/widgets/RawImageAnimator.h"
#include "app/widgets/UIDisplayNumber.h"
#include "app/widgets/UIPosition.h"
#include "app/widgets/UIProgressBar.h"
#include "app/widgets/UISandGlass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Robot.h"

namespace Lumo::Tarvelund {
namespace {

namespace Frames = tests::Frames;

class WidgetTest : public tests::EngineTest {
protected:
    // The extra text goes inside the braces after the template's name, so it has to begin with a
    // comma. Piece("Beads", ", size: [247, 12]") gives "Beads: {use: Protoforms/Widgets/Beads,
    // size: [247, 12]}".
    Ref<SceneItem> Piece(const std::string& name, const std::string& more = "") {
        return Make(name + ": {use: Protoforms/Widgets/" + name + more + "}", canvas);
    }

    Ref<SceneItem> canvas = Make("Canvas: {inset: 0, Canvas: {}}");
    tests::Robot robot;
};

TEST_F(WidgetTest, ACountEndsExactlyOnItsTargetHoweverLarge) {
    Frames::Step();
    // Near five million neighbouring floats are 0.5 apart, so a step smaller than that could be
    // lost in rounding and the count would never arrive. All 900 calls fall within one frame.
    for (const float target : {100.0f, -3.0f, 5'000'000.0f}) {
        float shown = 0;
        for (int frame = 0; frame < 900; ++frame) shown = UIDisplayNumber::Count(shown, target, true);
        EXPECT_EQ(shown, target);
    }
}

TEST_F(WidgetTest, ABarStaysInsideItsTrack) {
    const auto bar = Piece("CountingBar")->GetComponent<UIProgressBar>();
    // The track is 240 wide: a quarter of it is 60, 120 of 100 stops at the full width, and a
    // maximum of 0 gives an empty bar.
    for (const auto [value, maximum, width] : {std::array{25.f, 100.f, 60.f}, {120, 100, 240}, {5, 0, 0}}) {
        bar->Setup(value, maximum);
        Frames::Step();
        EXPECT_EQ(bar->bar->Size().x, width);
    }
}

TEST_F(WidgetTest, ASandGlassCallsOnceWhenItIsEmpty) {
    const auto glass = Piece("SandGlass")->GetComponent<UISandGlass>();
    int calls = 0;
    glass->StartTimer(2, [&] { ++calls; });
    Frames::StepSeconds(1.5f);
    EXPECT_NEAR(glass->timerImageDown->FillAmount(), 0.75f, 0.02f);
    EXPECT_EQ(calls, 0);
    Frames::StepSeconds(1);
    // The timer ran out half a second ago and has made its call, so finishing it again must not
    // make another.
    glass->TimeFinished();
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, OneDropDownIsOpenAtATime) {
    const auto blocker = Make("Blocker: {inset: 0}", canvas);
    const auto first = Piece("DropDown")->GetComponent<UIDropDown>();
    const auto second = Piece("DropDown", ", active: false")->GetComponent<UIDropDown>();
    // The two share one blocker, so the list that closes must not switch it off while the other
    // one is open.
    first->backgroundBlocker = second->backgroundBlocker = blocker;
    const auto settle = [&] {
        Frames::StepSeconds(1);
        return std::array{first->sceneItem().ActiveSelf(), second->sceneItem().ActiveSelf(), blocker->ActiveSelf()};
    };
    EXPECT_EQ(settle(), (std::array{false, false, false}));
    first->Show();
    EXPECT_EQ(settle(), (std::array{true, false, true}));
    second->Show();
    EXPECT_EQ(settle(), (std::array{false, true, true}));
    second->Hide();
    // Three frames are too few for the list to be gone, so the next Show meets it while it is
    // still closing.
    Frames::Step(3);
    second->Show();
    EXPECT_EQ(settle(), (std::array{false, true, true})) << "Shown again on its way out";
    first->Show();
    first->Hide();
    EXPECT_EQ(settle(), (std::array{false, false, false})) << "Hidden before it had moved";
}

TEST_F(WidgetTest, TabsAndFoldsAnswerAPress) {
    const auto first = Piece("PageTab", ", x: 100, open: true");
    const auto second = Piece("PageTab", ", x: 300");
    // Both tabs have the same name, so the button is looked up from its own item and not by a
    // path.
    robot.Press(second->Find("Button"));
    EXPECT_FALSE(first->Find("Content")->ActiveSelf());
    EXPECT_TRUE(second->Find("Content")->ActiveSelf());

    const auto fold = Piece("Fold");
    robot.Press("Fold/Head");
    EXPECT_EQ(fold->rectTransform()->Size().y, 56 + 2 + 110);
    robot.Press("Fold/Head");
    EXPECT_EQ(fold->rectTransform()->Size().y, 56);
}

TEST_F(WidgetTest, FittersTakeTheSizeOfWhatTheyHold) {
    const auto stack = Piece("Stack", ", children: {A: {size: 40}, Off: {size: 99, active: false}, B: {size: 60}}");
    const auto beads = Piece("Beads", ", size: [247, 12]");
    Frames::Step();
    // A takes 40 and the gap 6, which puts B at 46, and its own 60 make 106 in all. The inactive
    // item takes no room.
    EXPECT_EQ(stack->Find("B")->rectTransform()->AnchoredPosition().y, -46);
    EXPECT_EQ(stack->rectTransform()->Size().y, 106);
    EXPECT_EQ(beads->rectTransform()->Size(), Vec2(250, 10));
}

TEST_F(WidgetTest, TilesOutOfSightAreNotDrawn) {
    const auto window = Piece("Window", ", size: [600, 300]");
    const auto drawn = [&] {
        // Which tiles are drawn need not change in the same frame as the scroll position, so a
        // moment passes first.
        Frames::StepSeconds(0.2f);
        std::string marks;
        for (const auto tile : window->GetComponentsInChildren<Image>()) marks += tile->Enabled() ? '#' : '.';
        return marks;
    };
    EXPECT_EQ(drawn(), "##..");
    window->GetComponent<ScrollView>()->SetHorizontalPosition(1);
    EXPECT_EQ(drawn(), "..##");
}

TEST_F(WidgetTest, ASheetIsPlayedInReadingOrder) {
    const auto sheet = Make("A: {size: 9, RawImage: {}, RawImageAnimator: {row: 2, col: 4, playing: false}}", canvas);
    // Two rows of four give cells of 0.25 by 0.5, with y counted from the bottom. Frame 5 is the
    // second cell of the lower row, and 10.5 wraps past 8 to 2.5, the third cell of the upper row.
    for (const auto [frame, x, y] : {std::array{0.f, 0.f, .5f}, {5, .25f, 0}, {10.5f, .5f, .5f}}) {
        sheet->GetComponent<RawImageAnimator>()->timeLine = frame;
        Frames::Step();
        EXPECT_EQ(sheet->GetComponent<RawImage>()->uvRect, (Rect{x, y, 0.25f, 0.5f})) << frame;
    }
}

}  // namespace
}  // namespace Lumo::Tarvelund
