#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One pixel, with the colour already multiplied by its alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

Rgba Premultiplied(Color color);
Color ToColor(Rgba pixel);

// A picture in memory. Row 0 is the bottom one.
class Pixels {
public:
    Pixels() = default;
    Pixels(int width, int height, Rgba fill = {});

    // `blocks` must be Dxt1Size(width, height) bytes long; the first row of blocks is the bottom one.
    static Pixels FromDxt1(int width, int height, std::span<const std::uint8_t> blocks);
    static std::size_t Dxt1Size(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // These throw for a place outside the picture.
    Rgba At(int x, int y) const;
    std::span<Rgba> Row(int y);
    std::span<const Rgba> Row(int y) const;

    std::span<Rgba> All() { return pixels_; }
    std::span<const Rgba> All() const { return pixels_; }

    // Half as wide and high, rounded up.
    Pixels Halved() const;
    // The bytes of a PNG file without transparency.
    std::string ToPng() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace engine
