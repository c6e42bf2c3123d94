#include "engine/text/Font.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/templates/Assets.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

constexpr std::string_view DefaultFamily = "Vazirmatn";
constexpr std::array<std::string_view, 3> Weights{"-Regular", "-Bold", "-Black"};

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType did not start");
        return made;
    }();
    return library;
}

// Controls, joiners, direction marks and variation selectors.
bool TakesNoRoom(char32_t code) {
    return code < ' ' || (code >= 0x7F && code < 0xA0) || code == 0xAD || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

// Each of these replaces the glyph, and frees the old one, when it succeeds.
void Widen(FT_Glyph& glyph, int quarterPixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, FT_Fixed{quarterPixels} * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

bool Render(FT_Glyph& glyph) {
    return FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
}

// The clear pixel around it lets the edge fade out.
Font::Picture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const auto width = static_cast<int>(glyph.bitmap.width);
    const auto height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};

    std::vector<std::uint8_t> coverage;
    for (int row = height - 1; row >= 0; --row) {
        const std::uint8_t* first = glyph.bitmap.buffer + std::ptrdiff_t{row} * glyph.bitmap.pitch;
        coverage.insert(coverage.end(), first, first + width);
    }
    auto source = [width, height, coverage = std::move(coverage)] {
        Pixels pixels(width + 2, height + 2);
        for (int y = 0; y < height; ++y) {
            std::ranges::transform(std::span(coverage).subspan(static_cast<std::size_t>(y) * width, width),
                                   pixels.Row(y + 1).begin() + 1,
                                   [](std::uint8_t alpha) { return Rgba{alpha, alpha, alpha, alpha}; });
        }
        return pixels;
    };
    return {std::make_unique<Texture>(width + 2, height + 2, std::move(source)),
            Vec2(glyph.left - 1, glyph.top - height - 1)};
}

Font::Picture Rasterise(FT_Face face, unsigned index, Font::Raster raster) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, raster.size) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    static constexpr FT_Matrix Lean{0x10000, 0x3400, 0, 0x10000};
    if (raster.italic) FT_Glyph_Transform(glyph, &Lean, nullptr);
    if (raster.outline > 0) Widen(glyph, raster.outline);
    const bool rendered = Render(glyph);
    const std::unique_ptr<FT_GlyphRec, Releaser<FT_Done_Glyph>> owner(glyph);
    return rendered ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Font::Picture{};
}

}  // namespace

struct Font::Face {
    std::unique_ptr<FT_FaceRec, Releaser<FT_Done_Face>> handle;
    const Font* bolder = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, Picture> pictures;
};

Font::Font(std::string name, std::unique_ptr<Face> face) : name_(std::move(name)), face_(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Named(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    if (const auto found = fonts.find(name); found != fonts.end()) return found->second;

    const auto file = Assets::Locate("fonts/" + std::string(name), ".ttf");
    FT_Face handle = nullptr;
    if (!file || FT_New_Face(Library(), file->c_str(), 0, &handle) != 0) return nullptr;
    auto face = std::make_unique<Face>();
    face->handle.reset(handle);
    return fonts[std::string(name)] = std::shared_ptr<Font>(new Font(std::string(name), std::move(face)));
}

std::shared_ptr<Font> Font::Load(std::string_view path) {
    constexpr std::string_view Folder = "fonts/";
    return Named(path.substr(path.starts_with(Folder) ? Folder.size() : 0));
}

const Font& Font::Default() {
    static std::shared_ptr<Font> font;
    if (!font) font = Named(std::string(DefaultFamily).append(Weights.front()));
    if (!font) throw std::runtime_error("The default font is missing");
    return *font;
}

const Font& Font::Bolder() const {
    if (face_->bolder) return *face_->bolder;
    face_->bolder = this;
    for (std::size_t weight = 0; weight + 1 < Weights.size(); ++weight) {
        if (!name_.ends_with(Weights[weight])) continue;
        const auto heavier = Named(name_.substr(0, name_.rfind('-')).append(Weights[weight + 1]));
        if (heavier) face_->bolder = heavier.get();
    }
    return *face_->bolder;
}

Font::Glyph Font::Find(char32_t character) const {
    const auto found = face_->glyphs.find(character);
    return found != face_->glyphs.end() ? found->second : face_->glyphs[character] = Search(character);
}

const Font::Picture& Font::PictureOf(unsigned index, Raster raster) const {
    const auto key = std::uint64_t{index} << 32 | raster.size << 16 | raster.outline << 1 | raster.italic;
    const auto [entry, isNew] = face_->pictures.try_emplace(key);
    if (isNew) entry->second = Rasterise(face_->handle.get(), index, raster);
    return entry->second;
}

Font::Glyph Font::Search(char32_t character) const {
    character = character == '\t' ? ' ' : Markup::Unescape(character);
    if (TakesNoRoom(character)) return {};

    const FT_Face face = face_->handle.get();
    const unsigned index = FT_Get_Char_Index(face, character);
    if (index == 0 && !name_.starts_with(DefaultFamily)) {
        const auto fallback =
            Named(std::string(DefaultFamily) + name_.substr(std::min(name_.rfind('-'), name_.size())));
        return (fallback ? *fallback : Default()).Find(character);
    }
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {this, index, static_cast<float>(advance) / face->units_per_EM};
}

}  // namespace engine
