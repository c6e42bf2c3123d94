/*
 * Taps buttons, toggles and fields at fixed screen spots with measured pauses, and counts how many
 * taps get through to the listeners. A listener may store a hold, which keeps its press taken
 * until the hold is released, and for a short time after that. The later cases change what lies
 * under the finger and expect the rest of the burst to miss the newcomer. Time passes only through
 * the steps, so the pauses decide the outcome.
 */
#include "UiTest.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Press.h"
#include "engine/ui/ReadingDirection.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using tests::Frames::StepSeconds;

// Seconds from the end of one tap to the next.
constexpr float quick = 0.1f;
// Must exceed the time for which a press stays taken after its answer or the last tap. The tests
// place that time between 0.2 s, which still belongs to a burst, and this value.
constexpr float aMomentLater = 0.45f;

class UiPressTest : public UiTest {
protected:
    // A button whose press, like one that asks the server for something, holds itself until `Answer`.
    Ref<Button> AddBuy(bool holds) {
        // The hold is taken inside the click, because outside a running press Hold gives nothing.
        const auto buy = Add("Buy: {size: 120, Button: {}}")->GetComponent<Button>();
        buy->onClick.AddListener([this, holds] {
            ++clicks;
            if (holds) waiting.push_back(Presses::Hold());
        });
        return buy;
    }

    // Dropping the stored holds is what releases the press.
    void Answer() { waiting.clear(); }

    int clicks = 0;
    std::vector<PressHold> waiting;
};

// When the answer comes, counted from the end of the first tap; or none.
struct HeldCase {
    const char* name;
    bool holds;
    std::optional<float> answerAfter;
    // Counted from the end of the first tap too: JustAnswered taps at 0.15 s, which is 0.1 s after
    // its answer at 0.05 s.
    float againAfter;
    int clicks;
};

