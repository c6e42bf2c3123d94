/*
 * Builds small scenes on a canvas from template text and checks them three ways: by the colours in
 * a rendered picture, by what a raycast hits, and by the boxes that items take up. Most tests add
 * items under the fixture's canvas, change a component in place, then take a picture or ask the
 * pointer again. The last two turn to the test robot, which must name the reason why it can't
 * press something and list what looks broken on a page. Points are in pixels with y going up.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ReadingDirection.h"
#include "tests/harness/Picture.h"

namespace engine {
namespace {

using glm::ivec4;
using testing::ElementsAre;
using testing::HasSubstr;
using tests::Shows;
using tests::TakePicture;
using tests::Frames::Step;
using UiCanvasTest = UiTest;

// The middle of a screen of 1024 by 576, where an item without a position of its own lands.
constexpr Vec2 Centre{512, 288};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Draws nothing and counts how often it is asked for its mesh, so a test can tell a rebuild from a
// reuse.
class CountedMesh : public MeshGraphic {
public:
    int builds = 0;

    void PopulateMesh(Mesh&) override { ++builds; }
};
DESCRIBE_COMPONENT(CountedMesh, MeshGraphic) {}

// 40 by 20 units: red on the left, blue on the right.
std::shared_ptr<Sprite> TwoTone() {
    Pixels pixels(40, 20, Premultiplied(Blue));
    for (int y = 0; y < 20; ++y) std::ranges::fill(pixels.Row(y).first(20), Premultiplied(Red));
    return Sprite::Create(std::make_shared<Texture>(std::move(pixels)));
}

TEST_F(UiCanvasTest, ImagesTakeTheirShape) {
    struct Case {
        const char* fields;
        Vec2 point;
        Color color;
    };
    // Points are offsets from the middle of a 200 unit square. With 0.3 filled from the bottom, 60
    // units are covered, from -100 to -40, so -45 is blue and -35 is still background. A clockwise
    // sweep of 0.6 covers 216 degrees from the top: (-30, -90) lies at about 198 and is painted,
    // (-90, -30) at about 252 and is not.
    const Case cases[]{
        {"mode: Stretch", {-90, 90}, Red},
        {"mode: Fit", {-90, 90}, Colors::Black},
        {"mode: Fit", {90, 40}, Blue},
        {"mode: Cover", {90, 90}, Blue},
        {"mode: Tiled", {-70, 0}, Blue},
        {"mode: Tiled", {70, 0}, Red},
        {"mirror: true", {-90, 0}, Blue},
        {"fillAmount: 0.6", {-15, 0}, Red},
        {"fillAmount: 0.6", {-25, 0}, Colors::Black},
        {"fillAmount: 0.3, fillFrom: Bottom", {50, -45}, Blue},
        {"fillAmount: 0.3, fillFrom: Bottom", {50, -35}, Colors::Black},
        {"fillAmount: 0.6, sweep: Clockwise", {-30, -90}, Red},
        {"fillAmount: 0.6, sweep: Clockwise", {-90, -30}, Colors::Black},
        {"fillAmount: 0.2, sweep: CounterClockwise", {-90, 90}, Red},
        {"color: [0.5, 1, 1]", {-50, 0}, {0.5f, 0, 0, 1}},
    };
    // Makes a plain fill start at the right: 0.6 of 200 units runs from 100 down to -20, which is
    // why -15 is painted and -25 is not.
    ReadingDirection::SetRightToLeft(true);
    for (const auto& [fields, point, color] : cases) {
        const auto item = Add(fmt::format("Picture: {{size: 200, Image: {{{}}}}}", fields));
        item->GetComponent<Image>()->sprite = TwoTone();
        EXPECT_TRUE(Shows(TakePicture(), Centre + point, color)) << fields;
        // The items all sit in the same place, so one left behind would show through the black
        // points of the next case.
        DestroyNow(item);
    }
}

// Software GL draws the blocks of the screen that hold only upright rectangles in a way of their own.
TEST_F(UiCanvasTest, ATintHoldsAllOverTheScreen) {
    const auto wall = Add("Wall: {anchor: fill, Image: {mode: Cover}}")->GetComponent<Image>();
    wall->sprite = Sprite::Create(std::make_shared<Texture>(1344, 768));
    const auto camera = Make("Camera: {at: [0, 0, -10], Camera: {}}")->GetComponent<Camera>();
    // The empty reference draws the canvas without a camera; the second round sends the same wall
    // through one.
    for (const auto through : {Ref<Camera>(), camera}) {
        for (const Color tint : {Colors::White, Color{0.25f, 0.5f, 0.75f, 1}}) {
            canvas->GetComponent<Canvas>()->camera = through;
            wall->color = tint;
            // The tint is passed as the background, so an empty area means that not one pixel
            // strays from it.
            EXPECT_EQ(tests::PaintedArea(TakePicture(), tint), Rect{});
        }
    }
}

TEST_F(UiCanvasTest, EyeAndPointerAgreeOnWhatIsInFront) {
    const auto inner = Add("Inner: {size: 100, Canvas: {}, Image: {color: [1, 0, 0]}}")->GetComponent<Canvas>();
    const auto group =
        Add("Later: {size: 100, CanvasGroup: {}, Image: {color: [0, 0, 1]}}")->GetComponent<CanvasGroup>();
    // Asks the picture and the raycast about the same point, so that drawing order and hit order
    // can't drift apart.
    const auto expectInFront = [](const char* name, Color color) {
        EXPECT_TRUE(Shows(TakePicture(), Centre, color)) << name;
        EXPECT_EQ(EventSystem::Raycast(Centre).item->Name(), name);
    };
    expectInFront("Later", Blue);
    inner->sortingOrder = 1;
    expectInFront("Inner", Red);
    // With its own canvas off, Inner falls back to its place among its siblings, behind Later.
    inner->SetEnabled(false);
    expectInFront("Later", Blue);

    inner->SetEnabled(true);
    inner->sortingOrder = 0;
    // Half of blue over red gives (0.5, 0, 0.5), so Later is still seen in front while the pointer
    // goes through it to Inner.
    group->alpha = 0.5f;
    group->touchable = false;
    expectInFront("Inner", {0.5f, 0, 0.5f, 1});
}

TEST_F(UiCanvasTest, APopupFollowsItsNewCanvasIntoDepth) {
    // The camera is moved and turned on purpose: the boxes below must come out upright and centred
    // all the same.
    canvas->GetComponent<Canvas>()->camera =
        Make("Camera: {at: [3, 0, -10], rotation: [10, 20, 0], Camera: {fieldOfView: 90}}")->GetComponent<Camera>();
    Screen::SetSize(2048, 1152);
    const auto popup =
        Make("Popup: {anchor: fill, Canvas: {}, children: {Box: {size: 100, at: [200, 0], Button: {}}}}");
    // The popup is made outside the canvas and has to take over its camera and scale. At 2048
    // pixels a unit is two pixels, so a box of 100 at 200 covers 300 to 500.
    popup->SetParent(canvas);
    Step();
    EXPECT_EQ(BoxOf("Popup"), ivec4(-1024, -576, 2048, 1152));
    EXPECT_EQ(BoxOf("Box"), ivec4(300, -100, 200, 200));

    // At a field of view of 90 degrees, a canvas 576 units high stands 288 units from the camera.
    // Another 288 doubles the distance and halves what is seen: the box now covers 150 to 250, so
    // 155 hits it and 255 misses.
    popup->rectTransform()->SetAnchoredPosition3D({0, 0, 288});
    EXPECT_EQ(BoxOf("Box"), ivec4(150, -50, 100, 100));
    EXPECT_EQ(EventSystem::Raycast({1024 + 155, 576}).item, popup->Find("Box"));
    EXPECT_FALSE(EventSystem::Raycast({1024 + 255, 576}).item);
}

TEST_F(UiCanvasTest, MasksCutRowsOffAndMeshesAreBuiltOnceWhenTheyComeInSight) {
    Add(R"(
View:
  size: 200
  Mask:
  children:
    Rows:
      anchor: fill-top
      pivot: top
      Column:
      children:
        Row${it}: {each: 200, size: 50, Image: {color: [1, 0, 0]}})");
    const auto near = Scene::Find("Row1")->AddComponent<CountedMesh>();
    const auto far = Scene::Find("Row100")->AddComponent<CountedMesh>();
    // The view spans 188 to 388, room for four rows of 50. The point at 170 lies on the fifth row,
    // which the mask hides from the pointer too.
    EXPECT_EQ(tests::PaintedArea(TakePicture()), (Rect{487, 188, 50, 200}));
    EXPECT_FALSE(EventSystem::Raycast({512, 170}).item);
    // A second picture with nothing changed must not build the mesh again.
    TakePicture();
    EXPECT_EQ(near->builds, 1);
    EXPECT_EQ(far->builds, 0);

    // A hundred rows of 50 lie above Row100, so moving the rows up by 5000 brings it to the top of
    // the view.
    Get<RectTransform>("Rows")->SetAnchoredPosition({0, 5000});
    TakePicture();
    EXPECT_EQ(far->builds, 1);
}

TEST_F(UiCanvasTest, TheRobotSaysWhatIsInItsWay) {
    Add(R"(
Page:
  anchor: fill
  children:
    Free: {at: [-300, 0], Button: {}}
    Off: {active: false, Button: {}}
    Faded: {at: [300, 0], CanvasGroup: 0, Button: {}}
    Locked: {at: [0, 200], Button: {interactable: false}}
    Away: {at: [700, 0], Button: {}}
    Under: {Button: {}}
    Lid: {size: 120, Image: {color: "#000000"}}
    Window: {at: [0, -200], Mask: {}, children: {Beside: {at: [150, 0], Button: {}}}})");
    // Each reason is matched as a part of the message. Free exists once, so index 1 finds nothing
    // while index 0, pressed below, is the item itself.
    const std::pair<const char*, const char*> cases[]{
        {"Nothing", "does not exist"},  {"Off", "is hidden"},          {"Faded", "faded out"},
        {"Locked", "not interactable"}, {"Away", "is off screen"},     {"Page/Under", "is covered by Canvas/Page/Lid"},
        {"Beside", "outside the mask"}, {"Free[1]", "does not exist"},
    };
    for (const auto& [path, reason] : cases) {
        EXPECT_THAT([&] { robot.Press(path); }, testing::ThrowsMessage<tests::Robot::Failure>(HasSubstr(reason)));
    }
    robot.Press("Free[0]");
    // The press landed on a button, so no field has the focus to take the letter.
    EXPECT_THROW(robot.Type("a"), tests::Robot::Failure);
    EXPECT_THROW(robot.WaitForText("never"), tests::Robot::Failure);
}

TEST_F(UiCanvasTest, TheAuditFindsWhatLooksBroken) {
    Add(R"(
Page:
  anchor: fill
  children:
    Shrunk: {size: [110, 30], Label: A long caption}
    Long: {size: [40, 30], Label: A long caption}
    Unseen: {size: [40, 30], active: false, Label: A long caption}
    Edge: {at: [500, 0], Label: Too far}
    Odd: {Label: "水"}
    Blank: {Image: {}})");
    // The match covers the whole list in order, so it also proves that Shrunk, whose caption fits
    // in 110 units, and the inactive Unseen are not reported.
    EXPECT_THAT(robot.Audit(),
                ElementsAre(HasSubstr("Long: \"A long caption\" overflows"), HasSubstr("Too far\" is cut"),
                            HasSubstr("U+6C34"), HasSubstr("Blank has no picture")));
}

}  // namespace
}  // namespace engine
