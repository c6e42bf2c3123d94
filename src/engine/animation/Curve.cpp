/*
 * Samples a curve in three moves: the constructor sorts the keys once, a time outside them is
 * folded back by the wrap mode of that side, and the two keys around it then give a cubic piece.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    // An infinite tangent would spoil the arithmetic below, so a step leaves first.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

float WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    if (mode == WrapMode::Loop) return Repeat(time, length);
    if (mode == WrapMode::PingPong) return PingPong(time, length);
    return std::clamp(time, 0.f, length);
}

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Sorting is stable: of two keys at one time, the one given later takes over from that time.
    std::ranges::stable_sort(keys_, {}, &CurveKey::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    if (time < start || time > end)
        time = start + WrapTime(time - start, end - start, time < start ? preWrap : postWrap);

    const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
    // The last key's own time ends up here, as nothing lies after it.
    if (next == keys_.end()) return keys_.back().value;
    return Interpolate(*(next - 1), *next, time);
}

}  // namespace engine
