/*
 * Offers two ways to run a frame. Frame goes through the display and waits for the device to
 * finish, while OwnWork steps the loop and batches the scene itself, and counts only the processor
 * time of the calling thread.
 */
#include "Stage.h"

#include "Meter.h"
#include "engine/core/Loop.h"
#include "engine/render/Gpu.h"
#include "engine/render/Graphics.h"
#include "engine/templates/Assets.h"

namespace bench {

using namespace engine;

Stage::Stage(std::string_view firstScene)
    : display_({.title = "Benchmark", .width = Width, .height = Height, .waitsForDisplay = false}) {
    Assets::AddRoot(Assets::ShareFolder() / "test-assets");
    Loop::Start(firstScene);
}

Stage::~Stage() {
    Loop::Stop();
}

void Stage::Frame() {
    display_.Frame();
    Gpu::Current()->device.Finish();
}

double Stage::OwnWork() {
    const double start = Read(CLOCK_THREAD_CPUTIME_ID);
    Loop::Step(false);
    Graphics::BatchScene(*Gpu::Current());
    return Read(CLOCK_THREAD_CPUTIME_ID) - start;
}

double Stage::OwnWork(const std::function<void()>& change) {
    std::vector<double> times;
    for (int count = 0; count < 5 * MeasuredFrames; ++count) {
        // Runs before OwnWork reads its clock, so the cost of the change itself stays out of the
        // median.
        change();
        times.push_back(OwnWork());
    }
    return Percentile(times, 50);
}

}  // namespace bench
