// The recognisers. Scenes place the ones that they need beside the GestureManager.

#include "battle/gestures/GestureManager.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

// A finger that stays where it is.
class Gesture_Hold : public Gesture_Base {
public:
    float startThreshold = 2;    // Seconds.
    float cancelThreshold = 20;  // Pixels.
    bool continuesHold = true;   // After a move, the wait starts again where the finger is.

    GestureType Type() const override { return GestureType::HOLD; }

    bool Recognize() override {
        if (GestureManager::touchCount() != 1) return Restart(std::nullopt);
        if (manager->TouchDown(0)) return Restart(manager->TouchPosition(0));
        if (!manager->TouchHold(0)) return Restart(std::nullopt);
        if (DistanceFrom(firstPoint) < cancelThreshold)
            return (holdTime += Time::Delta()) >= startThreshold && Activate();
        Restart(continuesHold ? std::optional(manager->TouchPosition(0)) : std::nullopt);
        return continuesHold;
    }

    void DoUpdate(Ref<Gesture_Base> hooker) override {
        if (hooker != this) Restart(std::nullopt);
    }

private:
    bool Restart(std::optional<Vec3> point) {
        holdTime = 0;
        firstPoint = point;
        return false;
    }

    float holdTime = 0;
    std::optional<Vec3> firstPoint;
};

// A finger that lifts where it went down.
class Gesture_Tap : public Gesture_Base {
public:
    float cancelTime = 20;
    float cancelThreshold = 20;

    GestureType Type() const override { return GestureType::TAP; }

    bool Recognize() override {
        const bool oneFinger = GestureManager::touchCount() == 1;
        if (oneFinger && manager->TouchDown(0)) {
            touchTime = cancelTime;
            firstPos = manager->TouchPosition(0);
            return false;
        }
        if (oneFinger && !manager->TouchHold(0)) return firstPos && manager->TouchReleased(0) && Activate();
        if (oneFinger) touchTime -= Time::Delta();
        if (!oneFinger || touchTime < 0 || DistanceFrom(firstPos) > cancelThreshold) firstPos.reset();
        return false;
    }

    void DoUpdate(Ref<Gesture_Base> hooker) override {
        if (hooker != this) firstPos.reset();
    }

private:
    float touchTime = 0;  // What is left of `cancelTime`.
    std::optional<Vec3> firstPos;
};

// A finger that has moved; it stays a swipe for the rest of the press.
class Gesture_Swipe : public Gesture_Base {
public:
    float startThreshold = 20;
    bool relative = false;  // The vector is the last frame's way, not the whole.

    GestureType Type() const override { return GestureType::SWIPE; }

    bool Recognize() override {
        if (GestureManager::touchCount() != 1) return Cancel();
        if (manager->TouchDown(0)) {
            firstPos = manager->TouchPosition(0);
            return false;
        }
        if (!firstPos || manager->TouchReleased(0)) return Cancel();
        if (!manager->TouchHold(0)) return false;
        return started ? Activate() : (started = DistanceFrom(firstPos) > startThreshold);
    }

    void DoUpdate(Ref<Gesture_Base> hooker) override {
        if (hooker != this) Cancel();
        if (!started) return;
        manager->swipeVector = (manager->TouchPosition(0) - *firstPos) * GestureManager::dpiFactor();
        if (relative) firstPos = manager->TouchPosition(0);
    }

private:
    bool Cancel() {
        started = false;
        firstPos.reset();
        manager->swipeVector = Vec3(0);
        return false;
    }

    bool started = false;
    std::optional<Vec3> firstPos;
};

// The two-finger gestures have their places in the order, but the game is played with one finger: they claim no frame.
class Gesture_Pan : public Gesture_Base {
public:
    float fingersDistance = 50;
    bool relative = false;

    GestureType Type() const override { return GestureType::PAN; }
    bool Recognize() override { return false; }
};

class Gesture_Zoom : public Gesture_Base {
public:
    GestureType Type() const override { return GestureType::ZOOM; }
    bool Recognize() override { return false; }
};

DESCRIBE_COMPONENT(Gesture_Hold, Gesture_Base) {
    FIELDS(startThreshold, cancelThreshold, continuesHold);
}

DESCRIBE_COMPONENT(Gesture_Tap, Gesture_Base) {
    FIELDS(cancelTime, cancelThreshold);
}

DESCRIBE_COMPONENT(Gesture_Swipe, Gesture_Base) {
    FIELDS(startThreshold, relative);
}

DESCRIBE_COMPONENT(Gesture_Pan, Gesture_Base) {
    FIELDS(fingersDistance, relative);
}

DESCRIBE_COMPONENT(Gesture_Zoom, Gesture_Base) {}

}  // namespace Lumo::Tarvelund
