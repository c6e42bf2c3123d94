/*
 * Keeps a picture as a source function that makes its pixels on request, along with a size and a
 * content number. TextureStore files its images under that number, so it must change whenever the
 * pixels do. DXT1 data is also kept in its packed form, until SetPixels replaces it.
 */
#include "engine/render/Texture.h"

#include "engine/render/Atlas.h"

namespace engine {
namespace {

constexpr Rgba WhitePixel{255, 255, 255, 255};

std::uint64_t NewContentId() {
    static std::uint64_t last = 0;
    return ++last;
}

// The top bit keeps these apart from the counted numbers.
std::uint64_t ContentIdOf(std::span<const std::uint8_t> blocks, int width) {
    const std::string_view bytes(reinterpret_cast<const char*>(blocks.data()), blocks.size());
    // Adding the width tells 8 by 4 from 4 by 8, which both take 16 bytes and may hold the same
    // ones.
    return (std::hash<std::string_view>()(bytes) + width) | (1ULL << 63);
}

}  // namespace

Texture::Texture(Pixels pixels) {
    SetPixels(std::move(pixels));
}

Texture::Texture(int width, int height) : Texture(width, height, [=] { return Pixels(width, height, WhitePixel); }) {}

Texture::Texture(int width, int height, Source source)
    : width_(width), height_(height), contentId_(NewContentId()), source_(std::move(source)) {}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    const auto sprite = Atlas::Find(path);
    return sprite ? sprite->texture : nullptr;
}

std::shared_ptr<Texture> Texture::FromDxt1(int width, int height, std::span<const std::uint8_t> blocks) {
    if (width <= 0 || height <= 0 || blocks.size() != Pixels::Dxt1Size(width, height)) return nullptr;
    // One copy serves both the source and blocks_, as the caller's span may not outlive the
    // texture.
    auto kept = std::make_shared<const std::vector<std::uint8_t>>(blocks.begin(), blocks.end());
    auto texture = std::make_shared<Texture>(width, height, [=] { return Pixels::FromDxt1(width, height, *kept); });
    texture->blocks_ = kept;
    texture->contentId_ = ContentIdOf(blocks, width);
    return texture;
}

const Texture& Texture::White() {
    static const Texture white(1, 1);
    return white;
}

void Texture::SetPixels(Pixels pixels) {
    width_ = pixels.Width();
    height_ = pixels.Height();
    contentId_ = NewContentId();
    source_ = [pixels = std::move(pixels)] { return pixels; };
    // Old blocks would otherwise still be uploaded in place of the new pixels.
    blocks_.reset();
    outline_.reset();
}

std::span<const std::uint8_t> Texture::Dxt1Blocks() const {
    if (!blocks_) return {};
    return *blocks_;
}

}  // namespace engine
