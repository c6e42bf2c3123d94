#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// How far a line's baseline lies above its bottom, in font sizes. It centres Latin and Persian letters alike.
constexpr float Baseline = 0.35f;

// Letters are made in a few sizes only, so that a text that grows does not make new ones in every frame. Small ones
// get up to twice the pixels they cover: filtering then averages them into sharp edges at any position and angle.
int RasterSizeFor(float pixels) {
    static constexpr std::array Sizes{12, 15, 19, 24, 30, 38, 48, 60, 76, 96, 120, 152, 192, 240, 304, 384};
    const float wanted = std::min(pixels * 1.6f, std::max(pixels, 72.f));
    return *std::find_if(Sizes.begin(), Sizes.end() - 1, [&](int size) { return static_cast<float>(size) >= wanted; });
}

}  // namespace

float TextLayout::BaselineHeight() const {
    return Baseline * size_;
}

void TextLayout::Draw(DrawList& list, const Mat4& toWorld, const TextLook& look, const Paint& paint) {
    const float margin = size_ / 2 + look.outlineWidth + glm::length(look.shadowOffset);
    const Rect reach{bounds_.x - margin, bounds_.y - margin, bounds_.width + 2 * margin, bounds_.height + 2 * margin};
    if (letters_.empty() || !(size_ > 0) || !(look.color.a * paint.tint.a > 0) || !list.InSight(reach, toWorld)) return;

    const Vec2 centre(bounds_.x + bounds_.width / 2, bounds_.y + bounds_.height / 2);
    const int rasterSize = RasterSizeFor(size_ * list.PixelsPerUnit(toWorld, centre));
    TextLook solid = look;
    Paint faded = paint;
    faded.tint.a *= std::exchange(solid.color.a, 1.f);
    if (rasterSize != rasterSize_ || solid != look_) {
        rasterSize_ = rasterSize;
        look_ = solid;
        MakeStamps();
    }
    list.Add(stamps_, toWorld, faded);
}

void TextLayout::MakeStamps() {
    stamps_.clear();
    if (look_.shadowOffset != Vec2(0)) AddStamps(look_.outlineWidth, look_.shadowOffset, look_.shadowColor, false);
    if (look_.outlineWidth > 0) AddStamps(look_.outlineWidth, Vec2(0), look_.outlineColor, false);
    AddStamps(0, Vec2(0), look_.color, true);
}

std::vector<TextLayout::Drawn> TextLayout::Glyphs() const {
    std::vector<std::size_t> units(letters_.size() + 1, 0);
    for (std::size_t index = 0; index < letters_.size(); ++index) {
        units[index + 1] = units[index] + (letters_[index].code > 0xFFFF ? 2 : 1);
    }
    std::vector<Drawn> glyphs;
    for (const Line& line : lines_) {
        float pen = line.left;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const Letter& letter = letters_[index];
            if (letter.glyph.font) {
                std::size_t begin = index;
                while (SplitsCluster(begin)) --begin;
                std::size_t end = index + 1;
                while (SplitsCluster(end)) ++end;
                const Vec2 origin = Vec2(pen, line.bottom + Baseline * size_) + letter.offset * size_;
                glyphs.push_back({letter.glyph, origin, {begin, end, units[begin], units[end]}, index});
            }
            pen += letter.glyph.advance * size_;
        }
    }
    return glyphs;
}

void TextLayout::AddStamps(float outline, Vec2 offset, Color color, bool ownColors) {
    const float unitsPerPixel = size_ / static_cast<float>(rasterSize_);
    const auto quarters = static_cast<int>(std::lround(std::clamp(outline, 0.f, size_) / unitsPerPixel * 4));
    for (const Drawn& drawn : Glyphs()) {
        const Letter& letter = letters_[drawn.index];
        // A coloured glyph keeps its colours, and lends only its shape to an outline or a shadow.
        const bool coloured = drawn.glyph.font->Coloured();
        const auto& picture = drawn.glyph.font->PictureOf(
            drawn.glyph.index,
            {.size = rasterSize_, .outline = quarters, .italic = letter.italic, .shape = !ownColors});
        if (const Texture* texture = picture.texture.get()) {
            const Vec2 corner = offset + drawn.origin + picture.corner * unitsPerPixel;
            const Vec2 size = Vec2(texture->Width(), texture->Height()) * unitsPerPixel;
            const Color tint = !ownColors ? color : coloured ? Colors::White : letter.color.value_or(color);
            stamps_.push_back({{corner.x, corner.y, size.x, size.y}, texture, tint});
        }
    }
}

}  // namespace engine
