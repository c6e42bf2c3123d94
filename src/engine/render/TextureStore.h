#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Texture.h"

namespace engine {

class Device;

// Keeps on the GPU the textures that are being drawn, at about the size they are drawn in. Small ones from any source
// (atlas pages, letters, card pictures) are gathered on shared sheets, so that they batch together under a shader
// with a single sampler. Large and repeating ones get an image of their own.
class TextureStore {
public:
    // A texture of level n has been halved n times.
    static constexpr int Levels = 4;
    static int LevelFor(float texelsPerPixel);

    explicit TextureStore(Device& device) : device_(device) {}

    // Makes room. Placements from earlier pictures must not be used after it.
    void BeginPicture();

    // Changes whenever a placement that was handed out may now show other pixels, when its space is given to another
    // texture. Until then, what the same coordinates on the same image show stays the same.
    std::uint64_t Generation() const { return generation_; }

    Placement Place(const Texture& texture, int level = 0);
    Placement PlaceAlone(const Texture& texture, int level = 0);

private:
    // The first sheet is smaller: it serves a plain screen, and with the second a battle. Sides avoid powers of two, at
    // which all rows would compete for the same lines of a processor's cache.
    static constexpr int SmallSheet = 1520;
    static constexpr int FullSheet = 2032;

    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Sheet {
        unsigned image = 0;
        std::vector<Shelf> shelves;

        std::optional<glm::ivec2> Take(glm::ivec2 size, int side);
    };
    struct Single {
        unsigned image = 0;
        bool opaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastPicture = 0;
    };
    template <class T>
    using ByContent = std::array<std::unordered_map<std::uint64_t, T>, Levels>;

    Placement PutOnSheet(const Texture& texture, int level);
    void RecycleSheets();
    void DropIdleSingles();

    Device& device_;
    std::uint64_t picture_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<Sheet> sheets_;
    std::string scene_;  // Whose pictures they hold.
    std::size_t sheetLimit_ = 2;
    bool justRecycled_ = false;
    ByContent<Placement> shared_;
    ByContent<Single> singles_;
};

}  // namespace engine
