#include "framework/toolkit/Utils.h"

#include <numbers>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "support/Numbers.h"

namespace Quorix {

using namespace engine;
using support::DateTime;

namespace Utils {
namespace {

// The mean of two draws is likeliest in the middle; folding it there puts the peak at the top.
template <class Number>
Number FoldedMean(Number min, Number max) {
    const auto [low, high] = std::minmax(min, max);
    const Number mean = (Random::Range(low, 2 * high - low) + Random::Range(low, 2 * high - low)) / 2;
    return mean > high ? 2 * high - mean : mean;
}

}  // namespace

StopWatch& StopWatch::Reset(float delay) {
    counter = Time::Now() + delay;
    unscaledCounter = Time::UnscaledNow() + delay;
    realtimeCounter = Time::Real() + delay;
    return *this;
}

float StopWatch::Timer() const {
    return Time::Now() - counter;
}

float StopWatch::UnscaledTimer() const {
    return Time::UnscaledNow() - unscaledCounter;
}

float StopWatch::RealtimeTimer() const {
    return static_cast<float>(Time::Real() - realtimeCounter);
}

DateTime UnixTimeToTime(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

DateTime UnixTimeToTime(std::string_view seconds) {
    return UnixTimeToTime(support::ParseLong(seconds));
}

DateTime UnixTimeToLocalTime(std::int64_t seconds) {
    return UnixTimeToTime(seconds).ToLocalTime();
}

DateTime UnixTimeToLocalTime(std::string_view seconds) {
    return UnixTimeToTime(seconds).ToLocalTime();
}

// Rounded before it is taken apart, so that 59.96 s carries into the minutes.
std::string TimeToString(double seconds, int decimals) {
    if (decimals < 0 || decimals > 3) decimals = 0;
    const double unit = std::pow(10, decimals);
    const double rounded = std::round(seconds * unit) / unit;
    const int whole = support::TruncateToInt(rounded);
    const std::string pattern = decimals > 0 ? "00." + std::string(decimals, '0') : "00";
    const std::string tail =
        fmt::format("{:02}:{}", whole % 3600 / 60, support::FormatReal(std::fmod(rounded, 60), pattern));
    return whole < 3600 ? tail : fmt::format("{:02}:{}", whole / 3600, tail);
}

float RandomDoubleHigh(float min, float max) {
    return FoldedMean(min, max);
}

int RandomDoubleHigh(int min, int max) {
    return FoldedMean(min, max);
}

}  // namespace Utils

int Randomer::Random(int seed, int range) {
    const auto value = static_cast<int>((static_cast<std::uint32_t>(seed) * 214013 + 2531011) >> 16 & 32767);
    return range == 0 ? value : value % range;
}

Vec3 RandomEx::InsideUnitCircle(support::Random& generator) {
    const double angle = 2 * std::numbers::pi * generator.NextDouble();
    const double radius = std::sqrt(generator.NextDouble());
    return {std::cos(angle) * radius, std::sin(angle) * radius, 0};
}

float RandomEx::Next(support::Random& generator, float min, float max) {
    constexpr int steps = 100000;
    return min + (max - min) * (static_cast<float>(generator.Next(steps + 1)) / steps);
}

Vec2 MathEx::Randomize(Vec2 vector) {
    return {Random::Range(-vector.x, vector.x), Random::Range(-vector.y, vector.y)};
}

Vec3 MathEx::Randomize(Vec3 vector) {
    return {Randomize(Vec2(vector)), Random::Range(-vector.z, vector.z)};
}

Vec2 MathEx::RandomOnRectEdge(Vec2 size) {
    const int along = Random::Value() < 0.5f ? 0 : 1;
    Vec2 point = size * (Random::Value() < 0.5f ? 0.5f : -0.5f);
    point[along] = Random::Range(-size[along] / 2, size[along] / 2);
    return point;
}

float MathEx::RandomRadius(float startRadius, float endRadius) {
    const float radius = Random::Range(startRadius, endRadius);
    return Random::Value() < 0.5f ? -radius : radius;
}

Vec3 MathEx::LerpTo(Vec3 a, Vec3 b, Vec3 t) {
    return glm::mix(a, b, glm::clamp(t, 0.0f, 1.0f));
}

Quat MathEx::LerpTo(Quat a, Quat b, float t) {
    return LerpTo(a, b, Vec4(Clamp01(t)));
}

Quat MathEx::LerpTo(Quat a, float x, float y, float z, float t) {
    return LerpTo(a, FromEuler({x, y, z}), t);
}

Quat MathEx::LerpTo(Quat a, Quat b, Vec4 t) {
    if (glm::dot(a, b) < 0) b = -b;
    const Vec4 blend = glm::mix(Vec4(a.x, a.y, a.z, a.w), Vec4(b.x, b.y, b.z, b.w), t);
    return glm::normalize(Quat(blend.w, blend.x, blend.y, blend.z));
}

Routine TaskEx::DelayInFrames(int frames) {
    for (; frames > 1; --frames) co_await Yield();
}

Routine TaskEx::DelayInSeconds(float seconds) {
    co_await Until([watch = Utils::StopWatch::Create(), seconds] { return watch.RealtimeTimer() >= seconds; });
}

}  // namespace Quorix
