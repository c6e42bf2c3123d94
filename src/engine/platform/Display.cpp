#include "engine/platform/Display.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <malloc.h>

#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/SoundDevice.h"
#include "engine/render/Gpu.h"
#include "engine/render/Graphics.h"
#include "support/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

Gpu* shown = nullptr;
int picturesShown = 0;

void FollowSize(const Window& window) {
    const glm::ivec2 size = window.PixelSize();
    Screen::SetSize(size.x, size.y);
}

const FrameService draw(Phase::Draw, [] {
    if (!shown) return;
    // The first picture goes out at once. Each one after it readies one more drawing state.
    Graphics::DrawWindow(*shown, picturesShown++ > 0);
});

const FrameService present(Phase::Present, [] {
    if (shown) shown->window.Present();
});

// Spaces frames evenly at the target rate, without hurrying to make up for a slow one.
class Pacer {
public:
    void Wait(int framesPerSecond) {
        const auto period = framesPerSecond > 0 ? 1'000'000'000ns / framesPerSecond : 0ns;
        due_ = std::max(due_ + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

}  // namespace

Display::Display(const WindowOptions& options) : gpu_(Gpu::Open(options)) {
    // Left to itself, the allocator soon puts even pictures and sounds on the heap, which then grows with every scene.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    if (const auto icon = options.icon.empty() ? nullptr : Texture::Load(options.icon)) {
        gpu_->window.SetIcon(icon->GetPixels());
    }
    FollowSize(gpu_->window);
    shown = gpu_.get();
    picturesShown = 0;
}

Display::~Display() {
    shown = nullptr;
}

void Display::Frame() {
    Window& window = gpu_->window;
    window.TakeEvents(window.IsMinimised() ? 250ms : 0ms);
    Loop::SetPaused(window.IsMinimised());
    if (window.IsMinimised()) return Notifications::ShowDue();
    FollowSize(window);
    Loop::Step(true);
}

bool Display::WasClosed() const {
    return gpu_->window.WasClosed();
}

int RunWindowed(const WindowOptions& options, std::string_view firstScene) {
    std::optional<Display> display;
    try {
        display.emplace(options);
        Audio::SetOutput(MakeSoundDevice());
        Loop::Start(firstScene);
    } catch (const std::exception& exception) {
        support::Log::Error(options.title + " cannot start. " + exception.what());
        return EXIT_FAILURE;
    }

    for (Pacer pacer; !Loop::QuitRequested() && !display->WasClosed(); pacer.Wait(Loop::TargetFrameRate())) {
        display->Frame();
    }
    Loop::Stop();
    return EXIT_SUCCESS;
}

}  // namespace engine
