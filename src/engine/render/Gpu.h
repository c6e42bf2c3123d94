#pragma once

#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/Batcher.h"
#include "engine/render/Damage.h"
#include "engine/render/Device.h"
#include "engine/render/TextureStore.h"

namespace engine {

// A window and all that drawing keeps in its GL context. There is one at a time.
struct Gpu {
    // Throws when GL cannot be started.
    static std::shared_ptr<Gpu> Open(const WindowOptions& options);
    // The one that is open. If none is, one without a display is started and kept until the loop stops.
    static std::shared_ptr<Gpu> Current();

    explicit Gpu(const WindowOptions& options) : window(options) {}

    Window window;
    Device device;
    TextureStore textures{device};
    Batcher batcher;

    // What the window shows, kept from frame to frame so that each draws only what has changed.
    struct Shown {
        unsigned image = 0;
        glm::ivec2 size{0};
        Damage damage;
    } shown;
};

}  // namespace engine
