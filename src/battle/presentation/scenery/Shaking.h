#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

// What the camera's shake and that of a control have in common.
namespace Lumo::Tarvelund::Shaking {

// `wanted`, or without one a time that grows with the strength.
inline float Duration(float strength, float wanted) {
    return wanted > 0.01f ? wanted : 0.1f + 0.025f * strength;
}

inline float Factor(float strength) {
    return 1 + 0.2f * strength;
}

// By chance, up to `range` to either side.
inline engine::Vec3 Within(engine::Vec3 range) {
    const auto pick = [](float limit) { return engine::Random::Range(-limit, limit); };
    return {pick(range.x), pick(range.y), pick(range.z)};
}

}  // namespace Lumo::Tarvelund::Shaking
