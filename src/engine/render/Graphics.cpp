/*
 * Every camera's drawables and loose meshes, and last the overlay's, are gathered into the
 * batcher, which the device then draws: whole into a target that was begun before, or onto the
 * window only where the picture has changed. Frame services run around this: loose meshes are
 * dropped in the Input phase, preRender and willRender are raised in Layout, and postRender in
 * End. The loose meshes and the statistics are shared by all functions here, so a second drawing
 * in a frame shows the same loose meshes and replaces the numbers of the first.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Contain.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderTarget.h"

namespace engine::Graphics {
namespace {

struct LooseMesh {
    std::shared_ptr<const Mesh> mesh;
    Mat4 toWorld;
    std::shared_ptr<const Material> material;
    int layer;
};

std::vector<LooseMesh> looseMeshes;
Stats stats;

void Collect(Gpu& gpu, const View& view) {
    DrawList list(gpu.textures, gpu.batcher, view);
    for (Drawable* drawable : Drawable::SortedFor(view)) {
        Contain(drawable->TypeName(), [&] { drawable->Draw(list); });
        // One list serves all drawables of the view, so a clip that one left behind would cut the
        // next as well.
        list.ResetClip();
    }
    for (const LooseMesh& loose : looseMeshes) {
        // The overlay has no camera, so loose meshes do not show there.
        if (!view.camera || !view.camera->SeesLayer(loose.layer)) continue;
        Contain("DrawMesh", [&] { list.Add(*loose.mesh, loose.toWorld, {.material = loose.material.get()}); });
    }
}

void RaisePreRender() {
    // Handlers may disable or destroy what is still to come, so each drawable is held by a Ref and
    // tested again just before its turn.
    std::vector<Ref<Drawable>> watched;
    for (Drawable* drawable : Drawable::All()) {
        if (!drawable->willRender.IsEmpty()) watched.push_back(drawable);
    }
    for (const Ref<Camera> camera : Camera::All()) {
        if (camera) camera->preRender.Invoke();
        // The camera's own handler may have destroyed it, hence the second test. The view is taken
        // only after that handler, so that it includes what the handler changed.
        if (!camera || watched.empty()) continue;
        const View view = camera->GetView();
        for (const Ref<Drawable> drawable : watched) {
            const bool shown = drawable && drawable->IsActiveAndEnabled() && drawable->SeenBy(view);
            if (shown && drawable->InView(view)) drawable->willRender.Invoke();
        }
    }
}

void RaisePostRender() {
    for (const Ref<Camera> camera : Camera::All()) {
        if (camera) camera->postRender.Invoke();
    }
}

Color Background() {
    const auto cameras = Camera::All();
    // Only the first camera's background counts. Its alpha is forced to 1, so the picture is
    // cleared to an opaque colour.
    return cameras.empty() ? Colors::Black : cameras.front()->background.WithAlpha(1);
}

// They are kept between frames, for a capture that is taken then.
const FrameService dropLooseMeshes(Phase::Input, [] { looseMeshes.clear(); }, -1000);
const FrameService beforeDrawing(Phase::Layout, RaisePreRender, 1000);
const FrameService afterDrawing(Phase::End, RaisePostRender, -1000);

}  // namespace

Pixels CaptureScreen() {
    const glm::ivec2 size(Screen::Size());
    RenderTarget target(size.x, size.y);
    target.DrawScene();
    return target.Read();
}

void DrawMesh(std::shared_ptr<const Mesh> mesh, const Mat4& toWorld, std::shared_ptr<const Material> material,
              int layer) {
    if (mesh) looseMeshes.push_back({std::move(mesh), toWorld, std::move(material), layer});
}

void BatchScene(Gpu& gpu) {
    // All views append to the same batcher, so it is emptied once here and not for each view.
    gpu.textures.BeginPicture();
    gpu.batcher.Clear();
    for (const Ref<Camera> camera : Camera::All()) Collect(gpu, camera->GetView());
    Collect(gpu, View::Overlay(Screen::Size()));
}

void DrawScene(Gpu& gpu) {
    BatchScene(gpu);
    gpu.device.Clear(Background());
    const int calls = gpu.device.Draw(gpu.batcher);
    stats = {calls, static_cast<int>(gpu.batcher.Vertices().size())};
}

void DrawWindow(Gpu& gpu, bool rehearse) {
    BatchScene(gpu);
    const glm::ivec2 size(Screen::Size());
    // Where the window does not keep its picture, one is kept beside it and copied over.
    Gpu::Shown& shown = gpu.shown;
    const bool beside = !gpu.window.KeepsPicture();
    if (beside && shown.size != size) {
        if (shown.image != 0) gpu.device.DeleteImage(shown.image);
        shown.image = gpu.device.CreateImage(size.x, size.y);
        shown.size = size;
        // A new image holds nothing of the last picture. Compared with the old record, unchanged
        // parts would be left undrawn in it.
        shown.damage.Forget();
    }
    gpu.device.Begin(beside ? shown.image : 0, size.x, size.y);
    const PixelBox speck = rehearse && gpu.device.Prepare() ? PixelBox{Vec2(0), Vec2(1)} : PixelBox{};

    const Color background = Background();
    // The size, the background and the textures' generation are compared too, because they can
    // change the picture while the vertices stay the same.
    const auto regions = shown.damage.Compare(gpu.batcher, {size, background, gpu.textures.Generation()}, speck);
    const int calls = gpu.device.Redraw(gpu.batcher, regions, background);
    if (beside) gpu.device.Show(shown.image);
    // The vertices are those of the whole scene, even when the calls drew only a small part of it.
    stats = {calls, static_cast<int>(gpu.batcher.Vertices().size())};
}

const Stats& LastStats() {
    return stats;
}

}  // namespace engine::Graphics
