#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"

namespace engine {

// Tells where a picture differs from the one drawn before it, from the patches that the batcher was given for each.
// Wherever the same patches cover the screen in the same order, the two pictures are alike; the rest is drawn anew, in
// whole tiles of the size that a software renderer works in, gathered into a few boxes.
class Damage {
public:
    static constexpr int Tile = 64;
    // Each box costs a draw call to fill it and one for every batch that reaches into it.
    static constexpr std::size_t MostRegions = 3;

    // All else that goes into a picture: when any of it differs from the last one, the picture is drawn whole.
    struct Setting {
        glm::ivec2 size{0};
        Color background{0, 0, 0, 0};
        std::uint64_t textures = 0;  // Changes when a texture that a piece may name has other pixels.

        bool operator==(const Setting&) const = default;
    };

    // The boxes of the screen, in pixels, that must be drawn anew to make a picture of `patches` out of the last one,
    // of which `spoilt` was drawn over since. They do not overlap. The first time, and after Forget, they are the whole
    // screen.
    std::vector<PixelBox> Compare(std::span<const Batcher::Patch> patches, const Setting& setting,
                                  const PixelBox& spoilt = {});
    // The same for what the batcher holds, in boxes that take no more draw calls than MostDrawCalls allows: where
    // they would take more, the closest are joined. So the count does not grow with the time between pictures, over
    // which more of the screen changes, and the boxes still spare the pixels where they do not cost too many calls.
    std::vector<PixelBox> Compare(const Batcher& batcher, const Setting& setting, const PixelBox& spoilt = {});
    // What drawing those boxes of the screen takes: the whole screen is cleared without a call.
    static int DrawCalls(std::span<const PixelBox> boxes, std::span<const Batcher::Batch> batches,
                         const PixelBox& whole);
    // Half as many again as the whole picture takes, or six more where that is more.
    static int MostDrawCalls(int whole) { return whole + std::max(whole / 2, 2 * static_cast<int>(MostRegions)); }
    // The last picture is lost: the next one is drawn whole.
    void Forget() { known_ = false; }

private:
    void Mark(const PixelBox& box);
    void Mark(const Batcher::Patch& patch);
    std::vector<PixelBox> Regions() const;
    PixelBox Whole() const;

    bool known_ = false;
    Setting setting_;
    std::vector<Batcher::Patch> last_;
    glm::ivec2 tiles_{0};
    std::vector<bool> marked_;  // By row of tiles from the bottom.
};

}  // namespace engine
