#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "support/Random.h"

// The game's source of chance. Main thread only. It starts from the system's entropy unless it is seeded.
namespace engine::Random {

support::Random& Generator();
void Seed(std::uint64_t seed);

// 0 to 1.
float Value();
// The upper end is left out.
int Range(int first, int end);
float Range(float from, float to);

Vec2 InsideUnitCircle();

}  // namespace engine::Random
