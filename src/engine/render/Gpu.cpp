#include "engine/render/Gpu.h"

#include "engine/core/Loop.h"

namespace engine {
namespace {

std::weak_ptr<Gpu> current;

// Never destroyed at exit, when the GL driver may be gone already.
std::shared_ptr<Gpu>& Offscreen() {
    static auto* const gpu = new std::shared_ptr<Gpu>();
    return *gpu;
}

const FrameService closeOffscreen(Phase::Stop, [] { Offscreen().reset(); });

}  // namespace

std::shared_ptr<Gpu> Gpu::Open(const WindowOptions& options) {
    Offscreen().reset();
    auto gpu = std::make_shared<Gpu>(options);
    current = gpu;
    return gpu;
}

std::shared_ptr<Gpu> Gpu::Current() {
    if (auto gpu = current.lock()) return gpu;
    return Offscreen() = Open({.width = 16, .height = 16, .offscreen = true});
}

}  // namespace engine
