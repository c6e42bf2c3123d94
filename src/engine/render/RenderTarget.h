#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Pixels.h"

namespace engine {

struct Gpu;

// A picture on the GPU to draw into and read back. GL is started when it is first used.
class RenderTarget {
public:
    // Throws unless both sides are positive.
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Replaces the picture by `source`, stretched over all of it and drawn through `material`.
    void Blit(const Texture& source, const Material& material = Material::Default());
    // Replaces it by what the cameras and the overlay show now. It should have the screen's size.
    void DrawScene();
    Pixels Read();

private:
    Gpu& Begin();

    int width_;
    int height_;
    std::weak_ptr<Gpu> gpu_;
    unsigned image_ = 0;
};

}  // namespace engine
