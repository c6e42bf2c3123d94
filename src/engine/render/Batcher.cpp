#include "engine/render/Batcher.h"

#include <algorithm>

namespace engine {

bool Batcher::Batch::Overlaps(const PixelBox& box) const {
    // What was added last is the likeliest to lie close by.
    return bounds.Overlaps(box) &&
           std::any_of(pieces.rbegin(), pieces.rend(), [&](const PixelBox& piece) { return piece.Overlaps(box); });
}

void Batcher::Add(const DrawState& state, const PixelBox& bounds, std::span<const GpuVertex> vertices,
                  std::span<const std::uint32_t> triangles) {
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