class UiPressHoldTest : public UiPressTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(UiPressHoldTest, APressThatWaitsForAnAnswerIsTakenOnce) {
    const HeldCase& held = GetParam();
    AddBuy(held.holds);
    const Vec2 spot = robot.Reach("Buy");
    robot.PressAt(spot);
    // Without an answer, this puts it a second after the second tap, so the branch below is
    // skipped and the hold is still in place at that tap.
    const float answerAfter = held.answerAfter.value_or(held.againAfter + 1);
    StepSeconds(std::min(answerAfter, held.againAfter));
    if (answerAfter < held.againAfter) {
        Answer();
        StepSeconds(held.againAfter - answerAfter);
    }
    // A tap at the stored spot is made whatever state the button is in, which is what a refused
    // press needs.
    robot.PressAt(spot);
    EXPECT_EQ(clicks, held.clicks);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiPressHoldTest,
                         testing::Values(HeldCase{"HoldingNothing", false, std::nullopt, quick, 2},
                                         HeldCase{"OnItsWay", true, std::nullopt, quick, 1},
                                         HeldCase{"JustAnswered", true, 0.05f, 0.05f + quick, 1},
                                         HeldCase{"AMomentAfterTheAnswer", true, 0.05f, 0.05f + aMomentLater, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiPressTest, ATapOfABurstKeepsThePressTaken) {
    AddBuy(true);
    const Vec2 spot = robot.Reach("Buy");
    robot.PressAt(spot);
    // The answer comes at once, so only the taps themselves can keep the press taken. The last of
    // them falls 0.6 s after the answer, longer than aMomentLater, yet it is refused because it
    // follows the tap before it by just 0.2 s.
    Answer();
    for (int tap = 0; tap < 3; ++tap) {
        StepSeconds(0.2f);
        robot.PressAt(spot);
    }
    EXPECT_EQ(clicks, 1);
    robot.Press("Buy");
    EXPECT_EQ(clicks, 2);
}

// What a reply asks for next belongs to the press that the reply answers.
TEST_F(UiPressTest, WhatAnAnswerAsksForHoldsThePressItAnswers) {
    const auto buy = AddBuy(true);
    robot.PressAt(robot.Reach("Buy"));
    // The hold is copied out before the old list is destroyed, which leaves `first` as the only
    // one that keeps the press.
    PressHold first = std::exchange(waiting, {}).at(0);
    PressHold second;
    // Resume runs the callback as part of the press that `first` belongs to, so Hold works there
    // although the click is long over.
    Presses::Resume(first, [&] { second = Presses::Hold(); });
    EXPECT_TRUE(second);
    EXPECT_FALSE(Presses::Hold()) << "outside a press, nothing is held";

    // Releasing the first hold must not free the press while the second exists, however long one
    // waits.
    first = {};
    StepSeconds(aMomentLater);
    EXPECT_FALSE(Presses::IsFree(buy->Id()));
    second = {};
    StepSeconds(aMomentLater);
    EXPECT_TRUE(Presses::IsFree(buy->Id()));
}

// Enter in a field is a press of the button that it submits, the same press as a tap of it.
TEST_F(UiPressTest, EnterInAFieldIsATapOfTheButtonThatItSubmits) {
    const auto buy = AddBuy(true);
    Add("Field: {at: [0, 150], size: [200, 60], InputField: {label: ./Text}, children: {Text: {Label: {}}}}")
        ->GetComponent<InputField>()
        ->submit = buy;
    const Vec2 spot = robot.Reach("Buy");
    robot.Fill("Field", "a");
    robot.PressKey(Input::Key::Enter);
    // While the answer is awaited, neither a second Enter nor a tap gets through: both count as
    // the press already taken.
    StepSeconds(0.04f);
    robot.PressKey(Input::Key::Enter);
    robot.PressAt(spot);
    EXPECT_EQ(clicks, 1);
    Answer();
    StepSeconds(quick);
    robot.PressKey(Input::Key::Enter);
    EXPECT_EQ(clicks, 1) << "a double tap's time after the answer";
    StepSeconds(aMomentLater);
    robot.PressKey(Input::Key::Enter);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPressTest, AToggleWhoseChangeWaitsForAnAnswerIsSwitchedOnce) {
    const auto toggle = Add("Switch: {size: 120, Toggle: {}}")->GetComponent<Toggle>();
    toggle->onChange.AddListener([this](bool) {
        ++clicks;
        waiting.push_back(Presses::Hold());
    });
    const Vec2 spot = robot.Reach("Switch");
    robot.PressAt(spot);
    StepSeconds(quick);
    robot.PressAt(spot);
    // A second accepted tap would have switched it back off.
    EXPECT_TRUE(toggle->IsOn());
    Answer();
    StepSeconds(aMomentLater);
    robot.PressAt(spot);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(clicks, 2);
}

// What the first tap does to the screen, so that something else stands under the finger.
enum class Change { CloseBox, Mirror, Replace, Nothing };

// One burst at a single spot: the first tap triggers the change, and a further tap follows after
// each gap.
struct TouchCase {
    const char* name;
    Change change;
    std::vector<float> gaps;  // Between the taps that follow the first.
    int clicks;               // Of what stands under the finger after the first tap.
};

class UiTouchTest : public UiPressTest, public testing::WithParamInterface<TouchCase> {
protected:
    // The first tap's control is "First". What stands under the finger after it, "Then", has its presses counted.
    void Arrange(Change change) {
        switch (change) {
            case Change::CloseBox:
                // Then goes in before Box and so lies beneath it. All are centred, so once Box is
                // gone the same spot falls on Then.
                Add("Then: {size: 300, Button: {}}");
                Add("Box: {size: 200, Image: {}, children: {First: {size: 100, Button: {}}}}");
                FirstDoes([] { DestroyNow(tests::Target("Box").Matches().at(0)); });
                return Count("Then");
            case Change::Mirror:
                // First and Then sit at -100 and 100, so a flip of the direction makes them trade
                // places.
                Add("Panel: {size: 400, Mirror: {}, children: {First: {at: [-100, 0], size: 100, Button: {}}, Then: "
                    "{at: [100, 0], size: 100, Button: {}}}}");
                FirstDoes([] { ReadingDirection::SetRightToLeft(!ReadingDirection::IsRightToLeft()); });
                return Count("Then");
            case Change::Replace:
                Add("First: {size: 100, Button: {}}");
                return FirstDoes([this] {
                    DestroyNow(tests::Target("First").Matches().at(0));
                    Add("Then: {size: 100, Button: {}}");
                    // Then does not exist until First has been pressed, so its counter can be
                    // attached only here.
                    Count("Then");
                });
            // First is counted itself, its first tap included: two gaps make three clicks.
            case Change::Nothing: Add("First: {size: 100, Button: {}}"); return Count("First");
        }
    }

private:
    static void FirstDoes(const std::function<void()>& action) { Get<Button>("First")->onClick.AddListener(action); }
    void Count(const std::string& path) {
        Get<Button>(path)->onClick.AddListener([this] { ++clicks; });
    }
};

TEST_P(UiTouchTest, ATouchGoesOnlyToWhatWasThereWhenTheFingerCameDown) {
    const TouchCase& touch = GetParam();
    Arrange(touch.change);
    // The spot is found once, before the change. Looking the control up again would follow it, or
    // find nothing.
    const Vec2 spot = robot.Reach("First");
    robot.PressAt(spot);
    for (const float gap : touch.gaps) {
        StepSeconds(gap);
        robot.PressAt(spot);
    }
    EXPECT_EQ(clicks, touch.clicks);
}

// A tap after a short gap must not reach the newcomer, even as the third of a burst, 0.3 s after
// the first. After 0.45 s it is a new touch and counts.
INSTANTIATE_TEST_SUITE_P(Ui, UiTouchTest,
                         testing::Values(TouchCase{"BoxClosedTwoTaps", Change::CloseBox, {quick}, 0},
                                         TouchCase{"BoxClosedThreeTaps", Change::CloseBox, {0.15f, 0.15f}, 0},
                                         TouchCase{"BoxClosedAMomentAgo", Change::CloseBox, {aMomentLater}, 1},
                                         TouchCase{"LayoutMirrored", Change::Mirror, {quick, 0.04f}, 0},
                                         TouchCase{"LayoutMirroredAMomentAgo", Change::Mirror, {aMomentLater}, 1},
                                         TouchCase{"ControlReplaced", Change::Replace, {quick}, 0},
                                         TouchCase{"ControlReplacedAMomentAgo", Change::Replace, {aMomentLater}, 1},
                                         TouchCase{"NothingChanged", Change::Nothing, {0.04f, 0.04f}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
