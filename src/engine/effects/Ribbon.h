#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {

class Curve;
class Gradient;
struct Mesh;

// Adds a band through `points` that lies flat to a viewer who looks along `forward`. The width (times `shape`), the
// colour and the texture's u run from the first point to the last by distance.
void AddRibbon(Mesh& mesh, std::span<const Vec3> points, Vec3 forward, float width, const Curve& shape,
               const Gradient& color);

}  // namespace engine
