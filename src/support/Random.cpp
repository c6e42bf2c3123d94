/*
 * Generates pseudo-random numbers from one 64-bit state, which NextBits advances and the other
 * methods scale to their range.
 */
#include "support/Random.h"

#include <random>

namespace support {

Random::Random() {
    std::random_device entropy;
    state_ = std::uniform_int_distribution<std::uint64_t>()(entropy);
}

// SplitMix64, which mixes well even from small and neighbouring seeds.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Next(int first, int end) {
    if (end <= first) return first;
    // Subtracts in 64 bits, because the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(NextBits() % count));
}

double Random::NextDouble() {
    // Keeps the 53 bits that a double holds exactly, so the result cannot round up to 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::NextFloat() {
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

}  // namespace support
