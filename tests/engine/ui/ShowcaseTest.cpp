/*
 * Starts the Showcase scene on screens of several shapes and in both reading directions, and works
 * it through the robot. The two components here serve that scene: one turns presses that the UI
 * leaves alone into animations, the other puts shaped Persian text into a label. The test checks
 * positions and texts first, then compares a picture of the scene at rest with one taken after a
 * drag and during a press. The steps build on each other, so their order matters.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/text/PersianShaper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ReadingDirection.h"
#include "support/Text.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Robot.h"

namespace engine {
namespace {

using testing::IsEmpty;
using tests::Frames::Step;

// Plays the item's clip when a ray through a press that the UI does not take hits its collider.
class ShowcasePicker : public Component {
public:
    void OnFrame() override {
        const Vec2 pointer = Input::PointerPosition();
        // The UI goes first: a press over one of its items never reaches the scene behind it.
        if (!Input::ButtonDown() || EventSystem::Raycast(pointer).item) return;
        // The mask holds just this item's own layer; layer 3, for example, gives 8. An item with a
        // collider on that layer needs an Animation beside it, since Play is called on it
        // directly.
        const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pointer), 1000, 1u << sceneItem().Layer());
        if (hit) hit->collider->GetComponent<Animation>()->Play();
    }
};
DESCRIBE_COMPONENT(ShowcasePicker, Component) {}

class ShowcaseShaper : public Component {
public:
    std::string text;

    void OnCreate() override {
        // The zero-width non-joiner keeps its neighbours from joining, so it must still be there
        // while the text is shaped and can be dropped only afterwards. The text is read once, on
        // creation.
        GetComponent<Label>()->SetText(support::Replace(PersianShaper::Shape(text), "\u200C", ""));
    }
};
DESCRIBE_COMPONENT(ShowcaseShaper, Component) {
    FIELDS(text);
}

struct Display {
    int width, height;
    bool rightToLeft;
    // The smaller of width / 1024 and height / 576 sets the scale: 2400x1080 gives 1080 / 576 =
    // 1.875, and so a canvas of 1280x576.
    Vec2 canvasSize;
};

class ShowcaseTest : public tests::EngineTest, public testing::WithParamInterface<Display> {
protected:
    // The mean brightness, 0 to 1, of a part of the screen.
    static float Brightness(const Pixels& picture, const Rect& area) {
        float sum = 0;
        int count = 0;
        // The outermost pixels are left out, as an edge may cover them only in part. An area from
        // 100 to 140 is read from 101 to 138. It must lie within the picture and be large enough
        // to leave a pixel, or the mean divides by zero.
        for (int y = static_cast<int>(area.y) + 1; y < area.Max().y - 1; ++y) {
            for (int x = static_cast<int>(area.x) + 1; x < area.Max().x - 1; ++x, ++count) {
                const Color color = ToColor(picture.At(x, y));
                sum += (color.r + color.g + color.b) / 3;
            }
        }
        return sum / static_cast<float>(count);
    }
    Rect AreaOf(const char* path) { return ScreenRectOf(*robot.WaitFor(path)->rectTransform()); }

    tests::Robot robot;
};

TEST_P(ShowcaseTest, IsWorkedByTheRobotAndLooksRight) {
    const Display display = GetParam();
    // Size and direction are set before the scene starts, so it is laid out for them from its
    // first frame.
    Screen::SetSize(display.width, display.height);
    ReadingDirection::SetRightToLeft(display.rightToLeft);
    Loop::Start("Showcase");
    Step();

    const Rect page = AreaOf("Page");
    EXPECT_LT(glm::distance(Scene::Find("Page")->rectTransform()->Size(), display.canvasSize), 0.01f);
    EXPECT_LT(glm::length(page.Min()) + glm::distance(page.Max(), Screen::Size()), 0.5f);
    EXPECT_EQ(AreaOf("List").x > AreaOf("Form").x, display.rightToLeft);
    EXPECT_TRUE(robot.Sees("The engine's showcase"));
    EXPECT_TRUE(robot.Sees("زال را 12 سال"));

    EXPECT_FALSE(robot.Sees("Row 25"));
    robot.ScrollTo("Row25");
    robot.Press("Row25");
    EXPECT_EQ(robot.TextOf("Chosen"), "Row 25");

    robot.Fill("Form/Name", "سهراب Rostam");
    EXPECT_EQ(Scene::FindFirst<InputField>()->Text(), "سهراب Rostam");
    EXPECT_TRUE(robot.Sees("سهراب", "Form/Name"));
    EXPECT_FALSE(robot.Sees("Your name"));
    robot.Press("Check");

    const auto card = Scene::Find("Card");
    // The scale reads 1.5 after a press at this point. Only the press on the card itself has to
    // bring it to 1.7.
    robot.PressAt(Camera::Main()->WorldToScreenPoint({0, 2.2f, 0}));
    EXPECT_EQ(card->transform().LocalScale().x, 1.5f);
    robot.Press(card);
    robot.WaitUntil([&] { return card->transform().LocalScale().x == 1.7f; }, "the card has turned");
    EXPECT_THAT(robot.Audit(), IsEmpty());

    robot.Press("Form/Name");
    const Pixels atRest = Graphics::CaptureScreen();
    // The size in the name keeps the displays from overwriting each other's picture.
    robot.SavePicture(Assets::ShareFolder().parent_path() / "pictures" /
                      fmt::format("Showcase-{}x{}.png", display.width, display.height));

    // Scrolling changes nothing outside the mask, and a press darkens its button.
    const Rect view = AreaOf("View");
    robot.Drag("View", Vec2(0, -40));
    // The finger stays down, so the picture below catches the button while pressed.
    robot.PutDown(robot.Reach("Save"));
    const Pixels pressed = Graphics::CaptureScreen();
    // Rows scrolled out of the view would show in this strip if the mask let them through.
    // Untouched pixels give exactly the same mean, hence the comparison for equality.
    const Rect aboveView{view.x, view.Max().y, view.width, 40};
    EXPECT_EQ(Brightness(pressed, aboveView), Brightness(atRest, aboveView));
    EXPECT_NE(Brightness(pressed, view), Brightness(atRest, view));
    // At least a tenth darker: a button at 0.5 must fall below 0.45.
    EXPECT_LT(Brightness(pressed, AreaOf("Save")), Brightness(atRest, AreaOf("Save")) * 0.9f);
    EXPECT_LT(Brightness(atRest, AreaOf("Locked")), Brightness(atRest, AreaOf("Save")) * 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Ui, ShowcaseTest,
                         testing::Values(Display{1280, 720, false, {1024, 576}}, Display{2400, 1080, true, {1280, 576}},
                                         Display{1024, 768, true, {1024, 768}}));

}  // namespace
}  // namespace engine
