#pragma once

#include "framework/motion/Widget.h"

namespace Quorix {

// Wobbles its target for a while, fading out over the last second, and then puts it back exactly. The while is real
// time and the wobble game time, so in a paused game it freezes but still ends. This class shakes the scale.
class ShakerBase : public engine::Component {
public:
    enum class Mode { Sinus, Perlin };

    engine::Ref<engine::Transform> target;  // Its own item, if not given.
    Mode mode = Mode::Sinus;
    float speed = 8;
    engine::Vec3 scaleRange;

    // During a shake it only replaces the time that is left.
    void Shake(float seconds);
    // With an empty tag, every shaker.
    static void ShakeAll(float seconds, std::string_view tag = {});

    bool IsReferenceAvailable() const { return static_cast<bool>(target); }
    // The phase.
    float Timer() const { return (engine::Time::Now() + timeOffset) * speed; }

    static engine::Vec3 RandomBySinus(float time, engine::Vec3 range);
    static engine::Vec3 RandomByPerlin(float time, engine::Vec3 range);
    // From -1 to 1.
    static float PerlinNoise(float x, float y);

protected:
    virtual void BeforeShake() { initialScale = target->LocalScale(); }
    // Sets every channel that has a range; a strength of 0 is the captured pose.
    virtual void Shaking(float strength);

    // Both from -1 to 1, times the range.
    float Wobble() const;
    engine::Vec3 Offset(engine::Vec3 range) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float timeOffset = 0;
    std::optional<float> shakeTime;
    engine::Vec3 initialScale;
};

DESCRIBE_ENUM(ShakerBase::Mode, Sinus, Perlin);

}  // namespace Quorix
