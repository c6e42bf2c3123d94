#pragma once

#include <array>

#include "app/Tarvelund.h"
#include "support/Describe.h"

namespace Lumo::Tarvelund {

class Gesture_Base;

// In the order in which the recognisers are asked.
enum class GestureType { None, PAN, ZOOM, ROTATE, SWIPE, HOLD, TAP };
DESCRIBE_ENUM(GestureType, None, PAN, ZOOM, ROTATE, SWIPE, HOLD, TAP);

// The pointer as the battle reads it. A press gives one frame of "down", then "hold" until the finger lifts, then one
// frame of "released"; every reader sees each pulse once, wherever in the frame it steps. Positions are screen pixels.
class GestureManager : public Component {
public:
    GestureType currentType = GestureType::None;
    float touchTime = 0;  // For how long some gesture has been recognised without a break.
    Vec3 panVector;
    float zoomFactor = 0;
    float rotateDegree = 0;
    Vec3 swipeVector;

    static Ref<GestureManager> Instance();

    bool TouchDown(int button) const { return touches_.at(button) == Touch::Down; }
    bool TouchHold(int button) const { return touches_.at(button) == Touch::Hold; }
    bool TouchReleased(int button) const { return touches_.at(button) == Touch::Released; }
    Vec3 TouchPosition(int /*button*/) const { return currPosition; }
    static int touchCount();
    // How much larger than nominal a distance in pixels is on this screen.
    static float dpiFactor();

    // Ends the player's press as if the finger had lifted.
    void ReleaseAllTouchs() { releaseAllTouchs = true; }
    void ResetValues();
    void Register(Gesture_Base& gesture);

private:
    enum class Touch { Free, Down, Hold, Released };

    void OnFrame() override;
    Touch Next(int button);

    Vec3 currPosition;
    Vec3 lastPosition;
    std::vector<Ref<Gesture_Base>> gestureList;
    bool releaseAllTouchs = false;
    std::array<Touch, 2> touches_{};
};

// A recogniser. The first one to claim a frame is its hooker, and names the frame's gesture.
class Gesture_Base : public Component {
public:
    enum class GestureState { SLEEP, ACTIVATED };

    GestureState state = GestureState::SLEEP;

    virtual GestureType Type() const = 0;
    virtual bool Recognize() = 0;
    // Called in the frames in which it is activated.
    virtual void DoUpdate(Ref<Gesture_Base> /*hooker*/) {}
    bool IsActivated() const { return state == GestureState::ACTIVATED; }
    std::string ToString() const;

    void OnCreate() override;

protected:
    // Gives true, to claim the frame.
    bool Activate();
    // How far the pointer is from a point, in nominal pixels; endless from none.
    float DistanceFrom(std::optional<Vec3> point) const;

    Ref<GestureManager> manager;
};

DESCRIBE_ENUM(Gesture_Base::GestureState, SLEEP, ACTIVATED);

}  // namespace Lumo::Tarvelund
