/*
 * Keeps a button's press flags and turns a joystick's two values into directions. Pointer calls
 * set the flags, and OnLateUpdate then ages them once per frame.
 */
#include "framework/widgets/InputManager.h"

#include "engine/core/Time.h"

namespace Quorix::InputManager {

using namespace engine;

void Button::OnPointerDown() {
    isPointerUp = false;
    isPointerDown = true;
}

void Button::OnPointerUp() {
    pressTime = 0;
    isPointerUp = true;
    isPointerDown = isPointerHold = false;
}

void Button::OnLateUpdate() {
    isPointerUp = false;
    if (!isPointerDown) return;
    isPointerHold = true;
    pressTime += Time::Delta();
}

Vec3 Joystick::Direction3D() const {
    return Normalized(Vec3(horizontalValue, 0, verticalValue));
}

Vec3 Joystick::Direction3DRoundedClamped() const {
    // Clamping to 1.4 keeps the rounding within one step: 3 becomes 1.4 and then 1.
    return glm::roundEven(glm::clamp(Vec3(horizontalValue, 0, verticalValue), -1.4f, 1.4f));
}

}  // namespace Quorix::InputManager
