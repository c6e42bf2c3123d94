#pragma once

#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace engine {

class TextureStore;

// What triangles are filled with. The colours of vertex, tint and material are multiplied.
struct Paint {
    const Texture* texture = nullptr;    // None for the material's.
    const Material* material = nullptr;  // None for the default.
    Color tint{1, 1, 1, 1};
    bool oneSided = false;  // Leaves out the triangles that face away.
};

// A whole small texture on a rectangle, such as a letter.
struct Stamp {
    Rect area;
    const Texture* texture = nullptr;
    Color color{1, 1, 1, 1};
};

// Takes what is to be drawn, back to front, and turns it into few draw calls. Everything is copied at once, and
// whatever is invisible or out of sight is dropped.
class DrawList {
public:
    DrawList(TextureStore& textures, Batcher& batcher, const View& view);

    const View& GetView() const { return view_; }

    // Throws if a triangle names a vertex that the mesh does not have.
    void Add(const Mesh& mesh, const Mat4& toWorld, const Paint& paint = {});
    // The stamps bring their own textures; the material's mask and blur do not apply.
    void Add(std::span<const Stamp> stamps, const Mat4& toWorld, const Paint& paint = {});

    // Until the matching PopClip, nothing shows outside the upright box that `area` takes on the screen. Clips nest.
    void PushClip(const Rect& area, const Mat4& toWorld);
    void PopClip();
    void ResetClip() { clips_.resize(1); }

    // Whether any of `area` may show, inside the picture and the clip.
    bool InSight(const Rect& area, const Mat4& toWorld) const;
    // How many pixels one local unit covers around a local point.
    float PixelsPerUnit(const Mat4& toWorld, Vec2 point = {0, 0}) const;

private:
    // What of a mesh goes to the batcher as one piece.
    struct Part {
        std::vector<GpuVertex> vertices;
        std::vector<std::uint32_t> triangles;
    };

    bool Project(const Mesh& mesh, const Mat4& toClip);
    bool Measure();
    bool Shows(const PixelBox& box) const;
    void Submit(DrawState state, const PixelBox& bounds, std::span<const GpuVertex> vertices,
                std::span<const std::uint32_t> triangles);
    void Submit(const DrawState& state, const Part& part);
    bool Trim(const Mesh& mesh, std::span<const std::uint32_t> triangles, const TextureUse& use,
              const Outline& outline);
    void KeepFrontFaces(const Mesh& mesh);
    PixelBox OnScreen(const Rect& area, const Mat4& toWorld) const;
    void Extend(PixelBox& box, const Vec4& clip) const;
    float Shrinkage(const Mesh& mesh, Vec2 texels) const;
    Placement Place(const Mesh& mesh, const Texture& texture, const TextureUse& use, bool alone);

    TextureStore& textures_;
    Batcher& batcher_;
    View view_;
    std::vector<PixelBox> clips_;

    // Of the mesh that is being added.
    std::vector<GpuVertex> vertices_;
    std::vector<std::uint32_t> triangles_;
    PixelBox bounds_;
    Part trimmed_;  // What of an outlined picture is drawn.
};

}  // namespace engine
