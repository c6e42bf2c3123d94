#pragma once

#include <span>

#include "engine/animation/Curve.h"
#include "support/Describe.h"

namespace engine {

// How a value travels from one key to the next. `Smooth` flows through the keys without overshooting them, and
// comes to rest at the first and the last; the others shape each stretch by itself.
enum class Easing { Smooth, Linear, Step, In, Out, InOut, InCubic, OutCubic, InBack, OutBack, OutBounce, OutElastic };
DESCRIBE_ENUM(Easing, Smooth, Linear, Step, In, Out, InOut, InCubic, OutCubic, InBack, OutBack, OutBounce, OutElastic);

struct EasedKey {
    float time = 0;
    float value = 0;
    Easing arrival = Easing::Smooth;
};

// Works out the tangents (and the extra keys of a bounce), so the result is a curve like any other.
// The times must be strictly rising.
Curve EasedCurve(std::span<const EasedKey> keys);

// From (0, 0) to (1, 1).
Curve EasedCurve(Easing easing);

}  // namespace engine
