#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// Where time comes from. The system's by default; tests hand in one that they advance themselves.
class Clock {
public:
    virtual ~Clock() = default;
    // Never goes back.
    virtual double Seconds() const = 0;
    // Also what support::DateTime::Now reads, on any thread.
    virtual std::chrono::system_clock::time_point Wall() const = 0;
    virtual void Sleep(double seconds) = 0;
};

// All in seconds.
namespace Time {

// A longer frame counts as this long, so that a hitch does not throw anything across the screen.
inline constexpr float longestFrame = 1.0f / 3;

// Game time: it stands still within a frame, and runs at Scale().
float Now();
float Delta();
// Delta, evened out over the last few frames.
float SmoothDelta();
float Scale();
void SetScale(float scale);

// Game time as it would be with a scale of 1.
float UnscaledNow();
float UnscaledDelta();

// Since the start, hitches and pauses included.
double Real();
std::chrono::system_clock::time_point Wall();

std::int64_t FrameCount();

// Blocks the main thread.
void Sleep(double seconds);

// These two belong to whoever runs the loop. Setting the clock starts time afresh.
void SetClock(std::shared_ptr<Clock> clock);
void BeginFrame();

}  // namespace Time
}  // namespace engine
