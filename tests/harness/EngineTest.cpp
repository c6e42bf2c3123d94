#include "tests/harness/EngineTest.h"

#include <cmath>
#include <fstream>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/templates/Assets.h"
#include "tests/common/Scratch.h"

namespace tests {
namespace {

const auto clock = std::make_shared<ManualClock>();
std::function<void()> beforeEachFrame;

std::filesystem::path WrittenAssets() {
    return ScratchFolder() / "assets";
}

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

EngineTest::EngineTest() {
    engine::Assets::AddRoot(engine::Assets::ShareFolder() / "test-assets");
    engine::Assets::AddRoot(WrittenAssets());
    engine::Time::SetClock(clock);
    engine::Random::Seed(1);
}

EngineTest::~EngineTest() {
    beforeEachFrame = nullptr;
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
