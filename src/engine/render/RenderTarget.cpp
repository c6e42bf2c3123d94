/*
 * Blit, DrawScene and Read all go through Begin, which makes the image on first use, and again,
 * cleared, once another Gpu has become current. The target holds its Gpu only weakly and so never
 * keeps it open.
 */
#include "engine/render/RenderTarget.h"

#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/Gpu.h"
#include "engine/render/Graphics.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A render target must have an area");
}

RenderTarget::~RenderTarget() {
    // Before the first use, or once the Gpu is gone, there is no image left to delete.
    if (const auto gpu = gpu_.lock()) gpu->device.DeleteImage(image_);
}

void RenderTarget::Blit(const Texture& source, const Material& material) {
    Gpu& gpu = Begin();
    const Vec2 size(width_, height_);
    Mesh quad;
    quad.AddQuad(Rect::FromCorners(Vec2(0), size));
    gpu.batcher.Clear();
    // The overlay view has the target's own size, so the quad from 0 to that size covers all of
    // it.
    DrawList(gpu.textures, gpu.batcher, View::Overlay(size)).Add(quad, Mat4(1), {&source, &material});
    gpu.device.Clear(Colors::Clear);
    gpu.device.Draw(gpu.batcher);
}

void RenderTarget::DrawScene() {
    Graphics::DrawScene(Begin());
}

Pixels RenderTarget::Read() {
    return Begin().device.Read();
}

Gpu& RenderTarget::Begin() {
    const auto gpu = Gpu::Current();
    // An expired or unset pointer locks to null, which differs from the current Gpu.
    const bool isNew = gpu_.lock() != gpu;
    if (isNew) image_ = gpu->device.CreateImage(width_, height_);
    gpu_ = gpu;
    gpu->device.Begin(image_, width_, height_);
    if (isNew) gpu->device.Clear(Colors::Clear);
    return *gpu;
}

}  // namespace engine
