#pragma once

namespace engine {

// Smooth noise in [0, 1] that changes about once per unit. The same in every run.
float PerlinNoise(float x, float y);

}  // namespace engine
