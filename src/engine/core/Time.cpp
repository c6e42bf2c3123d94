/*
 * Keeps the game's clocks in one state that BeginFrame advances once per frame, so all readers
 * within a frame see the same game time. Real, Wall and Sleep go straight to the current clock
 * instead. Replacing the clock replaces the whole state.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <thread>

#include "support/DateTime.h"

namespace engine::Time {
namespace {

class SystemClock : public Clock {
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    std::chrono::system_clock::time_point Wall() const override { return std::chrono::system_clock::now(); }
    void Sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
};

// The order of the first three members matters, for each is initialised from the one before. Sums
// are kept in double so that short frames still count late in a long run; readers get them as
// float.
struct State {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    double start = clock->Seconds();
    double lastFrame = start;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float smoothDelta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

float Now() {
    return static_cast<float>(TheState().now);
}

float Delta() {
    return TheState().delta;
}

float SmoothDelta() {
    return TheState().smoothDelta;
}

float Scale() {
    return TheState().scale;
}

void SetScale(float scale) {
    TheState().scale = std::max(scale, 0.0f);
}

float UnscaledNow() {
    return static_cast<float>(TheState().unscaledNow);
}

float UnscaledDelta() {
    return TheState().unscaledDelta;
}

double Real() {
    return TheState().clock->Seconds() - TheState().start;
}

std::chrono::system_clock::time_point Wall() {
    return TheState().clock->Wall();
}

std::int64_t FrameCount() {
    return TheState().frames;
}

void Sleep(double seconds) {
    TheState().clock->Sleep(seconds);
}

void SetClock(std::shared_ptr<Clock> clock) {
    // Has to come before the clock is moved away below. The lambda holds its own share of it.
    support::SetWallClock([clock] { return support::DateTime::FromSystemTime(clock->Wall()); });
    TheState() = State{std::move(clock)};
}

void BeginFrame() {
    State& state = TheState();
    const double reading = state.clock->Seconds();
    // After a gap of 2 seconds the frame counts as 1/3. The rest is dropped and not caught up,
    // since lastFrame takes the full reading.
    state.unscaledDelta = std::min(static_cast<float>(reading - state.lastFrame), longestFrame);
    state.delta = state.unscaledDelta * state.scale;
    // Goes a fifth of the way each frame: with a steady delta of 0.1 it reads 0.02, then 0.036.
    state.smoothDelta += (state.delta - state.smoothDelta) * 0.2f;
    state.lastFrame = reading;
    state.unscaledNow += state.unscaledDelta;
    state.now += state.delta;
    ++state.frames;
}

}  // namespace engine::Time
