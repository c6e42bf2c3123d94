#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/templates/Codec.h"
#include "support/Describe.h"

namespace engine {

// What happens past the end. A curve holds its value for both `Once` and `ClampForever`; a clip stops for `Once`,
// and goes on showing its last pose for `ClampForever`.
enum class WrapMode { Once, Loop, PingPong, ClampForever };
DESCRIBE_ENUM(WrapMode, Once, Loop, PingPong, ClampForever);

// Brings `time` into [0, length].
float WrapTime(float time, float length, WrapMode mode);

// Tangents are slopes in value per second. An infinite one makes a step: the earlier key's value holds until the
// later key.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A number over time: cubic pieces between keys.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector(keys)) {}
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // In order of time.
    std::span<const CurveKey> Keys() const { return keys_; }
    // The last key's time, or 0.
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    WrapMode preWrap = WrapMode::ClampForever;
    WrapMode postWrap = WrapMode::ClampForever;

private:
    std::vector<CurveKey> keys_;
};

ENGINE_DECLARE_CODEC(Curve);

}  // namespace engine
