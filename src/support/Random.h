#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace support {

// A small pseudo-random generator. A seed gives the same numbers on every platform. Not for secrets.
class Random {
public:
    // Seeded from the system's entropy.
    Random();
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextBits();
    // The upper end is left out: [0, 2147483647), [0, end) and [first, end). An empty range gives its lower end.
    int Next() { return Next(INT32_MAX); }
    int Next(int end) { return Next(0, end); }
    int Next(int first, int end);
    // In [0, 1).
    double NextDouble();
    float NextFloat();
    float NextFloat(float from, float to) { return from + (to - from) * NextFloat(); }

    template <class List>
    void Shuffle(List& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::swap(items[Next(count)], items[count - 1]);
        }
    }

    // Throws std::out_of_range for an empty list.
    template <class List>
    const auto& Pick(const List& items) {
        return items.at(Next(static_cast<int>(items.size())));
    }

private:
    std::uint64_t state_;
};

}  // namespace support
