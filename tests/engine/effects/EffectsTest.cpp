/*
 * Runs particle systems, lines and trails for a while and checks how many particles live or which
 * part of the picture they paint. The fixture sets up an orthographic camera first, which makes
 * world units convert to pixels by a fixed factor. ExpectPainted takes a picture and compares the
 * corners of the whole painted area, so whatever else is still visible counts as well.
 */
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Picture.h"

namespace engine {
namespace {

namespace Frames = tests::Frames;

// A world unit is ten pixels, and the origin lies at (640, 360).
class Effects : public tests::EngineTest {
protected:
    // An orthographic size of 36 shows 72 units over the height of 720 pixels, hence ten pixels a
    // unit.
    Effects() { Make("Eye: {at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 36}}"); }

    static Ref<ParticleSystem> MakeSystem(const std::string& fields) {
        return Make("Puff: {ParticleSystem: {colorOverLife: '#ffffff', " + fields + "}}")
            ->GetComponent<ParticleSystem>();
    }

    static void ExpectPainted(Rect expected, float tolerance = 2) {
        const Rect area = tests::PaintedArea(tests::TakePicture());
        EXPECT_LE(glm::distance(area.Min(), expected.Min()), tolerance) << area.x << ", " << area.y;
        EXPECT_LE(glm::distance(area.Max(), expected.Max()), tolerance) << area.Max().x << ", " << area.Max().y;
    }
};

TEST_F(Effects, ParticlesComeAsTheirRoundsSay) {
    // Looping with burst 3 and rate 10 for 2.55 seconds gives 25 particles from the rate and three
    // bursts at 0, 1 and 2 seconds: 25 + 9 = 34. With prewarm the system starts as if it had long
    // been running, so 4.08 seconds of life at 10 a second give 40 at once. A system still waiting
    // for its delay counts as emitting.
    const struct {
        const char* fields;
        float seconds;
        int count;
        bool isEmitting;
    } cases[]{
        {"burst: 20", 0.5f, 20, true},
        {"burst: 20", 1.1f, 0, false},
        {"burst: 20, delay: 1", 0.9f, 0, true},
        {"burst: 20, playOnEnable: false", 0.5f, 0, false},
        {"burst: 20, maxParticles: 5", 0.5f, 5, true},
        {"rate: 10, duration: 0.55, lifetime: 9", 2, 5, false},
        {"rate: 10, burst: 3, loop: true, lifetime: 9", 2.55f, 34, true},
        {"rate: 10, loop: true, prewarm: true, lifetime: 4.08", 0.05f, 40, true},
    };
    for (const auto& [fields, seconds, count, isEmitting] : cases) {
        const auto system = MakeSystem(fields);
        Frames::StepSeconds(seconds);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
        EXPECT_EQ(system->IsEmitting(), isEmitting) << fields;
    }
}

TEST_F(Effects, PlayAndStopReachTheSystemsBelowAndLetParticlesLiveOut) {
    const auto parent = MakeSystem("playOnEnable: false");
    const auto child = MakeSystem("playOnEnable: false, rate: 60, loop: true");
    child->sceneItem().SetParent(parent->sceneItem());
    parent->Play();
    Frames::StepSeconds(0.5f);
    parent->Stop();
    Frames::StepSeconds(0.4f);
    // Half a second at 60 a second gave about 30 particles. Stop ends the emission but leaves them
    // alive, so they are all there 0.4 seconds later and gone after 1.1.
    EXPECT_NEAR(child->ParticleCount(), 30, 1);
    Frames::StepSeconds(0.7f);
    EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(Effects, ParticlesScaleWithTheirItemAndFollowItUnlessInWorldSpace) {
    for (const bool worldSpace : {false, true}) {
        const auto system =
            MakeSystem("burst: 1, lifetime: 5, size: 2, speed: 3, direction: [0, 1, 0], gravity: [2, 0, 0]");
        system->worldSpace = worldSpace;
        system->transform().SetLocalScale(Vec3(2));
        // After a second the particle is at 3 upwards and 0.5 * 2 * 1 = 1 sideways. The scale of 2
        // makes that (2, 6) and its size 4, so it paints 40 pixels square from (640, 400). Moving
        // the item by -10 shifts it by 100 pixels unless it lives in world space.
        Frames::StepSeconds(1);
        system->transform().SetLocalPosition({-10, 0, 0});
        ExpectPainted({worldSpace ? 640.f : 540.f, 400, 40, 40});
        // Without this the particle of the first round would still be painted in the second.
        DestroyNow(system->sceneItem());
    }
}

TEST_F(Effects, ParticlesUnderACanvasAreMaskedAndFadedWithIt) {
    Make(R"(
Screen:
  rect: true
  Canvas: {mode: Overlay, reference: [640, 360]}
  children:
    Slot:
      size: [100, 20]
      Mask: {}
      CanvasGroup: {alpha: 0.5}
      children:
        Glint: {ParticleSystem: {burst: 1, size: 40, colorOverLife: "#ffffff"}})");
    // The reference of 640 by 360 doubles all sizes on screen. The particle would be 80 pixels
    // square, but the mask is 20 * 2 = 40 high and cuts it to that.
    ExpectPainted({600, 340, 80, 40});
    EXPECT_TRUE(tests::Shows(tests::TakePicture(), {640, 360}, Colors::Grey));
}

TEST_F(Effects, ALineRunsThroughItsPointsInEitherSpace) {
    const auto line = Make(R"(
Beam:
  at: [0, 10]
  LineRenderer: {positions: [[0, 0], [5, 0], [5, 0], [20, 0]], width: 2, color: {0.3: "#ff0000", 1: "#0000ff"}})");
    // Positions are in world space at first, so the item's height of 10 has no effect; in local
    // space it lifts the line by 100 pixels. The repeated point makes a stretch of no length,
    // which must not disturb the line.
    ExpectPainted({640, 350, 200, 20});
    EXPECT_TRUE(tests::Shows(tests::TakePicture(), {660, 360}, {1, 0, 0, 1}));
    line->GetComponent<LineRenderer>()->useWorldSpace = false;
    ExpectPainted({640, 450, 200, 20});
}

TEST_F(Effects, ATrailCoversTheLatestStretchAndThenRunsOut) {
    const auto item = Make("Bolt: {TrailRenderer: {time: 0.5, width: 2}}");
    for (int frame = 1; frame <= 60; ++frame) {
        item->transform().SetLocalPosition({static_cast<float>(frame) / 3, 0, 0});
        Frames::Step();
    }
    // The item ends at 20 units, which is pixel 840. One frame moves it by about 3.3 pixels, and
    // the tolerance of 4 leaves room for that.
    ExpectPainted({745, 350, 95, 20}, 4);
    Frames::StepSeconds(0.6f);
    ExpectPainted({});
}

}  // namespace
}  // namespace engine
