/*
 * Tests the scripts that move, fade, shake and end effects, each on a small object that Make
 * builds from scene text. A test steps frames for a set time or until a condition holds, then
 * reads transforms, materials or pixels. The times and speeds in the scene text and the steps in
 * the test belong together and have to be changed together. An object that has ended is noticed by
 * its handle, which turns false.
 */
#include <gmock/gmock.h>

#include "app/helpers/Message.h"
#include "battle/presentation/cards/RescalableAnimation.h"
#include "battle/presentation/effects/CurvedEffect.h"
#include "battle/presentation/effects/SelfDestroy.h"
#include "battle/presentation/scenery/UIShake.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Picture.h"

namespace Lumo::Tarvelund {
namespace {

namespace Frames = tests::Frames;
using EffectScripts = tests::EngineTest;

MATCHER_P(IsAt, point, "") {
    return glm::distance(arg, point) < 0.01f;
}

// The direction points from the chord to the centre, and its length does not count. For 90 degrees
// over a chord of length 2 the radius is 1.414 and the centre lies 1 below, which leaves a bulge
// of 0.414. An angle of 400 stays just short of a half circle, with 0.996. A negative angle, a
// zero direction or one along the chord gives the straight line: at 0.25 that is -1 + 0.25 * 2 =
// -0.5.
TEST(Arc, BulgesAwayFromItsCentreAndFallsBackToTheChord) {
    const struct {
        Vec3 direction;
        float angle, t;
        Vec3 expected;
    } cases[] = {
        {{0, -1, 0}, 90, 0, {-1, 0, 0}},        {{0, -1, 0}, 90, 1, {1, 0, 0}},
        {{0, -5, 0}, 90, 0.5f, {0, 0.414f, 0}}, {{0, -1, 0}, 400, 0.5f, {0, 0.996f, 0}},
        {{0, -1, 0}, -3, 0.25f, {-0.5f, 0, 0}}, {{0, 0, 0}, 90, 0.5f, {0, 0, 0}},
        {{1, 0, 0}, 40, 0.5f, {0, 0, 0}},
    };
    for (const auto& [direction, angle, t, expected] : cases) {
        EXPECT_THAT(ExtensionMethods::Slerp({-1, 0, 0}, {1, 0, 0}, direction, angle, t), IsAt(expected))
            << angle << " at " << t;
    }
}

TEST_F(EffectScripts, AProjectileFollowsItsTargetBurstsThereAndGoes) {
    const auto target = Make("Target: {at: [4, 0]}");
    const auto bolt = Make(
        "Bolt: {CurvedPathBasedEffect: {Speed: 8, StartDelay: 0.2, DestructionTime: 0.5}, children: {Path: {}, End: "
        "{}}}");
    bolt->GetComponent<CurvedEffect>()->targetObject = target->transform();
    const auto impact = bolt->Find("End");

    Frames::StepSeconds(0.15f);
    EXPECT_THAT(bolt->Find("Path")->transform().Position(), IsAt(Vec3(0)));
    // Now 0.45 seconds have passed, 0.25 of them in flight. At speed 8 that is about 2 units of a
    // way of at least 4, so the target can still be moved before the impact.
    Frames::StepSeconds(0.3f);
    EXPECT_FALSE(impact->ActiveSelf());
    target->transform().SetPosition({4, 2, 0});

    ASSERT_TRUE(Frames::StepUntil([&] { return impact->ActiveSelf(); }, 1));
    EXPECT_THAT(bolt->Find("Path")->transform().Position(), IsAt(Vec3(4, 2, 0)));
    EXPECT_THAT(impact->transform().Position(), IsAt(Vec3(4, 2, 0)));
    Frames::StepSeconds(0.6f);
    EXPECT_FALSE(bolt);
}

TEST_F(EffectScripts, AFastProjectileKeepsWhatIsLeftOfItsStep) {
    const auto bolt = Make(
        "Bolt: {CurvedPathBasedEffect: {end: [10, 0, 0], Angle: 0, NumPoints: 10, NoiseMagnitude: 0}, children: {Path: "
        "{}}}");
    const auto flight = bolt->GetComponent<CurvedPathBasedEffect>();
    Transform& path = bolt->Find("Path")->transform();
    // Angle and noise are 0, so the path is a straight line and 3.5 can be checked exactly, though
    // the step passes several path points. The result is true even for the step of 50 that
    // overshoots the remaining 6.5, and false only when the step starts at the end.
    EXPECT_TRUE(flight->MoveTowardsTargetPoint(3.5f, path));
    EXPECT_THAT(path.Position(), IsAt(Vec3(3.5f, 0, 0)));
    EXPECT_TRUE(flight->MoveTowardsTargetPoint(50, path));
    EXPECT_FALSE(flight->MoveTowardsTargetPoint(50, path));
}

TEST_F(EffectScripts, AnEffectDiesOnlyByItsOwnNameAndFadesFirst) {
    const auto effect = Make(R"(
Frozen:
  EffectDead: {deadTime: 1}
  children:
    Ice: {SpriteRenderer: {}, EffectHide: {value: {activateChange: true, name: _Opacity, finalValue: 0, speed: 2}}}
)");
    const auto opacity = [&] { return effect->GetComponentInChildren<Renderer>()->SharedMaterial().opacity; };
    Message::Broadcast(effect, {.destName = "Stealth", .param = "Die"});
    Frames::StepSeconds(2);
    EXPECT_EQ(opacity(), 1);

    Message::Broadcast(effect, {.destName = "Frozen", .param = "Die"});
    // At speed 2 the opacity falls from 1 to 0.5 in a quarter of a second. It reaches 0 after half
    // a second, well before deadTime removes the object.
    Frames::StepSeconds(0.25f);
    EXPECT_NEAR(opacity(), 0.5f, 0.05f);
    Frames::StepSeconds(0.8f);
    EXPECT_FALSE(effect);
}

TEST_F(EffectScripts, ASignalEndsOnlyTheEffectsThatAreTiedToIt) {
    const auto tied = Make("Tied: {SelfDestroy: {signalCode: 7}, children: {Inner: {SelfDestroy: {signalCode: 7}}}}");
    const auto other = Make("Other: {SelfDestroy: {signalCode: 8}}");
    // Inner has the same code as its parent and goes with it, so one signal has to cope with a
    // nested pair and leave nothing tied to 7.
    SelfDestroy::Performe(7);
    EXPECT_FALSE(tied);
    EXPECT_TRUE(other);
    EXPECT_FALSE(SelfDestroy::Exist(7));
}

TEST_F(EffectScripts, ASheetShowsEachOfItsCells) {
    const auto fire =
        Make("Fire: {MeshRenderer: {}, TextureAnimator: {rows: 2, columns: 4}}")->GetComponent<Renderer>();
    std::set<std::pair<float, float>> offsets;
    for (int frame = 0; frame < 40; ++frame) {
        Frames::Step();
        // The set compares floats exactly, so a cell must give the same offset on each round. Two
        // rows of four columns make 8 offsets, and 40 frames have to be enough to reach them all.
        offsets.emplace(fire->SharedMaterial().main.offset.x, fire->SharedMaterial().main.offset.y);
    }
    EXPECT_EQ(offsets.size(), 8);
    EXPECT_EQ(fire->SharedMaterial().main.scale, Vec2(0.25f, 0.5f));
}

TEST_F(EffectScripts, AJourneyIsStretchedBetweenItsEndsButKeepsItsHeightStepsAndChildren) {
    const auto card = Make(R"(
Card:
  Animation:
  RescalableAnimation:
    AnimationsList:
      Leap:
        position.x: {0: 0, 1 Linear: 1}
        position.y: {0: 0, 1 Step: 1}
        position.z: {0: 0, 1: -1}
        Child:position.x: {0: 0, 1: 1}
  children: {Child: {}}
)");
    const auto journeys = card->GetComponent<RescalableAnimation>();
    journeys->PlayAnimation("Leap", {2, 5, -2}, {6, 5, 9});
    // Only x is stretched to the end point: halfway from 2 to 6 is 4. The z curve is added to the
    // start as it stands, so it ends at -2 - 1 = -3 and not at 9. The child's curve is not
    // stretched either and ends at 1.
    Frames::StepSeconds(0.5f);
    EXPECT_NEAR(card->transform().Position().x, 4, 0.1f);
    EXPECT_EQ(card->transform().Position().y, 5);
    Frames::StepSeconds(1);
    EXPECT_THAT(card->transform().Position(), IsAt(Vec3(6, 5, -3)));
    EXPECT_EQ(card->Find("Child")->transform().LocalPosition().x, 1);

    journeys->PlayAnimation("Leap", {0, 0, 0}, {-3, 1, 0}, 0, true, 2);
    Frames::StepSeconds(0.6f);
    EXPECT_THAT(card->transform().Position(), IsAt(Vec3(0)));

    tests::ExpectError("Invalid animation Dive in object Card");
    journeys->PlayAnimation("Dive", {}, {});
}

TEST_F(EffectScripts, TheBoardIsEquallyWideOnEveryScreen) {
    const auto camera = Make("Camera: {Camera: {fieldOfView: 30}, FitToWidthProjection: {}}")->GetComponent<Camera>();
    for (const int width : {900, 1400}) {
        Screen::SetSize(width, 600);
        Frames::Step();
        // The horizontal term is 1 / tan(30 degrees) = 1.732 at both widths, which keeps the
        // visible width the same. The vertical term grows with the aspect: 1.732 * 900 / 600 =
        // 2.598.
        EXPECT_NEAR(camera->Projection()[0][0], 1.732f, 0.001f);
        EXPECT_NEAR(camera->Projection()[1][1], 1.732f * static_cast<float>(width) / 600, 0.001f);
    }
}

TEST_F(EffectScripts, AControlShakesWhileItIsDrivenAndThenGoesBack) {
    const auto control =
        Make("Bar: {at: [5, 6], size: 10, UIShake: {shakeValue: 1, shakeTransform: ., range: [3, 3, 0]}}");
    Frames::StepSeconds(1);
    EXPECT_NE(control->rectTransform()->AnchoredPosition(), Vec2(5, 6));
    control->GetComponent<UIShake>()->shakeValue = 0;
    Frames::StepSeconds(0.15f);
    // Compared exactly, so that the shaking leaves no drift behind.
    EXPECT_EQ(control->rectTransform()->AnchoredPosition(), Vec2(5, 6));
}

TEST_F(EffectScripts, ABackdropShowsWhatLayBehindItSmallGreyAndBlurred) {
    Screen::SetSize(600, 300);
    const auto screen = Make(R"(
Screen:
  anchor: fill
  Canvas:
  children:
    Left: {anchor: [0, 0, 0.5, 1], size: 0, Image: {color: "#ff0000"}}
    Backdrop: {anchor: fill, Image: {}, PostImageScreenBlur: {grayScale: 100}}
)");
    Frames::Step(2);
    // The picture behind is kept at a sixth of the screen size, 600 by 300 becoming 100 by 50.
    EXPECT_EQ(screen->Find("Backdrop")->GetComponent<Image>()->sprite->PixelSize(), Vec2(100, 50));
    const Pixels picture = tests::TakePicture();
    EXPECT_TRUE(tests::Shows(picture, {100, 150}, {0.3f, 0.3f, 0.3f, 1}, 25));
    // Pure red turns into a grey of about 0.3. On the border between red and black the blur mixes
    // both halves, which gives 0.15.
    EXPECT_TRUE(tests::Shows(picture, {300, 150}, {0.15f, 0.15f, 0.15f, 1}, 20));
    EXPECT_TRUE(tests::Shows(picture, {500, 150}, Colors::Black));
}

}  // namespace
}  // namespace Lumo::Tarvelund
