/*
 * Feeds raw touch, mouse, key and gyroscope events into the input module and checks what each
 * frame shows of them. Events wait in a queue until BeginFrame takes them, and NextFrame does that
 * and sums up one button and the pointer as text. The tests share the module's state, as it sits
 * behind free functions and no fixture stands between them.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine::Input {
namespace {

// Steps a frame and tells what it shows of a button, such as "down held 10,20".
std::string NextFrame(int button = 0) {
    BeginFrame();
    return fmt::format("{}{}{}{},{}", ButtonDown(button) ? "down " : "", ButtonHeld(button) ? "held " : "",
                       ButtonUp(button) ? "up " : "", PointerPosition().x, PointerPosition().y);
}

TEST(Input, TapsWithinOneFrameAreEachSeenWhereTheyHappened) {
    Feed::FingerDown(7, {10, 20});
    Feed::FingerUp(7, {11, 21});
    Feed::MouseMove({50, 60});
    Feed::MouseButton(0, true);
    Feed::MouseMove({55, 65});

    // A frame stops before an event that would hide what it already shows, so a press and release
    // fed together take two frames. The mouse move before its press fits into the same frame, but
    // the move after it has to wait.
    EXPECT_EQ(NextFrame(), "down held 10,20");
    EXPECT_EQ(NextFrame(), "up 11,21");
    EXPECT_TRUE(PointerIsTouch());
    EXPECT_EQ(NextFrame(), "down held 50,60");
    EXPECT_TRUE(Feed::Pending());
    EXPECT_EQ(NextFrame(), "held 55,65");
    EXPECT_FALSE(Feed::Pending());

    Feed::ReleaseAll();
    EXPECT_EQ(NextFrame(), "up 55,65");
    EXPECT_EQ(NextFrame(1), "55,65");
}

TEST(Input, TheSecondFingerIsButtonOneAndTheThirdIsIgnored) {
    Feed::FingerDown(4, {1, 1});
    BeginFrame();
    Feed::FingerDown(5, {2, 2});
    Feed::FingerDown(6, {3, 3});
    Feed::FingerMove(5, {9, 9});
    Feed::FingerUp(6, {3, 3});
    // The pointer stays with the first finger at 1,1 although the second has moved to 9,9. Lifting
    // the ignored third finger does not release button one.
    EXPECT_EQ(NextFrame(1), "down held 1,1");
    EXPECT_EQ(NextFrame(1), "held 1,1");

    Feed::FingerUp(5, {9, 9});
    EXPECT_EQ(NextFrame(1), "up 1,1");
    EXPECT_TRUE(ButtonHeld(0));
}

TEST(Input, KeysTextAndWheelLastOneFrameInOrder) {
    Feed::Text("سلام");
    Feed::KeyPress(Key::Back);
    Feed::Wheel({0, 1});
    Feed::Wheel({0, 2});
    BeginFrame();
    // Text and keys share one list in the order they came, while the two wheel steps add up to 3.
    ASSERT_EQ(Keystrokes().size(), 2u);
    EXPECT_EQ(Keystrokes()[0].text, "سلام");
    EXPECT_TRUE(KeyDown(Key::Back));
    EXPECT_EQ(Wheel().y, 3);

    BeginFrame();
    EXPECT_FALSE(KeyDown(Key::Back));
    EXPECT_EQ(Wheel().y, 0);
}

TEST(Input, TheGyroscopeReadsZeroUntilItIsThereAndEnabled) {
    EXPECT_FALSE(HasGyroscope());
    Feed::Gyroscope({.rotationRate = {1, 2, 3}});
    EXPECT_TRUE(HasGyroscope());
    EXPECT_EQ(Gyroscope().rotationRate.y, 0);
    EnableGyroscope();
    // The sample fed before enabling is kept, so it can be read without feeding another.
    EXPECT_EQ(Gyroscope().rotationRate.y, 2);
}

}  // namespace
}  // namespace engine::Input
