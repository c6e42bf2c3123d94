#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/SceneItem.h"

namespace tests {

// Time that moves only when it is told to. The wall clock starts at noon on 1 March 2025, UTC.
class ManualClock : public engine::Clock {
public:
    double Seconds() const override { return seconds_; }
    std::chrono::system_clock::time_point Wall() const override;
    void Sleep(double) override {}
    void Advance(double seconds) { seconds_ = seconds_ + seconds; }
    void Reset() { seconds_ = 0; }

private:
    std::atomic<double> seconds_ = 0;
};

// Runs the engine without a window, at a fixed rate and as fast as the processor goes.
namespace Frames {

inline constexpr float duration = 1.0f / 60;

ManualClock& Clock();
void Step(int count = 1, bool draw = false);
void StepSeconds(float seconds);
// Whether the condition came true within that much unscaled game time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 30);
// Runs before each frame; a flow lets the outside world catch up here.
void SetBeforeEachFrame(std::function<void()> action);
// Runs after each frame, before the test goes on: a flow lets the outside world take in what the frame asked for, so
// that what the test then reads or plans of it does not depend on how fast the threads outside went.
void SetAfterEachFrame(std::function<void()> action);

}  // namespace Frames

// An empty scene with the test assets at hand. Start-up hooks run only if the test calls Loop::Start.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Writes `yaml` as the asset `path`, for this test only.
    static void AddAsset(std::string_view path, std::string_view yaml);
    // Instantiates a template that is written in the test.
    static engine::Ref<engine::SceneItem> Make(std::string_view yaml, engine::Ref<engine::SceneItem> parent = {});
};

}  // namespace tests
