/*
 * Feeds finger events into the input and reads, frame by frame, which phase of a press and which
 * gesture the manager reports. Pulses writes the phases as letters, After gives the gesture once
 * some time has passed, and both step the frames themselves, so fed events take effect only in the
 * next call.
 */
#include "battle/gestures/GestureManager.h"
#include "engine/input/Input.h"
#include "tests/harness/EngineTest.h"

namespace Lumo::Tarvelund {
namespace {

namespace Frames = tests::Frames;

class GestureTest : public tests::EngineTest {
protected:
    // A letter for each frame: Down, Hold, Released, or a dot.
    std::string Pulses(int frames) const {
        std::string seen;
        for (; frames > 0; --frames) {
            Frames::Step();
            seen += gestures->TouchDown(0)       ? 'D'
                    : gestures->TouchHold(0)     ? 'H'
                    : gestures->TouchReleased(0) ? 'R'
                                                 : '.';
        }
        return seen;
    }
    GestureType After(float seconds) const {
        Frames::StepSeconds(seconds);
        return gestures->currentType;
    }

    static constexpr Vec2 start{300, 300};
    Ref<GestureManager> gestures =
        Make("Gestures: {GestureManager: {}, Gesture_Tap: {}, Gesture_Hold: {}, Gesture_Swipe: {}}")
            ->GetComponent<GestureManager>();
};

TEST_F(GestureTest, TheShortestPressIsATap) {
    Input::Feed::FingerDown(1, start);
    // Both events come before a single frame has run, yet the press and its release are reported
    // in frames of their own.
    Input::Feed::FingerUp(1, start);
    EXPECT_EQ(Pulses(2), "DR");
    EXPECT_EQ(gestures->currentType, GestureType::TAP);
    EXPECT_EQ(Pulses(1), ".");
}

TEST_F(GestureTest, AStillFingerHoldsUntilASecondOneComes) {
    Input::Feed::FingerDown(1, start);
    EXPECT_EQ(After(1.9f), GestureType::None);
    // A finger counts as held somewhere between 1.9 and 2.1 seconds.
    EXPECT_EQ(After(0.2f), GestureType::HOLD);
    Input::Feed::FingerDown(2, start + 50.0f);
    EXPECT_EQ(After(0.1f), GestureType::None);
}

TEST_F(GestureTest, AFingerThatHasMovedSwipesForTheRestOfThePress) {
    Input::Feed::FingerDown(1, start);
    Frames::Step(3);
    Input::Feed::FingerMove(1, start + Vec2(30 * GestureManager::dpiFactor(), 0));
    // Three seconds are more than a hold needs, but the finger has moved and stays a swipe.
    EXPECT_EQ(After(3), GestureType::SWIPE);
    Input::Feed::FingerUp(1, start);
    EXPECT_EQ(Pulses(1), "R");
    EXPECT_EQ(gestures->currentType, GestureType::None);
}

TEST_F(GestureTest, AForcedReleaseEndsThePressThoughTheFingerStays) {
    Input::Feed::FingerDown(1, start);
    EXPECT_EQ(Pulses(3), "DHH");
    gestures->ReleaseAllTouchs();
    EXPECT_EQ(Pulses(3), "R..");
    Input::Feed::FingerUp(1, start);
    // The real lift still gives one release of its own, after the forced one.
    EXPECT_EQ(Pulses(2), "R.");
}

}  // namespace
}  // namespace Lumo::Tarvelund
