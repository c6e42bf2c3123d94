#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/scene/Routine.h"
#include "support/DateTime.h"

// Small services for time, chance and geometry. Draws without a generator use the engine's.
namespace Quorix {

namespace Utils {

// Reads the seconds since it was set, on each of the three clocks. With a delay it starts below zero.
class StopWatch {
public:
    static StopWatch Create(float delay = 0) { return StopWatch().Reset(delay); }
    StopWatch& Reset(float delay = 0);

    float Timer() const;
    float UnscaledTimer() const;
    float RealtimeTimer() const;

private:
    float counter = 0;
    float unscaledCounter = 0;
    double realtimeCounter = 0;
};

// The forms that take a text throw support::FormatError for one that is no number.
support::DateTime UnixTimeToTime(std::int64_t seconds);
support::DateTime UnixTimeToTime(std::string_view seconds);
support::DateTime UnixTimeToLocalTime(std::int64_t seconds);
support::DateTime UnixTimeToLocalTime(std::string_view seconds);

// "01:15.5", or from an hour on "01:02:05". Up to three decimals.
std::string TimeToString(double seconds, int decimals);

// Between the two, and the likelier the higher.
float RandomDoubleHigh(float min, float max);
int RandomDoubleHigh(int min, int max);

// Picks a key from pairs of key and weight. What the weights leave short of 1 is shared equally. Throws for none.
template <class Table>
auto ProbabilityRandom(const Table& table) {
    if (std::empty(table)) throw std::out_of_range("There is nothing to pick from");
    float rest = engine::Random::Value();
    for (const auto& [key, weight] : table) {
        rest -= weight;
        if (rest < 0) return key;
    }
    return std::next(std::begin(table), engine::Random::Range(0, static_cast<int>(std::size(table))))->first;
}

}  // namespace Utils

// One step of a simple generator, 0 to 32767; the caller keeps the seed. A range of 0 is no limit.
namespace Randomer {
int Random(int seed, int range = 0);
}

namespace RandomEx {
engine::Vec3 InsideUnitCircle(support::Random& generator);
// One of 100,001 evenly spaced values, both ends among them.
float Next(support::Random& generator, float min, float max);
}  // namespace RandomEx

namespace MathEx {

inline bool Any(engine::Vec2 vector) {
    return vector != engine::Vec2(0);
}
inline bool Any(engine::Vec3 vector) {
    return vector != engine::Vec3(0);
}

// Each component c becomes a draw from -c to c.
engine::Vec2 Randomize(engine::Vec2 vector);
engine::Vec3 Randomize(engine::Vec3 vector);
// On a rectangle around the origin. Its long and its short sides are equally likely.
engine::Vec2 RandomOnRectEdge(engine::Vec2 size);
// A distance between the two, to either side.
float RandomRadius(float startRadius, float endRadius);

// With a share for each axis.
engine::Vec3 LerpTo(engine::Vec3 a, engine::Vec3 b, engine::Vec3 t);
// Rotations blend along the shorter arc.
engine::Quat LerpTo(engine::Quat a, engine::Quat b, float t);
engine::Quat LerpTo(engine::Quat a, float x, float y, float z, float t);
// With a share for each component, which is not limited to 0..1.
engine::Quat LerpTo(engine::Quat a, engine::Quat b, engine::Vec4 t);

}  // namespace MathEx

// For a routine to await.
namespace TaskEx {
inline engine::Wait Yield() {
    return engine::NextFrame();
}
// The present frame counts as the first.
engine::Routine DelayInFrames(int frames);
// In real time.
engine::Routine DelayInSeconds(float seconds);
}  // namespace TaskEx

}  // namespace Quorix
