/*
 * Converts colours and pictures between forms: float colours to premultiplied bytes and back, DXT1
 * blocks to pixels, and pixels to a half-sized picture or a PNG. Rows lie one after another
 * without padding, so a row is a slice of the one vector, and Row checks its index before cutting
 * it. Averages are taken of premultiplied colours, so a transparent pixel does not bleed its
 * colour into its neighbours.
 */
#include "engine/render/Pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <squish.h>
#include <stb_image_write.h>

namespace engine {
namespace {

std::uint8_t ToByte(float value) {
    // Negative values and NaN fail the comparison and give 0, and anything above 1 gives 255. A
    // value of 0.5 becomes 127.5, which rounds to 128.
    return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 1.f) * 255)) : 0;
}

Rgba Average(Rgba p, Rgba q, Rgba r, Rgba s) {
    auto mean = [&](std::uint8_t Rgba::* channel) {
        // The sum is an int and cannot overflow a byte. Adding 2 rounds to the nearest: 0, 0, 0
        // and 2 give 1, where plain division would give 0.
        return static_cast<std::uint8_t>((p.*channel + q.*channel + r.*channel + s.*channel + 2) / 4);
    };
    return {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
}

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw std::out_of_range("A pixel outside the picture was asked for");
}

}  // namespace

Rgba Premultiplied(Color color) {
    const float alpha = std::min(color.a, 1.f);
    // Written this way round so that a NaN alpha also gives a transparent pixel.
    if (!(alpha > 0)) return {};
    // The value is limited before it is multiplied, so no channel exceeds the alpha: a red of 2 at
    // alpha 0.5 gives 128, not 255.
    auto channel = [alpha](float value) { return ToByte(std::min(value, 1.f) * alpha); };
    return {channel(color.r), channel(color.g), channel(color.b), ToByte(alpha)};
}

Color ToColor(Rgba pixel) {
    // Without alpha the colour is lost, and dividing by it would fail.
    if (pixel.a == 0) return {0, 0, 0, 0};
    const float alpha = pixel.a;
    return {pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, alpha / 255};
}

Pixels::Pixels(int width, int height, Rgba fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument(fmt::format("No picture is {} x {}", width, height));
    // The cast comes before the product, which could overflow an int for a large picture. A side
    // of 0 is allowed.
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

std::size_t Pixels::Dxt1Size(int width, int height) {
    return squish::GetStorageRequirements(width, height, squish::kDxt1);
}

Pixels Pixels::FromDxt1(int width, int height, std::span<const std::uint8_t> blocks) {
    // The loop below moves through the data without further checks and relies on this length.
    if (blocks.size() != Dxt1Size(width, height)) throw std::invalid_argument("The DXT1 data has the wrong length");
    // Block by block on this thread: the library's whole-image call starts a pool of threads that then spin on every
    // core for a while after each picture, which costs more than the decoding itself.
    constexpr int Side = 4;
    constexpr std::size_t BlockBytes = 8;
    Pixels result(width, height);
    std::array<Rgba, std::size_t{Side} * Side> block;
    const std::uint8_t* next = blocks.data();
    for (int top = 0; top < height; top += Side) {
        for (int left = 0; left < width; left += Side, next += BlockBytes) {
            // The decoder writes sixteen pixels of four bytes, r, g, b and a, which is how Rgba
            // lies in memory.
            squish::Decompress(reinterpret_cast<squish::u8*>(block.data()), next, squish::kDxt1);
            // Blocks at the far edges may stick out of the picture: one of 6 x 6 takes four
            // blocks, and the last in each direction gives only two pixels.
            for (int y = 0; y < std::min(Side, height - top); ++y) {
                const auto row = std::span(block).subspan(static_cast<std::size_t>(y) * Side, Side);
                std::ranges::copy_n(row.begin(), std::min(Side, width - left), result.Row(top + y).begin() + left);
            }
        }
    }
    // DXT1 can mark pixels as transparent. The result is opaque all the same.
    for (Rgba& pixel : result.pixels_) pixel.a = 255;
    return result;
}

Rgba Pixels::At(int x, int y) const {
    // Row checks only y, so x must be checked here.
    CheckIndex(x, width_);
    return Row(y)[x];
}

std::span<Rgba> Pixels::Row(int y) {
    CheckIndex(y, height_);
    return All().subspan(static_cast<std::size_t>(y) * width_, width_);
}

std::span<const Rgba> Pixels::Row(int y) const {
    CheckIndex(y, height_);
    return All().subspan(static_cast<std::size_t>(y) * width_, width_);
}

Pixels Pixels::Halved() const {
    Pixels half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const auto lower = Row(2 * y);
        const auto upper = Row(std::min(2 * y + 1, height_ - 1));
        const auto row = half.Row(y);
        for (int x = 0; x < half.width_; ++x) {
            const int left = 2 * x;
            // An odd last column or row is averaged with itself: a width of 5 gives 3, and the
            // last pixel takes column 4 twice. A 1 x 1 picture stays 1 x 1, so repeated halving
            // needs its own end.
            const int right = std::min(left + 1, width_ - 1);
            row[x] = Average(lower[left], lower[right], upper[left], upper[right]);
        }
    }
    return half;
}

std::string Pixels::ToPng() const {
    std::vector<std::uint8_t> topFirst;
    topFirst.reserve(pixels_.size() * 3);
    // A PNG starts with the top row, which is the last one here. Dropping the alpha of
    // premultiplied colours shows the picture as if it lay on black.
    for (int y = height_ - 1; y >= 0; --y) {
        for (const Rgba pixel : Row(y)) topFirst.insert(topFirst.end(), {pixel.r, pixel.g, pixel.b});
    }
    std::string png;
    auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &png, width_, height_, 3, topFirst.data(), width_ * 3);
    return png;
}

}  // namespace engine
