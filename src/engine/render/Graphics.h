#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Pixels.h"

namespace engine {

struct Gpu;

// The picture as a whole: every camera from the lowest to the highest, and then the overlay.
namespace Graphics {

// What the scene shows at this moment, in the screen's size. It also works in a frame that is not drawn and without a
// window, and starts GL if need be. Call it at the end of the frame to see what the player sees.
Pixels CaptureScreen();

// Has every camera that sees `layer` draw the mesh in this frame, over its other things.
void DrawMesh(std::shared_ptr<const Mesh> mesh, const Mat4& toWorld, std::shared_ptr<const Material> material,
              int layer = 0);

// Our own share of drawing: fills the batcher with what the scene shows.
void BatchScene(Gpu& gpu);
// The same, and then GL draws it into the target that the device has begun.
void DrawScene(Gpu& gpu);
// The same onto the window, as a change to the picture that it showed last. With `rehearse`, the driver is readied for
// one more state as well.
void DrawWindow(Gpu& gpu, bool rehearse);

struct Stats {
    int drawCalls = 0;  // Into the window, only those that drew what changed.
    int vertices = 0;
};
// Of the scene as it was last drawn.
const Stats& LastStats();

}  // namespace Graphics
}  // namespace engine
