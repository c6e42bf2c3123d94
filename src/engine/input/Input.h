#pragma once

#include <span>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// What the player did, as it stands for the whole of the current frame. Mouse and touch are one pointer: the first
// finger is button 0 and moves it, the second finger is button 1. Positions are screen pixels from the bottom left.
// Main thread only.
namespace engine::Input {

// Keys by meaning. `Back` is the phone's back key, and Escape on a keyboard.
enum class Key {
    Text,
    Back,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

// One press of a key (a key that is held repeats), or with `Key::Text` a piece of typed UTF-8 text.
struct Keystroke {
    Key key = Key::Text;
    std::string text;
    bool shift = false;
};

struct GyroscopeReading {
    glm::vec3 rotationRate{0};      // Radians per second.
    glm::vec3 userAcceleration{0};  // In g, without gravity.
    float updateInterval = 0;       // Seconds.
};

constexpr int ButtonCount = 2;

glm::vec2 PointerPosition();
bool ButtonDown(int button = 0);  // Went down in this frame.
bool ButtonHeld(int button = 0);  // Is down, from the frame of the press up to the one before the release.
bool ButtonUp(int button = 0);    // Came up in this frame.
// Whether the pointer is a finger, which is over nothing once it is lifted.
bool PointerIsTouch();
// Notches turned in this frame: y is positive away from the player, x to the right.
glm::vec2 Wheel();

bool KeyDown(Key key);
// This frame's keys and text, in the order of typing.
std::span<const Keystroke> Keystrokes();

bool HasGyroscope();
void EnableGyroscope();
// All zero until it is enabled.
GyroscopeReading Gyroscope();

// For whatever stands for the hardware: the window, or a test. What is fed shows from the next frame on, in order.
// A frame ends its intake with a press or a release, so even the shortest tap is seen to go down in one frame and
// come up in a later one, each at its own position.
namespace Feed {

void MouseMove(glm::vec2 position);
void MouseButton(int button, bool down);  // Buttons other than 0 and 1 are ignored.
void Wheel(glm::vec2 notches);

// Fingers after the second are ignored.
void FingerDown(long long finger, glm::vec2 position);
void FingerMove(long long finger, glm::vec2 position);
void FingerUp(long long finger, glm::vec2 position);

// Lets go of every button and finger, as when the window loses the focus.
void ReleaseAll();

void KeyPress(Key key, bool shift = false);
void Text(std::string text);

// The device has a gyroscope from the first reading on. It takes effect at once.
void Gyroscope(const GyroscopeReading& reading);

// Whether something that was fed has not been shown yet.
bool Pending();

}  // namespace Feed

// The loop calls this at the start of each frame.
void BeginFrame();

}  // namespace engine::Input
