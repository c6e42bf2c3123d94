/*
 * Turns eased keys into ordinary curve keys, so nothing about easing is left to do when the curve
 * is evaluated. The curve grows one stretch at a time, and each stretch first sets the leaving
 * tangent of the key that the one before it pushed.
 */
#include "engine/animation/Easing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

// The keys of an easing over the unit square.
std::vector<CurveKey> Shape(Easing easing) {
    // With the cubic of Curve::Evaluate, slopes 0 and 2 give exactly t², and 0 and 3 give t³.
    const auto slopes = [](float leaving, float arriving) {
        return std::vector<CurveKey>{{0, 0, 0, leaving}, {1, 1, arriving, 0}};
    };
    switch (easing) {
        case Easing::Linear: return slopes(1, 1);
        case Easing::In: return slopes(0, 2);
        case Easing::Out: return slopes(2, 0);
        case Easing::InCubic: return slopes(0, 3);
        case Easing::OutCubic: return slopes(3, 0);
        // An arrival steeper than 3 dips below 0 first: this is 2.7t³ - 1.7t², negative until
        // about t = 0.63.
        case Easing::InBack: return slopes(0, 4.7f);
        case Easing::OutBack: return slopes(4.7f, 0);
        case Easing::OutBounce:
            // Between equal values the slopes alone make the dips: the second piece sinks to 0.75
            // halfway, the third to 0.9375.
            return {{0, 0, 0, 0},
                    {4 / 11.f, 1, 5.5f, -2.75f},
                    {8 / 11.f, 1, 2.75f, -1.375f},
                    {10 / 11.f, 1, 1.375f, -0.6875f},
                    {1, 1, 0.6875f, 0}};
        case Easing::OutElastic:
            return {{0, 0, 0, 9}, {0.17f, 1.3f}, {0.36f, 0.88f}, {0.55f, 1.05f}, {0.75f, 0.985f}, {1, 1}};
        // Only InOut gets here, as AppendStretch deals with Smooth and Step itself.
        default: return slopes(0, 0);
    }
}

float Slope(const EasedKey& from, const EasedKey& to) {
    return (to.value - from.value) / (to.time - from.time);
}

// The harmonic mean of the slopes on both sides never overshoots a key.
float SmoothTangent(std::span<const EasedKey> keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    if (keys[index].arrival == Easing::Step || keys[index + 1].arrival == Easing::Step) return 0;
    const float before = Slope(keys[index - 1], keys[index]);
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes 1 and 3 give 1.5. At a peak or a dip the signs differ, and the key is flat.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Leads `curve`, which ends at the key before `index`, on to that key.
void AppendStretch(std::vector<CurveKey>& curve, std::span<const EasedKey> keys, std::size_t index) {
    const EasedKey& from = keys[index - 1];
    const EasedKey& to = keys[index];
    if (to.arrival == Easing::Smooth || to.arrival == Easing::Step) {
        const bool step = to.arrival == Easing::Step;
        curve.back().outTangent = step ? Infinity : SmoothTangent(keys, index - 1);
        curve.push_back({to.time, to.value, step ? Infinity : SmoothTangent(keys, index), 0});
        return;
    }
    const float slope = Slope(from, to);
    const std::vector<CurveKey> shape = Shape(to.arrival);
    // Stretching the unit square scales its tangents by the slope: from (1, 10) to (3, 20) that is
    // 5, so an In stretch arrives at 2 * 5 = 10.
    curve.back().outTangent = shape.front().outTangent * slope;
    for (const CurveKey& key : std::span(shape).subspan(1)) {
        curve.push_back({std::lerp(from.time, to.time, key.time), std::lerp(from.value, to.value, key.value),
                         key.inTangent * slope, key.outTangent * slope});
    }
}

}  // namespace

Curve EasedCurve(std::span<const EasedKey> keys) {
    if (keys.empty()) return {};
    std::vector<CurveKey> curve{{keys.front().time, keys.front().value}};
    for (std::size_t index = 1; index < keys.size(); ++index) AppendStretch(curve, keys, index);
    return Curve(std::move(curve));
}

Curve EasedCurve(Easing easing) {
    const EasedKey keys[]{{0, 0}, {1, 1, easing}};
    return EasedCurve(keys);
}

}  // namespace engine
