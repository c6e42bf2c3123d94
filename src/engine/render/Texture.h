#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

namespace engine {

// The part of a picture that is worth drawing, in texture coordinates: all of the picture outside the bounds, and in
// the hole if there is one, is fully transparent, and stays so under linear filtering at the picture's own size and at
// half of it.
struct Outline {
    Rect bounds;
    std::optional<Rect> hole;
};

// A picture to draw with. Texture coordinates run from (0, 0) at its bottom left to (1, 1), wherever it is stored;
// beyond them it repeats. Making one is cheap and needs no GL: its pixels are fetched when it is first drawn.
// Every picture of the atlas is an asset of this type.
class Texture {
public:
    using Source = std::function<Pixels()>;

    explicit Texture(Pixels pixels);
    // Filled with white.
    Texture(int width, int height);
    // `source` gives pixels of that size, the same each time it is asked.
    Texture(int width, int height, Source source);

    static std::shared_ptr<Texture> Load(std::string_view path);
    // None when `blocks` does not have the length that a picture of this size takes. The bottom row comes first.
    static std::shared_ptr<Texture> FromDxt1(int width, int height, std::span<const std::uint8_t> blocks);
    static const Texture& White();

    int Width() const { return width_; }
    int Height() const { return height_; }

    Pixels GetPixels() const { return source_(); }
    // The texture takes the size of the new pixels, which show wherever it is in use.
    void SetPixels(Pixels pixels);

    // Textures with the same number hold the same pixels.
    std::uint64_t ContentId() const { return contentId_; }
    // Empty unless it was made from DXT1 data.
    std::span<const std::uint8_t> Dxt1Blocks() const;
    // None when the whole picture is to be drawn. New pixels drop it.
    const Outline* GetOutline() const { return outline_.get(); }
    void SetOutline(std::shared_ptr<const Outline> outline) { outline_ = std::move(outline); }

private:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t contentId_ = 0;
    Source source_;
    std::shared_ptr<const std::vector<std::uint8_t>> blocks_;
    std::shared_ptr<const Outline> outline_;
};

}  // namespace engine
