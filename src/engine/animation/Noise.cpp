/*
 * Moves GLM's Perlin noise, roughly -1 to 1, into [0, 1].
 */
#include "engine/animation/Noise.h"

#include <algorithm>

#include <glm/gtc/noise.hpp>

namespace engine {

float PerlinNoise(float x, float y) {
    return std::clamp(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)), 0.f, 1.f);
}

}  // namespace engine
