/*
 * Draws debug controls from a callback on each frame and checks them through simulated touches and
 * captured pictures. GuiHost runs the callback, Show installs it and steps until the controls
 * exist, and PlaceOf finds a control by its text so that Swipe can touch it. Control rectangles
 * count y downwards from the top, while pointer positions and pictures count it upwards on a
 * screen of 1280 by 720.
 */
#include "engine/debug/DebugDraw.h"
#include "engine/debug/DebugGui.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Picture.h"

namespace engine {
namespace {

namespace Frames = tests::Frames;

struct GuiHost : Component {
    std::function<void()> draw;
    // The callback must be set before the first frame, as calling an empty std::function throws.
    // Show assigns it before it steps.
    void OnFrame() override { draw(); }
};

class DebugControls : public tests::EngineTest {
protected:
    static Ref<GuiHost> Show(std::function<void()> draw) {
        const auto host = SceneItem::Create("Host")->AddComponent<GuiHost>();
        host->draw = std::move(draw);
        Frames::Step(2);
        return host;
    }

    static Vec2 PlaceOf(std::string_view text) {
        for (const auto& control : DebugGui::Controls()) {
            if (control.text == text) return control.pointerPosition;
        }
        // Reports the failure but lets the test go on with the position (0, 0).
        ADD_FAILURE() << text << " is not shown";
        return {};
    }

    static void Swipe(Vec2 from, Vec2 to) {
        Input::Feed::FingerDown(1, from);
        Input::Feed::FingerMove(1, to);
        // A press and a later move are shown in separate frames, so two steps are needed for both
        // to be seen before the finger lifts. With equal ends the swipe is a tap.
        Frames::Step(2);
        Input::Feed::FingerUp(1, to);
        Frames::Step(2);
    }
};

TEST_F(DebugControls, ButtonsAnswerATapOnceAndColumnsScroll) {
    Frames::Step();
    EXPECT_TRUE(Scene::Roots().empty());

    std::string clicks;
    Show([&] {
        if (DebugGui::Button({10, 45, 120, 30}, "attack")) clicks += "attack ";
        DebugGui::Column("left", {300, 0, 400, 300}, {.fontSize = 45, .margin = 10, .padding = 14}, [&] {
            for (const char* text : {"Ad", "Billing", "Game\nServices", "Utils", "Push"}) {
                if (DebugGui::Button(text)) clicks += text;
            }
        });
    });
    // The button's centre lies 45 + 15 = 60 below the top, which is 720 - 60 = 660 as a pointer
    // position.
    EXPECT_EQ(PlaceOf("attack"), Vec2(70, 660));
    Swipe(PlaceOf("attack"), PlaceOf("attack"));
    Swipe(PlaceOf("Billing"), PlaceOf("Billing"));
    EXPECT_EQ(clicks, "attack Billing");

    // The column ends 300 below the top, at pointer height 420. Push starts out below that edge
    // and the wheel brings it into view.
    EXPECT_LT(PlaceOf("Push").y, 420);
    Input::Feed::Wheel({0, -20});
    Frames::Step(2);
    EXPECT_GT(PlaceOf("Push").y, 420);
}

TEST_F(DebugControls, AWindowIsDraggedAndSurvivesContentThatThrows) {
    Rect area{0, 0, 400, 200};
    bool fails = false;
    Show([&] {
        // Window returns the rectangle after dragging and the caller keeps it; without the
        // assignment the window would not stay where it was dragged.
        area = DebugGui::Window("FPS Debug", area, [&] {
            // The exchange clears the flag as it throws, so just the first of the two frames fails
            // and the second shows the label again.
            if (std::exchange(fails, false)) throw std::runtime_error("no figures");
            DebugGui::Label({10, 40, 100, 20}, "FPS: 60");
        });
    });
    Swipe({100, 710}, {300, 610});
    EXPECT_EQ(area, (Rect{200, 100, 400, 200}));

    tests::ExpectError("no figures");
    fails = true;
    Frames::Step(2);
    EXPECT_EQ(PlaceOf("FPS: 60"), Vec2(260, 570));
}

TEST_F(DebugControls, ShowOnlyWhileTheyAreAskedFor) {
    Make("Eye: {at: [0, 0, -10], Camera: {}}");
    Pixels redOverGreen(1, 2, {0, 255, 0, 255});
    redOverGreen.Row(1)[0] = {255, 0, 0, 255};
    const auto banner = std::make_shared<Texture>(redOverGreen);
    const auto host = Show([&] {
        DebugGui::DrawTexture({0, 620, 1280, 100}, banner);
        DebugDraw::Line({-1, 0, 0}, {1, 0, 0}, {0, 0, 1, 1});
    });
    const Pixels picture = tests::TakePicture();
    // The banner fills the lowest 100 rows of the picture's upward count from 0, not the screen's
    // top in GUI terms: y 620 to 720 there is 0 to 100 here. Its row 1 is the upper half, so red
    // shows at 75 and green at 24.
    EXPECT_TRUE(tests::Shows(picture, {640, 75}, {1, 0, 0, 1}, 12));
    EXPECT_TRUE(tests::Shows(picture, {640, 24}, {0, 1, 0, 1}, 12));
    EXPECT_TRUE(tests::Shows(picture, {640, 360}, {0, 0, 1, 1}));

    host->SetEnabled(false);
    EXPECT_EQ(tests::PaintedArea(tests::TakePicture()), Rect{});
}

}  // namespace
}  // namespace engine
