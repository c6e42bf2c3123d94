#pragma once

#include "engine/core/Math.h"

// A board of virtual inputs. The on-screen controls write it, and game code reads it in every frame.
namespace Quorix::InputManager {

struct Button {
    float pressTime = 0;  // In game time.
    bool isPointerDown = false;
    bool isPointerHold = false;  // From the frame after the press.
    bool isPointerUp = false;    // Only in the frame of the release.

    bool isPointerClick() const { return isPointerDown && !isPointerHold; }

    void OnPointerDown();
    void OnPointerUp();
    void OnLateUpdate();
};

struct Joystick : Button {
    float verticalValue = 0;  // Both from -1 to 1.
    float horizontalValue = 0;

    // On the ground: vertical is z.
    engine::Vec3 Direction3D() const;
    // Each axis is -1, 0 or 1.
    engine::Vec3 Direction3DRoundedClamped() const;
};

// Degrees, clockwise.
struct SteeringWheel : Button {
    float relativeAngle = 0;  // Of the last movement.
    float totalAngle = 0;     // Since the press.
};

inline SteeringWheel Steering;
inline Joystick JoystickLeft, JoystickRight;
inline Button Jump, Fire, Accelerate, Boost, Break, Left, Right, Horn;

}  // namespace Quorix::InputManager
