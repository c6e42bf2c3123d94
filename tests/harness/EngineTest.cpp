#include "tests/harness/EngineTest.h"

#include <cmath>
#include <fstream>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/templates/Assets.h"
#include "tests/common/Scratch.h"

namespace tests {
namespace {

const auto clock = std::make_shared<ManualClock>();
std::function<void()> beforeEachFrame;
std::function<void()> afterEachFrame;

std::filesystem::path WrittenAssets() {
    return ScratchFolder() / "assets";
}

// Every test in a program that has the engine ends as a run of the application does, whether it started the engine
// or only used a part of it: the stop resets what the run left for the next test.
class StopAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::Loop::Stop(); }
};

[[maybe_unused]] const bool stopsAfterEachTest =
    (testing::UnitTest::GetInstance()->listeners().Append(new StopAfterEachTest), true);

}  // namespace

std::chrono::system_clock::time_point ManualClock::Wall() const {
    using namespace std::chrono;
    return sys_days(2025y / March / 1) + 12h + duration_cast<system_clock::duration>(duration<double>(Seconds()));
}

ManualClock& Frames::Clock() {
    return *clock;
}

void Frames::Step(int count, bool draw) {
    for (int i = 0; i < count; ++i) {
        if (beforeEachFrame) beforeEachFrame();
        clock->Advance(duration);
        engine::Loop::Step(draw);
        if (afterEachFrame) afterEachFrame();
    }
}

void Frames::StepSeconds(float seconds) {
    Step(static_cast<int>(std::lround(seconds / duration)));
}

bool Frames::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    for (float waited = 0; waited < limitSeconds; waited += duration) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Frames::SetBeforeEachFrame(std::function<void()> action) {
    beforeEachFrame = std::move(action);
}

void Frames::SetAfterEachFrame(std::function<void()> action) {
    afterEachFrame = std::move(action);
}

// Each test starts at noon on 1 March, on a screen of 1280 × 720 pixels, as the first test of a process does.
EngineTest::EngineTest() {
    engine::Assets::AddRoot(engine::Assets::ShareFolder() / "test-assets");
    engine::Assets::AddRoot(WrittenAssets());
    engine::Screen::SetSize(1280, 720);
    engine::Screen::SetDpi(0);
    clock->Reset();
    engine::Time::SetClock(clock);
    engine::Random::Seed(1);
}

EngineTest::~EngineTest() {
    beforeEachFrame = nullptr;
    afterEachFrame = nullptr;
    engine::Loop::Stop();
}

void EngineTest::AddAsset(std::string_view path, std::string_view yaml) {
    const std::filesystem::path file = WrittenAssets() / (std::string(path) + ".yaml");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << yaml;
}

engine::Ref<engine::SceneItem> EngineTest::Make(std::string_view yaml, engine::Ref<engine::SceneItem> parent) {
    static int count = 0;
    const std::string path = "Written" + std::to_string(++count);
    AddAsset(path, yaml);
    return engine::Instantiate(engine::Assets::LoadTemplate(path), parent);
}

}  // namespace tests
