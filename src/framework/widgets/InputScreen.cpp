// The on-screen controls that write the InputManager.

#include <array>

#include "engine/core/Time.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "framework/widgets/InputManager.h"
#include "support/Format.h"
#include "support/Log.h"

namespace Quorix {

using namespace engine;

// Passes presses to the InputManager button that `type` selects. It holds no press state itself,
// so two controls of one type write to the same button.
class InputScreenButton : public Component, public PointerHandler {
public:
    // The order must match the array in button(), which is indexed by these values.
    enum class Type { Jump, Fire, Accelerate, Boost, Break, Left, Right, Horn };

    bool intractable = true;
    Type type = Type::Jump;
    Ref<SceneItem> disabledImage, normalImage, pressImage;  // Each may be left out.

private:
    void OnCreate() override {
        ShowWhetherUsable();
        Show(pressImage, false);
    }

    void OnLateFrame() override {
        // Repeated in each frame, so that a change to `intractable` shows without any call.
        ShowWhetherUsable();
        button().OnLateUpdate();
    }

    void OnPointerDown(const PointerEvent&) override {
        if (!intractable) return;
        Show(pressImage, true);
        button().OnPointerDown();
    }

    void OnPointerUp(const PointerEvent&) override {
        // Not held back by `intractable`: a button disabled while it is held must still be
        // released, or it would stay down.
        Show(pressImage, false);
        button().OnPointerUp();
    }

    InputManager::Button& button() const {
        using namespace InputManager;
        // The array is temporary but holds pointers to the global buttons, so the reference
        // returned outlives it. at() throws for a type beyond the list.
        return *std::array{&Jump, &Fire, &Accelerate, &Boost, &Break, &Left, &Right, &Horn}.at(static_cast<int>(type));
    }

    void ShowWhetherUsable() const {
        Show(disabledImage, !intractable);
        Show(normalImage, intractable);
    }

    static void Show(Ref<SceneItem> image, bool shown) {
        if (image) image->SetActive(shown);
    }
};
DESCRIBE_ENUM(InputScreenButton::Type, Jump, Fire, Accelerate, Boost, Break, Left, Right, Horn);

// Writes one of the two global joysticks. A press fixes the centre of the stick's travel, a drag
// measures the finger against that centre, and a release puts base, stick and centre back where
// OnCreate found them.
class InputScreenJoystick : public Component, public PointerHandler, public DragHandler {
public:
    enum class JoystickHand { Left, Right };
    enum class Shape { Circle, Square };
    enum class ControlMovementDirection { Horizontal = 1, Vertical = 2, Both = 3 };

    JoystickHand hand = JoystickHand::Left;
    // The travel that gives a full value of 1, in the units of the anchored position.
    float MovementRange = 50;
    Shape shape = Shape::Circle;
    bool HideOnRelease = false;
    bool SnapsToFinger = true;  // A press brings base and stick under the finger ...
    bool MoveBase = true;       // ... and then the base follows a finger that leaves the range.
    bool persistent = false;    // The values outlast the release.
    ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;
    Ref<Image> JoystickBase, Stick;

private:
    void OnCreate() override {
        baseTransform = JoystickBase->rectTransform();
        stickTransform = Stick->rectTransform();
        initialBasePosition = baseTransform->AnchoredPosition();
        initialStickPosition = intermediateStickPosition = stickTransform->AnchoredPosition();
        ShowWhileTouched(false);
    }

    void OnLateFrame() override {
        joystick().OnLateUpdate();
        // The release leaves the values alone and they are cleared here, so they last until the
        // late part of that frame.
        if (!persistent && !joystick().isPointerDown) joystick().horizontalValue = joystick().verticalValue = 0;
    }

    void OnPointerDown(const PointerEvent& event) override {
        // When snapping, the centre itself moves to the finger, so a press alone makes no travel
        // and writes no values. Otherwise the press counts as a drag: 25 units right of the
        // centre, with a range of 50, gives 0.5 at once.
        if (SnapsToFinger) {
            PutUnderPointer(*baseTransform, event);
            PutUnderPointer(*stickTransform, event);
            intermediateStickPosition = stickTransform->AnchoredPosition();
        } else {
            OnDrag(event);
        }
        joystick().OnPointerDown();
        ShowWhileTouched(true);
    }

    void OnDrag(const PointerEvent& event) override {
        PutUnderPointer(*stickTransform, event);
        Vec2 travel = stickTransform->AnchoredPosition() - intermediateStickPosition;
        // The unused axis goes before the range is applied, or it would use up part of it. With a
        // range of 50, a horizontal circular stick turns (60, 80) into (60, 0) and then (50, 0), a
        // value of 1; cut afterwards, (30, 40) would leave only 0.6.
        if (JoystickMoveAxis == ControlMovementDirection::Vertical) travel.x = 0;
        if (JoystickMoveAxis == ControlMovementDirection::Horizontal) travel.y = 0;
        travel = KeepInRange(travel);
        // Must follow KeepInRange, which may have moved the centre that is added here.
        stickTransform->SetAnchoredPosition(intermediateStickPosition + travel);

        // In a circle a full diagonal gives about 0.71 on each axis; a square whose base stays put
        // reaches 1 on both. A range of 0 gives 0 and not a division by zero.
        const Vec2 value = MovementRange > 0 ? glm::clamp(travel / MovementRange, -1.0f, 1.0f) : Vec2(0);
        joystick().horizontalValue = value.x;
        joystick().verticalValue = value.y;
    }

