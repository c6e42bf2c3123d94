#include "engine/render/Batcher.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Good enough to tell apart the pieces of two pictures in a row; it need not withstand anyone.
class Hash {
public:
    void Add(std::uint64_t word) { value_ = std::rotl(value_ ^ (word * 0x9e3779b97f4a7c15), 29) * 0xbf58476d1ce4e5b9; }
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    template <glm::length_t Size>
    void Add(const glm::vec<Size, float>& vector) {
        for (glm::length_t axis = 0; axis < Size; ++axis) Add(vector[axis]);
    }
    void Add(Rgba color) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(color)}); }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0x243f6a8885a308d3;
};

Hash StateHash(const DrawState& state) {
    Hash hash;
    hash.Add(static_cast<std::uint64_t>(state.program));
    hash.Add(std::uint64_t{state.image} << 32 | state.mask);
    hash.Add(std::uint64_t{state.imageRepeats} | std::uint64_t{state.maskRepeats} << 1 |
             std::uint64_t{state.blends} << 2);
    hash.Add(state.clip.min);
    hash.Add(state.clip.max);
    return hash;
}

bool SharesCorner(std::span<const std::uint32_t> one, std::span<const std::uint32_t> other) {
    return std::ranges::any_of(one,
                               [&](std::uint32_t corner) { return std::ranges::find(other, corner) != other.end(); });
}

}  // namespace

bool Batcher::Batch::Overlaps(const PixelBox& box) const {
    // What was added last is the likeliest to lie close by.
    return bounds.Overlaps(box) &&
           std::any_of(pieces.rbegin(), pieces.rend(), [&](const PixelBox& piece) { return piece.Overlaps(box); });
}

void Batcher::Add(const DrawState& state, const PixelBox& bounds, std::span<const GpuVertex> vertices,
                  std::span<const std::uint32_t> triangles) {
    AddPatches(state, vertices, triangles);
    Batch& batch = BatchFor(state, bounds);
    batch.pieces.push_back(bounds);
    batch.bounds = batch.bounds.Joined(bounds);

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const auto added = batch.triangles.insert(batch.triangles.end(), triangles.begin(), triangles.end());
    std::for_each(added, batch.triangles.end(), [first](std::uint32_t& index) { index += first; });
}

void Batcher::Clear() {
    vertices_.clear();
    batches_.clear();
    patches_.clear();
}

void Batcher::AddPatches(const DrawState& state, std::span<const GpuVertex> vertices,
                         std::span<const std::uint32_t> triangles) {
    const Hash start = StateHash(state);
    Hash hash;
    Patch patch;
    auto end = [&] {
        patch.look = hash.Value();
        patches_.push_back(patch);
    };
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const auto triangle = triangles.subspan(first, 3);
        if (first == 0 || !SharesCorner(triangle, triangles.subspan(first - 3, 3))) {
            if (first > 0) end();
            hash = start;
            patch = {.clip = state.clip};
        }
        for (const std::uint32_t index : triangle) {
            const GpuVertex& vertex = vertices[index];
            hash.Add(vertex.clip);
            hash.Add(vertex.uv);
            hash.Add(vertex.color);
            hash.Add(vertex.extra);
            // An edge that runs past the eye may cross any part of the picture.
            const Vec2 at = vertex.clip.w > 0 ? Vec2(vertex.clip) / vertex.clip.w : Vec2(0);
            patch.area =
                vertex.clip.w > 0 ? patch.area.Joined({at, at}) : PixelBox{Vec2(-1), Vec2(1)}.Joined(patch.area);
        }
    }
    if (!triangles.empty()) end();
}

Batcher::Batch& Batcher::BatchFor(const DrawState& state, const PixelBox& bounds) {
    Batch* earliest = nullptr;
    auto place = batches_.end();
    for (; place != batches_.begin(); --place) {
        Batch& before = *std::prev(place);
        if (before.state == state) earliest = &before;
        if (earliest == batches_.data() || before.Overlaps(bounds)) break;
    }
    return earliest ? *earliest : *batches_.insert(place, Batch{state});
}

}  // namespace engine
