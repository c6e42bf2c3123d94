/*
 * Movement, wrapping and rotation helpers. The overloads for numbers and vectors share one
 * template each, and PingPong and ToEuler build on Repeat.
 */
#include "engine/core/Math.h"

namespace engine {
namespace {

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
    const float distance = glm::distance(from, to);
    // Landing on `to` exactly avoids overshooting: from 9 to 10 with a step of 3 gives 10. The
    // zero test keeps equal points from dividing by 0 when maxStep is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Floor wraps negative values upwards: -30 with length 360 becomes -30 + 360 = 330. The clamp
    // holds back rounding errors.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2, on its way back.
    return length - std::abs(Repeat(value, length * 2) - length);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding may push the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 angle(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    if (std::abs(sinX) > 0.99999f) angle = {angle.x, std::atan2(-m[0][2], m[0][0]), 0};
    angle = glm::degrees(angle);
    // Without the first test, a tiny negative angle would come out as nearly 360.
    const auto wrap = [](float value) { return std::abs(value) < 1e-4f ? 0 : Repeat(value, 360); };
    return {wrap(angle.x), wrap(angle.y), wrap(angle.z)};
}

}  // namespace engine