    void OnPointerUp(const PointerEvent&) override {
        baseTransform->SetAnchoredPosition(initialBasePosition);
        stickTransform->SetAnchoredPosition(initialStickPosition);
        intermediateStickPosition = initialStickPosition;
        joystick().OnPointerUp();
        ShowWhileTouched(false);
    }

    // Either the base gives way, or the stick stops at the rim.
    Vec2 KeepInRange(Vec2 travel) {
        // With a range of 50, a travel of (80, 0) is cut to (50, 0). If the base may move, base
        // and centre both shift by the remaining (30, 0), so the stick, at the new centre plus 50,
        // is still under the finger.
        const Vec2 inCircle = MoveTowards(Vec2(0), travel, MovementRange);
        const Vec2 allowed = shape == Shape::Circle ? inCircle : glm::clamp(travel, -MovementRange, MovementRange);
        if (allowed == travel || !MoveBase || !SnapsToFinger) return allowed;
        baseTransform->SetAnchoredPosition(baseTransform->AnchoredPosition() + travel - inCircle);
        intermediateStickPosition += travel - inCircle;
        return inCircle;
    }

    static void PutUnderPointer(RectTransform& rect, const PointerEvent& event) {
        // The point is in the rectangle's own space and has to be taken back to the world before
        // it is set. Without a point the rectangle stays where it is.
        if (const auto point = event.PositionIn(rect)) rect.SetPosition(rect.TransformPoint(Vec3(*point, 0)));
    }

    void ShowWhileTouched(bool touched) const {
        if (!HideOnRelease) return;
        JoystickBase->sceneItem().SetActive(touched);
        Stick->sceneItem().SetActive(touched);
    }

    InputManager::Joystick& joystick() const {
        return hand == JoystickHand::Left ? InputManager::JoystickLeft : InputManager::JoystickRight;
    }

    Ref<RectTransform> baseTransform, stickTransform;
    Vec2 initialBasePosition{0};
    Vec2 initialStickPosition{0};
    Vec2 intermediateStickPosition{0};  // The centre of the stick's travel.
};
DESCRIBE_ENUM(InputScreenJoystick::JoystickHand, Left, Right);
DESCRIBE_ENUM(InputScreenJoystick::Shape, Circle, Square);
DESCRIBE_ENUM(InputScreenJoystick::ControlMovementDirection, Horizontal, Vertical, Both);

// The finger sets a target angle, and OnFrame turns the drawn wheel towards it at a limited speed.
// Game code gets the finger's own movement through InputManager::Steering, not the angle of the
// drawn wheel.
class InputScreenSteering : public Component, public PointerHandler, public DragHandler {
public:
    Ref<RectTransform> steeringTransform;
    float steeringSpeed = 10;  // Degrees per second at which the wheel follows the finger.
    float maxSteeringAngle = 70;

private:
    void OnFrame() override {
        // At 10 degrees per second a full 70 takes 7 seconds, and so does the way back after a
        // release, which only sets the target to 0.
        steeringAngle = MoveTowards(steeringAngle, currentAngle, steeringSpeed * Time::Delta());
        steeringTransform->SetLocalEulerAngles(Vec3(Vec2(steeringTransform->LocalEulerAngles()), steeringAngle));
    }

    void OnLateFrame() override { InputManager::Steering.OnLateUpdate(); }

    void OnPointerDown(const PointerEvent& event) override {
        lastPoint = event.PositionIn(transform()).value_or(Vec2(0));
        InputManager::Steering.OnPointerDown();
        InputManager::Steering.relativeAngle = InputManager::Steering.totalAngle = 0;
    }

    void OnDrag(const PointerEvent& event) override {
        // Without a point the last one stands in, which makes a turn of 0.
        const Vec2 point = event.PositionIn(transform()).value_or(lastPoint);
        support::Log::Info(support::Format("({0:F1}, {1:F1})", point.x, point.y));
        // The signed angle between the two points as seen from the origin of this rectangle: from
        // (0, 1) to (1, 0) is 90.
        const float clockwise =
            glm::degrees(std::atan2(lastPoint.y * point.x - lastPoint.x * point.y, glm::dot(lastPoint, point)));
        // Subtracted because a positive z angle turns counterclockwise. Only the target is
        // limited: 90 clockwise from rest stops at -70, while totalAngle reads 90.
        currentAngle = glm::clamp(currentAngle - clockwise, -maxSteeringAngle, maxSteeringAngle);
        lastPoint = point;
        InputManager::Steering.relativeAngle = clockwise;
        InputManager::Steering.totalAngle += clockwise;
    }

    void OnPointerUp(const PointerEvent&) override {
        currentAngle = 0;
        InputManager::Steering.OnPointerUp();
        InputManager::Steering.relativeAngle = InputManager::Steering.totalAngle = 0;
    }

    Vec2 lastPoint{0};
    float currentAngle = 0;   // Where the finger wants the wheel.
    float steeringAngle = 0;  // Where it is.
};

DESCRIBE_COMPONENT(Quorix::InputScreenButton, Component) {
    FIELDS(type, intractable, disabledImage, normalImage, pressImage);
}
DESCRIBE_COMPONENT(Quorix::InputScreenJoystick, Component) {
    FIELDS(hand, MovementRange, shape, HideOnRelease, SnapsToFinger, MoveBase, persistent, JoystickMoveAxis,
           JoystickBase, Stick);
}
DESCRIBE_COMPONENT(Quorix::InputScreenSteering, Component) {
    FIELDS(steeringTransform, steeringSpeed, maxSteeringAngle);
}

}  // namespace Quorix
