#include "engine/render/Batcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// Good enough to tell apart the patches of two pictures in a row; it need not withstand anyone.
class Hash {
public:
    void Add(std::uint64_t word) { value_ = Mixed(value_, word); }
    // Four words at a time, each into a lane of its own so that none waits for the one before it, and the rest of
    // the bytes in one.
    void Add(std::span<const std::byte> bytes) {
        constexpr std::size_t Step = 4 * sizeof(std::uint64_t);
        std::array<std::uint64_t, 4> lanes{1, 2, 3, 4};
        for (; bytes.size() >= Step; bytes = bytes.subspan(Step)) {
            std::array<std::uint64_t, 4> words{};
            std::memcpy(words.data(), bytes.data(), Step);
            for (std::size_t lane = 0; lane < lanes.size(); ++lane) lanes[lane] = Mixed(lanes[lane], words[lane]);
        }
        for (const std::uint64_t lane : lanes) Add(lane);
        for (; bytes.size() >= sizeof(std::uint64_t); bytes = bytes.subspan(sizeof(std::uint64_t))) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data(), sizeof word);
            Add(word);
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes.data(), bytes.size());
        Add(rest);
    }
    std::uint64_t Value() const { return value_ ^ (value_ >> 31); }

private:
    static std::uint64_t Mixed(std::uint64_t value, std::uint64_t word) {
        return std::rotl(value ^ word, 27) * 0x9e3779b97f4a7c15;
    }

    std::uint64_t value_ = 0x243f6a8885a308d3;
};

// Its bytes are hashed: they must all be values.
static_assert(sizeof(GpuVertex) == 9 * sizeof(float) + sizeof(Rgba));

Hash StateHash(const DrawState& state) {
    Hash hash;
    hash.Add(static_cast<std::uint64_t>(state.program));
    hash.Add(std::uint64_t{state.image} << 32 | state.mask);
    hash.Add(std::uint64_t{state.imageRepeats} | std::uint64_t{state.maskRepeats} << 1 |
             std::uint64_t{state.blends} << 2);
    hash.Add(std::as_bytes(std::span(&state.clip, 1)));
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

// Hashes each patch's corners once, as they lie in memory, from the first that it names to the last, and how its
// triangles join them.
void Batcher::AddPatches(const DrawState& state, std::span<const GpuVertex> vertices,
                         std::span<const std::uint32_t> triangles) {
    const Hash start = StateHash(state);
    std::size_t begin = 0;
    while (begin + 3 <= triangles.size()) {
        std::size_t end = begin + 3;
        while (end + 3 <= triangles.size() && SharesCorner(triangles.subspan(end, 3), triangles.subspan(end - 3, 3))) {
            end += 3;
        }
        const auto corners = triangles.subspan(begin, end - begin);
        const auto [low, high] = std::ranges::minmax(corners);
        const auto used = vertices.subspan(low, high - low + 1);

        Hash hash = start;
        hash.Add(std::as_bytes(used));
        std::uint64_t shape = 0;
        for (const std::uint32_t corner : corners) shape = std::rotl(shape, 16) ^ (corner - low);
        hash.Add(shape);
        Patch patch{.look = hash.Value(), .clip = state.clip};
        for (const GpuVertex& vertex : used) {
            // An edge that runs past the eye may cross any part of the picture.
            const Vec4& clip = vertex.clip;
            patch.area = clip.w > 0 ? patch.area.Joined({Vec2(clip) / clip.w, Vec2(clip) / clip.w})
                                    : patch.area.Joined({Vec2(-1), Vec2(1)});
        }
        patches_.push_back(patch);
        begin = end;
    }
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
