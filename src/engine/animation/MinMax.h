#pragma once

#include <cmath>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/templates/Codec.h"

namespace engine {

// A number that may change over time and differ by chance: a blend factor from 0 to 1 picks between two curves.
struct MinMaxCurve {
    MinMaxCurve(float constant = 0) : MinMaxCurve(constant, constant) {}
    MinMaxCurve(float low, float high) : min{{0, low}}, max{{0, high}} {}
    MinMaxCurve(const Curve& curve) : min(curve), max(curve) {}
    MinMaxCurve(Curve low, Curve high) : min(std::move(low)), max(std::move(high)) {}

    float Evaluate(float time, float blend) const { return std::lerp(min.Evaluate(time), max.Evaluate(time), blend); }

    Curve min;
    Curve max;
};

// The same for colours. White at first.
struct MinMaxGradient {
    MinMaxGradient() = default;
    MinMaxGradient(Color constant) : min{{0, constant}}, max{{0, constant}} {}
    MinMaxGradient(const Gradient& gradient) : min(gradient), max(gradient) {}
    MinMaxGradient(Gradient low, Gradient high) : min(std::move(low)), max(std::move(high)) {}

    Color Evaluate(float time, float blend = 1) const { return Lerp(min.Evaluate(time), max.Evaluate(time), blend); }

    Gradient min;
    Gradient max;
};

ENGINE_DECLARE_CODEC(MinMaxCurve);
ENGINE_DECLARE_CODEC(MinMaxGradient);

}  // namespace engine
