#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

namespace engine {

// An upright box on the screen. It starts empty.
struct PixelBox {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    bool Overlaps(const PixelBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool Contains(const PixelBox& other) const { return Joined(other) == *this; }
    PixelBox Joined(const PixelBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    PixelBox Within(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const PixelBox&) const = default;
};

// Where on the GPU a texture lies.
struct Placement {
    unsigned image = 0;
    Vec2 offset{0};
    Vec2 scale{1};
    bool repeats = false;
    bool opaque = false;  // Known only of a texture that has its image to itself.
    int level = 0;        // How many times the texture was halved.

    Vec2 Map(Vec2 uv) const { return offset + uv * scale; }
};

struct GpuVertex {
    Vec4 clip;
    Vec2 uv;
    Rgba color;
    Vec3 extra;  // Mask coordinates or the blur's step, and the grey amount.
};

// Each costs more per pixel than the one before it, so the plainest that will do is used.
enum class Program { Plain, Grey, Masked, Blur };

// All that two things must share to be drawn by one call.
struct DrawState {
    Program program = Program::Plain;
    unsigned image = 0;
    unsigned mask = 0;
    bool imageRepeats = false;
    bool maskRepeats = false;
    bool blends = true;
    PixelBox clip;

    bool operator==(const DrawState&) const = default;
};

// Gathers triangles into as few batches as it can without changing the picture: a piece moves back to an earlier
// batch of its state unless that would take it under something that it overlaps.
class Batcher {
public:
    struct Batch {
        DrawState state;
        std::vector<std::uint32_t> triangles;
        std::vector<PixelBox> pieces;
        PixelBox bounds;

        bool Overlaps(const PixelBox& box) const;
        // Whether drawing a part of the screen takes a call for this batch.
        bool Reaches(const PixelBox& region) const { return Overlaps(region) && state.clip.Overlaps(region); }
    };
    // What was added, in the order that it was, in patches: runs of triangles that share corners, such as the quad of
    // one particle or one letter. Two patches of the same look show the same, wherever the same textures hold the same
    // pixels.
    struct Patch {
        std::uint64_t look = 0;
        PixelBox area;  // Where its corners lie, from -1 to 1 across the target.
        PixelBox clip;  // In pixels.
    };

    void Add(const DrawState& state, const PixelBox& bounds, std::span<const GpuVertex> vertices,
             std::span<const std::uint32_t> triangles);
    void Clear();

    std::span<const GpuVertex> Vertices() const { return vertices_; }
    std::span<const Batch> Batches() const { return batches_; }
    std::span<const Patch> Patches() const { return patches_; }

private:
    Batch& BatchFor(const DrawState& state, const PixelBox& bounds);
    void AddPatches(const DrawState& state, std::span<const GpuVertex> vertices,
                    std::span<const std::uint32_t> triangles);

    std::vector<GpuVertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Patch> patches_;
};

}  // namespace engine
