/*
 * Passes every draw through one shared generator, so seeding it repeats the whole sequence as long
 * as the calls keep their order.
 */
#include "engine/core/Random.h"

namespace engine::Random {
namespace {

template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    // Points outside the ball are drawn again; pulling them inwards instead would crowd the rim.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

support::Random& Generator() {
    static support::Random generator;
    return generator;
}

void Seed(std::uint64_t seed) {
    Generator() = support::Random(seed);
}

float Value() {
    return Generator().NextFloat();
}

int Range(int first, int end) {
    return Generator().Next(first, end);
}

float Range(float from, float to) {
    return Generator().NextFloat(from, to);
}

Vec2 InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

}  // namespace engine::Random
