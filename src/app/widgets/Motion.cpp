// Widgets that keep a decoration moving.

#include "app/widgets/UIFloat.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {
namespace {

// Each axis is drawn on its own, so the offsets fill a box, and an axis with range 0 stays still.
Vec3 RandomOffset(Vec3 range) {
    return {Random::Range(-range.x, range.x), Random::Range(-range.y, range.y), Random::Range(-range.z, range.z)};
}

}  // namespace

DESCRIBE_COMPONENT(UIFloat, Base) {
    FIELDS(noiseRange, noiseSpeed, timeOffset, randomTimeOffset);
}

void UIFloat::OnStart() {
    const auto rect = rectTransform();
    currentPos = rect ? rect->AnchoredPosition3D() : transform().LocalPosition();
    // The set offset becomes the upper limit of a random one, which puts copies with the same
    // settings out of step; 0 stays 0.
    if (randomTimeOffset) timeOffset = Random::Range(0.0f, timeOffset);
}

void UIFloat::OnFrame() {
    // The scale slows the clock here and shrinks the swing below: at 0 the item rests at
    // currentPos and its phase is held.
    time += Time::Delta() * moveScale_;
    const Vec3 phase = noiseSpeed * (time + timeOffset);
    // Sine on x and cosine on y trace an ellipse when both speeds are equal: with ranges of 10 and
    // full scale, the offset is (0, 10) at phase 0 and (10, 0) a quarter turn later.
    const Vec3 position =
        currentPos + noiseRange * Vec3(std::sin(phase.x), std::cos(phase.y), std::cos(phase.z)) * moveScale_;
    if (const auto rect = rectTransform()) return rect->SetAnchoredPosition3D(position);
    transform().SetLocalPosition(position);
}

// Sways around the angles that it started with.
class UIFloatRotation : public Base {
public:
    Vec3 noiseRange{0, 0, 5};
    Vec3 noiseSpeed{0, 0, 1};
    float timeOffset = 0;

private:
    void OnStart() override { currentRot = transform().LocalEulerAngles(); }
    void OnFrame() override {
        // Runs on the common clock, so items with the same speed and timeOffset sway together.
        transform().SetLocalEulerAngles(currentRot + noiseRange * glm::sin(noiseSpeed * (Time::Now() + timeOffset)));
    }

    Vec3 currentRot{0};
};

DESCRIBE_COMPONENT(UIFloatRotation, Base) {
    FIELDS(noiseRange, noiseSpeed, timeOffset);
}

// Turns about its own z axis for ever.
class UIRotator : public Component {
public:
    float speed = 0;  // Degrees a second.

private:
    void OnFrame() override {
        const Quat turn = FromEuler({0, 0, speed * Time::Delta()});
        // The turn is multiplied on the right to act about the item's own axis. Normalizing keeps
        // rounding errors from building up over many frames.
        transform().SetLocalRotation(glm::normalize(transform().LocalRotation() * turn));
    }
};

DESCRIBE_COMPONENT(UIRotator, Component) {
    FIELDS(speed);
}

// Swells and shrinks, to draw the eye.
class GuidePointer : public Component {
public:
    float scalePercent = 0;
    float speed = 0;

private:
    void OnStart() override { currScale = transform().LocalScale(); }
    // The swing is added to each axis, not multiplied: with scalePercent 0.1 a scale of 1 moves
    // between 0.9 and 1.1, and one of 2 between 1.9 and 2.1.
    void OnFrame() override { transform().SetLocalScale(currScale + std::sin(Time::Now() * speed) * scalePercent); }

    Vec3 currScale{1};
};

DESCRIBE_COMPONENT(GuidePointer, Component) {
    FIELDS(scalePercent, speed);
}

// Makes rectangles tremble.
class Shake2D : public Component {
public:
    float ShakeRange = 0;
    std::vector<Ref<RectTransform>> ShakeTarget;

private:
    void OnStart() override {
        for (const auto target : ShakeTarget) InitPosition.push_back(target->AnchoredPosition());
    }

    void OnFrame() override {
        // InitPosition matches ShakeTarget by index, so the targets must not be removed or
        // reordered after the start. Offsets are taken from the stored places, so the trembling
        // never wanders off.
        for (std::size_t i = 0; i < InitPosition.size(); ++i) {
            ShakeTarget[i]->SetAnchoredPosition(InitPosition[i] + Vec2(RandomOffset({ShakeRange, ShakeRange, 0})));
        }
    }

    std::vector<Vec2> InitPosition;
};

DESCRIBE_COMPONENT(Shake2D, Component) {
    FIELDS(ShakeRange, ShakeTarget);
}

// Jumps now and then to another place or angle near the one that it started with. The range is in world units.
class SimpleMovement : public Component {
public:
    Vec3 range{0};
    Vec3 angle{0};
    float delayTime = 0;
    bool randomzie = false;
    bool randomzieAngle = false;

private:
    void OnStart() override {
        initPosition = transform().Position();
        initRotation = transform().LocalEulerAngles();
    }

    void OnFrame() override {
        delayTimeCounter += Time::Delta();
        if (delayTimeCounter <= delayTime) return;
        // The excess is dropped, so a jump comes on the first frame past the delay: with 0.5 and
        // frames of 0.2 seconds, every 0.6.
        delayTimeCounter = 0;
        if (randomzie) transform().SetPosition(initPosition + RandomOffset(range));
        if (randomzieAngle) transform().SetLocalEulerAngles(initRotation + RandomOffset(angle));
    }

    Vec3 initPosition{0};
    Vec3 initRotation{0};
    float delayTimeCounter = 0;
};

DESCRIBE_COMPONENT(SimpleMovement, Component) {
    FIELDS(range, angle, delayTime, randomzie, randomzieAngle);
}

// Plays its item's particles again and again, at uneven intervals.
class ParticleRandomPlay : public Component {
public:
    Vec2 delayTime{0};  // The shortest and the longest.

private:
    float DelayTime() const { return Random::Range(delayTime.x, delayTime.y); }
    void OnStart() override { ScheduleNext(); }

    void ScheduleNext() {
        Schedule("Play", DelayTime(), [this] {
            // Each run books the next with a newly drawn delay, so one play at a time is pending.
            ScheduleNext();
            GetComponent<ParticleSystem>()->Play();
        });
    }
};

DESCRIBE_COMPONENT(ParticleRandomPlay, Component) {
    FIELDS(delayTime);
}

}  // namespace Lumo::Tarvelund
