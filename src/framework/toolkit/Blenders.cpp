/*
 * Moves a current value towards its destination by a step that depends on the frame time. The
 * first two blenders snap to the exact destination once they are close, and still return true for
 * that frame, so the caller sees the final value before the next call returns false.
 */
#include "framework/toolkit/Blenders.h"

#include <limits>

namespace Quorix {
namespace {

// The tolerance is a millionth of the larger value, 0.001 at 1000. Without `least` two zeros would
// count as different, since 0 < 0 fails.
bool Approximately(float a, float b) {
    constexpr float least = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), least);
}

void Snap(float& current, float destination) {
    if (Approximately(current, destination)) current = destination;
}

}  // namespace

const BlenderVector2 BlenderVector2::zero(0, 0, 1);
const BlenderVector2 BlenderVector2::one(1, 1, 1);
const BlenderVector3 BlenderVector3::zero(0, 0, 0, 1);
const BlenderVector3 BlenderVector3::one(1, 1, 1, 1);

bool BlenderValue::Update(float deltaTime) {
    if (Approximately(current, destination)) return false;
    current = engine::Lerp(current, destination, speed * deltaTime);
    Snap(current, destination);
    return true;
}

bool BlenderVector2::Update(float deltaTime) {
    if (Approximately(current.x, destination.x) && Approximately(current.y, destination.y)) return false;
    const float step = speed * deltaTime;
    current = blendMode == BlendMode::StaticSpeed ? engine::MoveTowards(current, destination, step)
                                                  : engine::Lerp(current, destination, step);
    Snap(current.x, destination.x);
    Snap(current.y, destination.y);
    return true;
}

bool BlenderVector3::Update(float deltaTime) {
    const engine::Vec3 gap = value - current;
    if (glm::length(gap) < 1e-5f) return false;
    // At speed 5 and 0.02 seconds it covers a tenth of the gap; a gap of 0.02 or less is closed
    // whole.
    current = glm::length(gap) <= deltaTime ? value : current + gap * speed * deltaTime;
    return true;
}

}  // namespace Quorix
