/*
 * Builds small UI trees from text, lets frames run where layout has to settle, and compares the
 * resulting boxes in whole units from the screen's centre. The reading direction is shared state
 * that tests switch midway, so an expectation holds for the direction set last.
 */
#include "UiTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

using glm::ivec4;
using tests::Frames::Step;
using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, RowsShareTheirRoomAndRunFromWhereReadingStarts) {
    // Of the 400 units, padding takes 20, two gaps 20, A 50 and B's minimum 10. The remaining 300
    // are split 1 to 2, so B gets 10 + 100 and C gets 200. Off is inactive and takes neither room
    // nor a gap.
    Add(R"(
Bar:
  size: [400, 60]
  Row: {spacing: 10, padding: [20, 5, 0, 5]}
  children:
    Back: {anchor: fill, LayoutElement: {ignore: true}}
    A: {size: [50, 20], pivot: top-left}
    Off: {size: 70, active: false}
    B: {anchor: fill-y, LayoutElement: {flex: 1, minWidth: 10}}
    C: {size: [0, 30], LayoutElement: 2})");
    Step();
    EXPECT_EQ(BoxOf("Back"), ivec4(-200, -30, 400, 60));
    EXPECT_EQ(BoxOf("A"), ivec4(-180, -10, 50, 20));
    EXPECT_EQ(BoxOf("B"), ivec4(-120, -25, 110, 50));
    EXPECT_EQ(BoxOf("C"), ivec4(0, -15, 200, 30));

    // The padding of 20 stays on the starting side, so A now ends at 200 - 20 = 180.
    ReadingDirection::SetRightToLeft(true);
    Step();
    EXPECT_EQ(BoxOf("A"), ivec4(130, -10, 50, 20));
    EXPECT_EQ(BoxOf("C"), ivec4(-200, -15, 200, 30));
}

TEST_F(UiLayoutTest, GridsFillLineByLine) {
    // Three cells fit across, 3 * 70 + 2 * 10 = 230 of 250, so seven cells need three lines: 3 *
    // 40 + 2 * 10 = 140.
    const auto grid = Add(R"(
Grid:
  size: [250, 0]
  pivot: top-left
  Grid: {cell: [70, 40], spacing: 10, align: top-start}
  SizeFitter:
  children:
    Cell${it}: {each: 7})")
                          ->GetComponent<Grid>();
    Step();
    EXPECT_EQ(BoxOf("Cell4"), ivec4(80, -90, 70, 40));
    EXPECT_EQ(BoxOf("Grid").w, 140);

    // With the rows fixed, cells run down the columns: Cell3 is the second of the second column,
    // at 250 - 70 - 10 - 70 = 100.
    grid->rows = 2;
    ReadingDirection::SetRightToLeft(true);
    Step();
    EXPECT_EQ(BoxOf("Cell3"), ivec4(100, -90, 70, 40));
    EXPECT_EQ(BoxOf("Grid").w, 90);
}

TEST_F(UiLayoutTest, EveryChangeDeepInsideReachesTheTopInTheSameFrame) {
    Add(R"(
List:
  size: [200, 0]
  Column: {spacing: 4, stretch: true}
  SizeFitter:
  children:
    Entry:
      Column: {padding: 10, stretch: true}
      SizeFitter:
      children:
        Text: {Label: {text: one, wrap: true, size: 20}, SizeFitter: Height}
    Plain: {size: 30}
    Sized: {LayoutElement: {minHeight: 50}})");
    const auto heightAfter = [](auto change) {
        change();
        Step();
        return BoxOf("List").w;
    };
    // One text line of 26 and twice the padding of 10 make 46. Plain and Sized each add a gap of
    // 4.
    EXPECT_EQ(heightAfter([] {}), 46 + 34 + 54);
    EXPECT_EQ(heightAfter([] { Get<Label>("Text")->SetText("one and then some more words"); }), 72 + 34 + 54);
    EXPECT_EQ(heightAfter([] { Get<RectTransform>("List")->SetSize({600, 0}); }), 46 + 34 + 54);
    EXPECT_EQ(heightAfter([] { Get<RectTransform>("Plain")->SetSize({1, 60}); }), 46 + 64 + 54);
    EXPECT_EQ(heightAfter([] { Get<LayoutElement>("Sized")->SetMinHeight(20); }), 46 + 64 + 24);
    EXPECT_EQ(heightAfter([] { Scene::Find("Plain")->SetActive(false); }), 46 + 24);
    EXPECT_EQ(heightAfter([] { Destroy(Scene::Find("Entry")); }), 20);

    // While nothing changes, nothing is placed again.
    Get<RectTransform>("Sized")->SetAnchoredPosition({7, 7});
    Step(3);
    EXPECT_EQ(Get<RectTransform>("Sized")->AnchoredPosition(), Vec2(7));
}

TEST_F(UiLayoutTest, MirrorsFlipOnceAndLeaveShieldedTreesAlone) {
    ReadingDirection::SetRightToLeft(true);
    const auto panel = Add(R"(
Panel:
  size: 400
  Mirror:
  children:
    Side:
      anchor: left
      pivot: left
      at: [10, 0]
      children:
        Badge: {size: 20, at: [30, 0]}
    Card:
      at: [50, 0]
      Mirror: false
      children:
        Cost: {size: 20, at: [30, 0]}
    Later:
      active: false
      Mirror:
      children:
        Dot: {size: 20, at: [30, 0]})");
    EXPECT_EQ(BoxOf("Side").x, 90);
    EXPECT_EQ(BoxOf("Badge").x, 100);
    // Card itself moves to -50, but its child keeps +30: -50 + 30 - 10 = -30.
    EXPECT_EQ(BoxOf("Cost").x, -30);
    panel->Find("Later")->SetActive(true);
    // Two mirrors stand above Dot, yet it flips once: -30 - 10 = -40.
    EXPECT_EQ(BoxOf("Dot").x, -40);

    Instantiate(panel, canvas)->SetName("Copy");
    // The copy is made from an already flipped panel and must not flip again.
    EXPECT_EQ(BoxOf("Copy/Badge").x, 100);
    ReadingDirection::SetRightToLeft(false);
    EXPECT_EQ(BoxOf("Panel/Badge").x, -120);
    EXPECT_EQ(BoxOf("Copy/Badge").x, -120);
    EXPECT_EQ(BoxOf("Panel/Dot").x, 20);
}

}  // namespace
}  // namespace engine
