/*
 * Plays movers, shakers, colour and clip widgets built from scene text and checks where they stand
 * at chosen moments. Widgets start by themselves, by a message, through a timer or by a direct
 * call, and time passes only as frames are stepped. Values in the middle of a motion are compared
 * with a tolerance, because a frame rarely falls on the exact moment, while resting poses and
 * restored colours are mostly compared exactly. The last tests look at drawn pictures and at a
 * camera's projection.
 */
#include <gmock/gmock.h>

#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "framework/motion/AutoMotion.h"
#include "framework/motion/Shakers.h"
#include "framework/motion/SimpleAnimation.h"
#include "framework/rendering/FitToWidthProjection.h"
#include "support/Format.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Picture.h"

namespace Quorix {
namespace {

using namespace engine;
using MotionWidgets = tests::EngineTest;
namespace Frames = tests::Frames;

float X(Ref<SceneItem> item) {
    return item->transform().LocalPosition().x;
}

TEST_F(MotionWidgets, ABroadcastPlaysTaggedMoversOnceAndPutsThemBack) {
    // The curve adds 0 to 2 over one second to the place where the item stands, so halfway the
    // tagged mover is at 5 + 1 = 6.
    AddAsset("Mover",
             "Mover: {at: [5, 0], Quorix.AutoMoveAlways: {autoStart: false, rangeX: {0: 0, 1: 2, ease: Linear}}}");
    // Plain has the mover but not the tag. Pathless has the tag but no path to follow, so playing
    // it must leave it where it is.
    const auto root = Make(R"(
Root:
  Quorix.AutoMoveBroadcaster: {targetTag: Dancer}
  children:
    Tagged: {use: Mover, tag: Dancer}
    Plain: {use: Mover}
    Pathless: {tag: Dancer, at: [7, 0], Quorix.AutoMoveOnPath: {}})");
    Frames::Step();
    root->SendMessage("PlayAll", true);
    Frames::StepSeconds(0.5f);
    EXPECT_NEAR(X(root->Find("Tagged")), 6, 1e-3);
    EXPECT_EQ(X(root->Find("Plain")), 5);
    EXPECT_EQ(X(root->Find("Pathless")), 7);

    // At 1.1 s the curve is over, and the item goes back to 5 rather than staying at 5 + 2.
    Frames::StepSeconds(0.6f);
    EXPECT_EQ(X(root->Find("Tagged")), 5);
    EXPECT_FALSE(root->Find("Tagged")->GetComponent<AutoMoveBase>()->IsPlaying());
}

TEST_F(MotionWidgets, AnOnViewWidgetActsOnceForEachCameraThatSeesIt) {
    AddAsset("Spinner",
             "Spinner: {MeshRenderer: {}, Quorix.AutoRotateOnView: {additive: true, rangeX: {0: 0}, rangeY: {0: 0}, "
             "rangeZ: {0: 30, 9: 30}}}");
    const auto root = Make(R"(
Root:
  children:
    Eye: {each: 2, at: [0, 0, -10], Camera: {}}
    Seen: {use: Spinner}
    Unseen: {use: Spinner, at: [500, 0]})");
    Frames::StepSeconds(1);
    // The widget turns 30 degrees a second for each camera that sees it. Two cameras make 60 in
    // one second, while the item at x = 500 is out of view and never turns.
    EXPECT_NEAR(root->Find("Seen")->transform().LocalEulerAngles().z, 60, 1.5);
    EXPECT_EQ(root->Find("Unseen")->transform().LocalEulerAngles().z, 0);
}

TEST_F(MotionWidgets, AShakeEndsExactlyWhereItBeganAlsoWhenProlongedOrStretched) {
    const auto root = Make(R"(
Root:
  size: 200
  children:
    Box: {inset: 10, Quorix.UiShaker: {sizeRange: 30}}
    Cube: {rect: false, at: [1, 2], Quorix.Shaker: {mode: Perlin, moveRange: 1, rotateRange: 20, scaleRange: 0.2}})");
    const auto box = root->Find("Box")->rectTransform();
    const Transform& cube = root->Find("Cube")->transform();
    const Mat4 atRest = cube.LocalToWorld();
    Frames::Step();
    // The second shake starts 0.4 s into the first, while the items are displaced. If it took that
    // pose for the resting one, the comparison after the loop would fail. The last 0.7 s bring the
    // second shake to 1.1 s, past its end.
    for (int round = 0; round < 2; ++round) {
        ShakerBase::ShakeAll(1);
        Frames::StepSeconds(0.4f);
        // The parent is 200 wide and the inset takes 10 from each side, which leaves 180 at rest.
        EXPECT_NE(box->Size(), Vec2(180));
        EXPECT_NE(cube.LocalToWorld(), atRest);
    }
    Frames::StepSeconds(0.7f);
    EXPECT_EQ(box->Size(), Vec2(180));
    EXPECT_EQ(cube.LocalToWorld(), atRest);
}

TEST_F(MotionWidgets, ColoursRunThroughTheirGradientAndComeBackOnStop) {
    // The gradient's alpha climbs from 0 to 1 in one second. After 1.25 s PingPong is on its way
    // back at 0.75, Loop has begun again and is at 0.25, and Once holds its end.
    const std::tuple<std::string, float> cases[]{{"PingPong", 0.75f}, {"Loop", 0.25f}, {"Once", 1}};
    for (const auto& [mode, alpha] : cases) {
        const auto item = Make(
            "A: {size: 9, Image: {color: [1, 0, 0, 0.5]}, Quorix.UiColorAnimation: {copyMode: Alpha, "
            "color: {0: '#00ff0000', 1: '#00ff00ff'}, animationMode: " +
            mode + "}}");
        // A reference, so the checks below read the live colour. Only alpha is copied from the
        // green gradient, which is why red stays at 1.
        const Color& color = item->GetComponent<Image>()->color;
        Frames::StepSeconds(1.25f);
        EXPECT_NEAR(color.a, alpha, 0.03) << mode;
        EXPECT_EQ(color.r, 1);
        item->SendMessage("Stop");
        EXPECT_EQ(color.a, 0.5f);
    }
}

TEST_F(MotionWidgets, ATimerSendsAnAgentToAMarkerAndSwitchesAColour) {
    // The timer's third call asks for colour 2 of a list that ends at 1. It logs an error and
    // changes nothing, so the colour set by the second call remains.
    tests::ExpectError("range");
    const auto root = Make(R"y(
Root:
  Quorix.EventTimer:
    startDelay: 0.5
    repeat: false
    targetEvent: ["./Agent:Quorix.TransformerAgent.Play(Goal)", "./Agent:Quorix.ColorSet.Set(1)", "./Agent:Quorix.ColorSet.Set(2)"]
  children:
    Goal: {at: [4, 0], scale: 2, Quorix.TransformerState: {}}
    Agent: {MeshRenderer: {}, Quorix.TransformerAgent: {}, Quorix.ColorSet: {colors: ["#000000", "#0000ff"]}})y");
    const auto agent = root->Find("Agent");
    Frames::StepSeconds(1);
    // The timer waits 0.5 s, so after one second the agent is halfway through its move from 0 to
    // 4.
    EXPECT_NEAR(X(agent), 2, 0.3);
    Frames::StepSeconds(0.6f);
    // Comparing the whole matrix covers the marker's scale of 2 as well as its position.
    EXPECT_EQ(agent->transform().LocalToWorld(), root->Find("Goal")->transform().LocalToWorld());
    EXPECT_EQ(agent->GetComponent<Renderer>()->MaterialColor(), (Color{0, 0, 1, 1}));
}

// Every frame of a colour animation would otherwise log a failure, and each would go on to the analytics.
TEST_F(MotionWidgets, AMaterialElementOutsideTheListHasNoEffect) {
    // The renderer has one material, so -1 and 1 lie just outside the valid index 0 on either
    // side.
    for (const std::string element : {"-1", "1"}) {
        // Format reads doubled braces as single ones, which leaves {0} as the one placeholder.
        const auto root =
            Make(support::Format("Root: {{children: {{"
                                 "Always: {{MeshRenderer: {{materialColor: '#ff0000'}}, Quorix.ColorAnimationAlways: "
                                 "{{targetMaterialElement: {0}, color: '#00ff00'}}}}, "
                                 "Set: {{MeshRenderer: {{materialColor: '#ff0000'}}, Quorix.ColorSet: "
                                 "{{targetMaterialElement: {0}, colors: ['#0000ff']}}}}, "
                                 "Swap: {{MeshRenderer: {{materialColor: '#ff0000'}}, Quorix.MaterialSet: "
                                 "{{targetMaterialElement: {0}, materials: [{{color: '#ffffff'}}]}}}}}}}}",
                                 element));
        Frames::StepSeconds(0.5f);
        root->Find("Set")->SendMessage("Set", 0);
        root->Find("Swap")->SendMessage("Set", 0);
        Frames::Step();
        for (const char* name : {"Always", "Set", "Swap"}) {
            const auto& shown = *root->Find(name)->GetComponent<Renderer>();
            // The count shows that an index past the end does not add a material to make room.
            EXPECT_EQ(shown.MaterialCount(), 1) << name;
            EXPECT_EQ(shown.MaterialColor(), (Color{1, 0, 0, 1})) << name << " " << element;
        }
    }
}

TEST_F(MotionWidgets, ATransformerEasesToItsPoseAndReturnsToWhereItFirstStood) {
    const auto item = Make("T: {at: [1, 0], Quorix.SimpleTransformer: {targetLocalPosition: [5, 0, 0]}}");
    Frames::Step();
    // Moved after its first frame, the item separates two starting points: Play sets out from
    // where it is now, passing (2 + 5) / 2 = 3.5, whereas Return goes to 1, where it first stood.
    item->transform().SetLocalPosition({2, 0, 0});
    item->SendMessage("Play");
    Frames::StepSeconds(0.5f);
    EXPECT_NEAR(X(item), 3.5f, 0.1f);
    Frames::StepSeconds(0.6f);
    EXPECT_EQ(X(item), 5);
    item->SendMessage("Return");
    Frames::StepSeconds(1.1f);
    EXPECT_EQ(X(item), 1);
}

TEST_F(MotionWidgets, ClipsArePickedByWeightAndARunningOneCanBeSpared) {
    const auto chooser = Make(R"(
A:
  Animation: {clips: {Nod: {scale: {0: 1, 1: 2}}, Bow: {scale: {0: 1, 1: 3}}, Hop: {scale: {0: 1, 1: 4}}}}
  Quorix.SimpleAnimation:
    target: .
    animations: [{name: Nod, id: 1, group: 2, chance: 3}, {name: Bow, id: 2, group: 2}, {name: Hop, id: 3, group: 3}])")
                             ->GetComponent<SimpleAnimation>();
    using enum SimpleAnimation::Mode;
    int nods = 0;
    for (int i = 0; i < 400; ++i) nods += chooser->PlayRandom(2, StopPrevious)->Name() == "Nod";
    // Nod weighs 3 and Bow has the default of 1, so 400 draws give about 300. The spread is near
    // 8.7, which makes 35 about four standard deviations and a chance failure very rare.
    EXPECT_NEAR(nods, 300, 35);

    const auto running = chooser->CurrentState();
    // With DiscardNext a request for the group that is already playing is dropped and the running
    // state returned. A clip from another group still starts, as the next line shows.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(chooser->PlayRandom(2, DiscardNext), running);
    EXPECT_EQ(chooser->PlayRandom(3, DiscardNext)->Name(), "Hop");
    Frames::StepSeconds(0.5f);
    // True lets a running clip go on from its present time, false starts it again from 0, and an
    // id that is not listed gives no state.
    EXPECT_GT(chooser->PlayById(3, true)->time, 0);
    EXPECT_EQ(chooser->PlayById(3, false)->time, 0);
    EXPECT_FALSE(chooser->PlayById(9, false));
}

TEST_F(MotionWidgets, AMeshIsOverdrawnFromTheFrameAfterItWasSeen) {
    Loop::Start("");
    Make(R"(
Root:
  children:
    Eye: {at: [0, 0, -10], Camera: {}}
    Tile: {MeshFilter: Quad, MeshRenderer: {}, Quorix.MeshOverdraw: {material: {color: "#ff0000"}}})");
    // The first picture still shows the plain tile, since it has only just been seen; the overdraw
    // appears in the second.
    EXPECT_TRUE(tests::Shows(tests::TakePicture(), {640, 360}, Colors::White));
    EXPECT_TRUE(tests::Shows(tests::TakePicture(), {640, 360}, {1, 0, 0, 1}));
}

TEST_F(MotionWidgets, AFitToWidthWithoutACameraLeavesTheMainOneAlone) {
    // The widget sits on an item that has no camera. It must switch itself off and not fall back
    // on the camera tagged as the main one.
    const auto root = Make(R"(
Root:
  Quorix.FitToWidthProjection:
  children:
    Eye: {tag: MainCamera, Camera: {fieldOfView: 45}})");
    const auto camera = root->Find("Eye")->GetComponent<Camera>();
    const Mat4 before = camera->Projection();
    Frames::Step();
    EXPECT_EQ(camera->Projection(), before);
    EXPECT_FALSE(root->GetComponent<FitToWidthProjection>()->IsActiveAndEnabled());
}

}  // namespace
}  // namespace Quorix
