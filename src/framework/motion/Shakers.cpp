/*
 * Shakes a target's scale, and in the derived classes its position, rotation or UI size, for a
 * given time. Shake captures the resting pose and wakes the component; OnFrame then counts the
 * time down and calls Shaking with a strength that falls to 0. Every pose is worked out from the
 * captured one, so errors do not add up and the last call restores it.
 */
#include "framework/motion/Shakers.h"

#include "engine/animation/Noise.h"
#include "engine/templates/DescribeComponent.h"
#include "framework/toolkit/Utils.h"

namespace Quorix {

using namespace engine;

// Shakes position and rotation too.
class Shaker : public ShakerBase {
public:
    Vec3 rotateRange;
    Vec3 moveRange;

private:
    void BeforeShake() override {
        ShakerBase::BeforeShake();
        initialPosition = target->LocalPosition();
        initialRotation = target->LocalRotation();
    }

    void Shaking(float strength) override {
        // A channel without a range is not written at all, so other code can drive it during a
        // shake.
        if (MathEx::Any(moveRange)) target->SetLocalPosition(initialPosition + Offset(moveRange) * strength);
        // Angles get half the strength: a range of 10 swings by at most 5 degrees.
        if (MathEx::Any(rotateRange))
            target->SetLocalRotation(initialRotation * FromEuler(Offset(rotateRange) * strength * 0.5f));
        ShakerBase::Shaking(strength);
    }

    Vec3 initialPosition;
    Quat initialRotation;
};

// Shakes a UI rectangle's size too.
class UiShaker : public ShakerBase {
public:
    Vec2 sizeRange;

private:
    void BeforeShake() override {
        ShakerBase::BeforeShake();
        if (const auto rect = target->rectTransform()) initialSize = rect->SizeDelta();
    }

    void Shaking(float strength) override {
        ShakerBase::Shaking(strength);
        // One wobble serves both axes, so width and height change together. A range of (20, 10)
        // adds at most (10, 5).
        if (MathEx::Any(sizeRange))
            target->rectTransform()->SetSizeDelta(initialSize + sizeRange * (Wobble() * strength * 0.5f));
    }

    Vec2 initialSize;
};

class ShakerBroadcaster : public Component {
public:
    std::string targetTag;

    void ShakeAll(float seconds) const { ShakerBase::ShakeAll(seconds, targetTag); }
};

DESCRIBE_COMPONENT(Quorix::ShakerBase, Component) {
    FIELDS(target, mode, speed, scaleRange);
    OPERATIONS(Shake);
}

DESCRIBE_COMPONENT(Quorix::Shaker, ShakerBase) {
    FIELDS(rotateRange, moveRange);
}

DESCRIBE_COMPONENT(Quorix::UiShaker, ShakerBase) {
    FIELDS(sizeRange);
}

DESCRIBE_COMPONENT(Quorix::ShakerBroadcaster, Component) {
    FIELDS(targetTag);
    OPERATIONS(ShakeAll);
}

void ShakerBase::OnCreate() {
    if (!target) target = transform();
}

void ShakerBase::OnStart() {
    Registry<ShakerBase>::Add(*this);
    timeOffset = Random::Value() * 100;
    // Shake may have been called before this, and then the component has to stay awake.
    SetEnabled(shakeTime.has_value());
}

void ShakerBase::Shake(float seconds) {
    SetEnabled(true);
    // During a shake the target is displaced, and capturing that pose would make it the new rest.
    // A call with 0 seconds ends a running shake on the next frame.
    if (!shakeTime && target) BeforeShake();
    shakeTime = seconds;
}

void ShakerBase::ShakeAll(float seconds, std::string_view tag) {
    Registry<ShakerBase>::ForEach(tag, [seconds](ShakerBase& shaker) { shaker.Shake(seconds); });
}

void ShakerBase::OnFrame() {
    if (!shakeTime) return;
    *shakeTime -= Time::UnscaledDelta();
    // Strength is the time left, capped at 1, so a shake of 0.5 seconds never exceeds half
    // strength. This must come before the check below: the call with 0 is what restores the pose.
    if (target) Shaking(Clamp01(*shakeTime));
    if (*shakeTime > 0) return;
    shakeTime.reset();
    SetEnabled(false);
}

void ShakerBase::Shaking(float strength) {
    if (MathEx::Any(scaleRange)) target->SetLocalScale(initialScale + scaleRange * (Wobble() * strength));
}

float ShakerBase::Wobble() const {
    // At the default speed of 8 the sine runs at 40 radians per second, a little over 6 swings.
    return mode == Mode::Sinus ? std::sin(5 * Timer()) : PerlinNoise(Timer(), Timer());
}

Vec3 ShakerBase::Offset(Vec3 range) const {
    return mode == Mode::Sinus ? RandomBySinus(Timer(), range) : RandomByPerlin(Timer(), range);
}

Vec3 ShakerBase::RandomBySinus(float time, Vec3 range) {
    // Slightly different rates let the axes drift apart, so the target does not just swing along
    // one line.
    return range * glm::sin(Vec3(4.5f, 5, 5.5f) * time);
}

Vec3 ShakerBase::RandomByPerlin(float time, Vec3 range) {
    // Shifting the first coordinate gives each axis a different stretch of the same noise.
    return range * Vec3(PerlinNoise(time + 1, time), PerlinNoise(time + 2, time), PerlinNoise(time + 3, time));
}

float ShakerBase::PerlinNoise(float x, float y) {
    // Maps 0 to 1 onto -1 to 1, so 0.75 becomes 0.5. Without `engine::` the name would mean this
    // function itself.
    return 2 * engine::PerlinNoise(x, y) - 1;
}

}  // namespace Quorix
