#pragma once

#include "engine/core/Math.h"

namespace engine::DebugDraw {

// A thin line between two points of the world, over everything else that the cameras show in this frame.
void Line(Vec3 from, Vec3 to, Color color);

}  // namespace engine::DebugDraw
