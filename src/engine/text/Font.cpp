/*
 * Opens font files with FreeType and turns characters into glyphs, glyphs into textures and emoji
 * sequences into shaped runs. Find tries the font itself, then the default family, then the
 * device's fonts, and the glyph it returns carries the font that its index belongs to. Each font
 * keeps its results in its Face, failures included, so that a glyph, picture or ink box is worked
 * out once. The FreeType library, the shaper with its buffer and the table of named fonts are
 * shared without a lock, so calls must not overlap. Advances, offsets and ink boxes are fractions
 * of the em; pictures are in pixels.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include <dlfcn.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>
#include <hb.h>

#include "engine/platform/SystemFonts.h"
#include "engine/templates/Assets.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

constexpr std::string_view DefaultFamily = "Vazirmatn";
// Ordered from light to heavy: Bolder steps to the next entry and Default takes the first.
constexpr std::array<std::string_view, 3> Weights{"-Regular", "-Bold", "-Black"};
// Stands for a character that no font has.
constexpr char32_t Mark = 0xFFFD;

// The release function is part of the type, so a unique_ptr with this deleter need not store a
// function pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

// The shaper is opened when a text first holds an emoji sequence, which most runs of the game never show, so that
// they do not carry it and what it brings in. Without it, a sequence is drawn a picture a character.
#define SHAPER_FUNCTIONS(X)               \
    X(hb_blob_create_from_file_or_fail)   \
    X(hb_blob_destroy)                    \
    X(hb_ft_face_create_referenced)       \
    X(hb_face_create)                     \
    X(hb_face_destroy)                    \
    X(hb_face_get_upem)                   \
    X(hb_font_create)                     \
    X(hb_font_destroy)                    \
    X(hb_font_get_face)                   \
    X(hb_font_set_scale)                  \
    X(hb_buffer_create)                   \
    X(hb_buffer_clear_contents)           \
    X(hb_buffer_add_utf32)                \
    X(hb_buffer_set_direction)            \
    X(hb_buffer_guess_segment_properties) \
    X(hb_buffer_get_glyph_infos)          \
    X(hb_buffer_get_glyph_positions)      \
    X(hb_shape)

struct Shaper {
// decltype takes just the type from the header, so nothing has to be linked. The `::` is needed
// because the member has the function's own name.
#define SHAPER_MEMBER(name) decltype(&::name) name = nullptr;
    SHAPER_FUNCTIONS(SHAPER_MEMBER)
#undef SHAPER_MEMBER
    hb_buffer_t* buffer = nullptr;

    // Null when the library or one of its functions is missing.
    static const Shaper* Open() {
        // Runs once and keeps its outcome, so a library that is missing is not looked for again.
        // On success the handle is left open, since the function pointers need the library to stay
        // loaded.
        static const std::optional<Shaper> shaper = []() -> std::optional<Shaper> {
            void* library = dlopen("libharfbuzz.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!library) return std::nullopt;
            Shaper made;
            bool complete = true;
            const auto find = [&](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
                complete = complete && function;
            };
#define SHAPER_FIND(name) find(made.name, #name);
            SHAPER_FUNCTIONS(SHAPER_FIND)
#undef SHAPER_FIND
            if (!complete) {
                dlclose(library);
                return std::nullopt;
            }
            // One buffer serves all fonts. Font::Shape clears it before use and copies the results
            // out before it returns.
            made.buffer = made.hb_buffer_create();
            return made;
        }();
        return shaper ? &*shaper : nullptr;
    }
};
#undef SHAPER_FUNCTIONS

struct FontShaperReleaser {
    // A font handle is made only after Open has succeeded, so its result is not null here. Shaper
    // holds nothing but plain pointers and has no destructor to run, so it still works for fonts
    // released at exit.
    void operator()(hb_font_t* font) const { Shaper::Open()->hb_font_destroy(font); }
};

FT_Library Library() {
    // Never closed, because Named keeps fonts in a static map, and their faces still need the
    // library when that map is destroyed at exit.
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType did not start");
        return made;
    }();
    return library;
}

// Controls, joiners, direction marks, variation selectors and the tags that follow a flag's emoji.
bool TakesNoRoom(char32_t code) {
    // The first test also covers tabs and line breaks, which is why Search turns a tab into a
    // space before it asks.
    return code < ' ' || (code >= 0x7F && code < 0xA0) || code == 0xAD || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF || (code >= 0xE0000 && code <= 0xE007F) ||
           (code >= 0xE0100 && code <= 0xE01EF);
}

// Fonts of pictures in a few sizes, such as the emoji's, rather than of outlines.
bool IsColourBitmap(FT_Face face) {
    // A colour font that also has outlines fails the last test and is drawn as an ordinary outline
    // font.
    return FT_HAS_COLOR(face) && FT_HAS_FIXED_SIZES(face) && !FT_IS_SCALABLE(face);
}

// Each of these replaces the glyph, and frees the old one, when it succeeds.
void Widen(FT_Glyph& glyph, int quarterPixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    // The radius is in 64ths of a pixel, so a quarter pixel is 16: an outline of 6 gives 96, which
    // is 1.5 pixels.
    FT_Stroker_Set(stroker, FT_Fixed{quarterPixels} * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border gives the whole glyph grown by the radius, not a hollow line. If this
    // fails, the glyph stays as it was and is drawn without the extra width.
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
    // The bitmap's top row comes first and the bottom row of Pixels does, so the rows are stored
    // in reverse.
    for (int row = height - 1; row >= 0; --row) {
        const std::uint8_t* first = glyph.bitmap.buffer + std::ptrdiff_t{row} * glyph.bitmap.pitch;
        coverage.insert(coverage.end(), first, first + width);
    }
    // The closure owns one byte a pixel, so it can outlive the glyph, and the four-channel copy is
    // made only when it is called.
    auto source = [width, height, coverage = std::move(coverage)] {
        Pixels pixels(width + 2, height + 2);
        for (int y = 0; y < height; ++y) {
            std::ranges::transform(std::span(coverage).subspan(static_cast<std::size_t>(y) * width, width),
                                   pixels.Row(y + 1).begin() + 1,
                                   [](std::uint8_t alpha) { return Rgba{alpha, alpha, alpha, alpha}; });
        }
        return pixels;
    };
    // The corner is the lower left of the padded picture, relative to the pen on the baseline.
    // With left 2, top 10 and height 12 the ink starts at (2, -2), so the picture starts at (1,
    // -3).
    return {std::make_unique<Texture>(width + 2, height + 2, std::move(source)),
            Vec2(glyph.left - 1, glyph.top - height - 1)};
}

// Each pixel of `to` is the average of the part of `from` that it covers.
struct Tap {
    int source;
    float weight;
};

// For 5 pixels into 2 the step is 2.5: the first target takes sources 0, 1 and 2 with weights 0.4,
// 0.4 and 0.2, and the second takes 2, 3 and 4 with 0.2, 0.4 and 0.4. The weights add up to 1, so
// brightness is kept. When enlarging, a target may lie within a single source and take it whole.
// `to` must be above zero.
std::vector<std::vector<Tap>> Taps(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    std::vector<std::vector<Tap>> taps(to);
    for (int target = 0; target < to; ++target) {
        const float begin = static_cast<float>(target) * step;
        const float end = begin + step;
        for (auto source = static_cast<int>(begin); source < from && static_cast<float>(source) < end; ++source) {
            const float covered =
                std::min(end, static_cast<float>(source + 1)) - std::max(begin, static_cast<float>(source));
            if (covered > 0) taps[target].push_back({source, covered / step});
        }
    }
    return taps;
}

// A premultiplied BGRA bitmap, whose top row comes first, scaled to the size given, with a clear pixel around it.
Pixels Resample(const FT_Bitmap& bitmap, int width, int height) {
    const auto sourceWidth = static_cast<int>(bitmap.width);
    const auto sourceHeight = static_cast<int>(bitmap.rows);
    const auto across = Taps(sourceWidth, width);
    const auto down = Taps(sourceHeight, height);

    // Scaling across first and down afterwards needs far fewer reads than averaging a whole block
    // for each target pixel. This holds the result of the first pass, still with the top row
    // first.
    std::vector<Vec4> rows(static_cast<std::size_t>(sourceHeight) * width);
    for (int y = 0; y < sourceHeight; ++y) {
        const std::uint8_t* row = bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            Vec4 sum(0);
            for (const Tap tap : across[x]) {
                // Blue and red change places here. As the colours are premultiplied, clear pixels
                // add nothing to the average and leave no dark or coloured fringe.
                const std::uint8_t* bgra = row + std::ptrdiff_t{tap.source} * 4;
                sum += Vec4(bgra[2], bgra[1], bgra[0], bgra[3]) * tap.weight;
            }
            rows[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    Pixels pixels(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        // Turns the picture over: y 0, the top, goes to row `height`, just under the clear row at
        // height + 1, and the last y goes to row 1.
        const auto target = pixels.Row(height - y);
        for (int x = 0; x < width; ++x) {
            Vec4 sum(0);
            for (const Tap tap : down[y]) sum += rows[static_cast<std::size_t>(tap.source) * width + x] * tap.weight;
            const glm::u8vec4 rounded = glm::clamp(glm::round(sum), Vec4(0), Vec4(255));
            target[x + 1] = {rounded.r, rounded.g, rounded.b, rounded.a};
        }
    }
    return pixels;
}

// White in the alpha of `colours`, grown by `radius` pixels on every side.
Pixels Silhouette(const Pixels& colours, float radius) {
    // A pixel takes the strongest alpha found within a disc around it. For radius 1.5 the square
    // searched reaches 2 pixels out, but (1, 1) counts, since 2 is below 2.25, and (2, 0) does
    // not, since 4 is above it. With radius 0 the alpha is copied unchanged.
    const int grow = static_cast<int>(std::ceil(radius));
    Pixels shape(colours.Width() + 2 * grow, colours.Height() + 2 * grow);
    for (int y = 0; y < shape.Height(); ++y) {
        const auto row = shape.Row(y);
        for (int x = 0; x < shape.Width(); ++x) {
            std::uint8_t alpha = 0;
            for (int dy = -grow; dy <= grow; ++dy) {
                const int sy = y - grow + dy;
                if (sy < 0 || sy >= colours.Height()) continue;
                for (int dx = -grow; dx <= grow; ++dx) {
                    const int sx = x - grow + dx;
                    if (sx < 0 || sx >= colours.Width() || dx * dx + dy * dy > radius * radius) continue;
                    alpha = std::max(alpha, colours.Row(sy)[sx].a);
                }
            }
            row[x] = {alpha, alpha, alpha, alpha};
        }
    }
    return shape;
}

// The strike that is nearest above the size, or else the largest.
int StrikeFor(FT_Face face, int size) {
    // Starting from strike 0 requires a face with at least one strike, which IsColourBitmap has
    // checked.
    int chosen = 0;
    for (int strike = 1; strike < face->num_fixed_sizes; ++strike) {
        const auto ppem = [&](int at) { return face->available_sizes[at].y_ppem; };
        const FT_Pos wanted = FT_Pos{size} * 64;
        // While the choice is too small, anything larger replaces it; once it is large enough,
        // only a smaller strike that still suffices does. For size 32 among strikes of 20, 136 and
        // 64 pixels, the choice goes from 20 to 136 and then to 64.
        const bool better =
            ppem(chosen) < wanted ? ppem(strike) > ppem(chosen) : ppem(strike) >= wanted && ppem(strike) < ppem(chosen);
        if (better) chosen = strike;
    }
    return chosen;
}

// Coloured glyphs come in fixed sizes, and are scaled to the raster's. They do not lean.
Font::Picture RasteriseColour(FT_Face face, unsigned index, Font::Raster raster) {
    const int strike = StrikeFor(face, raster.size);
    if (FT_Select_Size(face, strike) != 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return {};

    // Strike sizes are in 64ths of a pixel, hence the 64. Size 32 from a strike of 128 pixels
    // gives 0.25, so a bitmap 136 pixels wide becomes 34.
    const float scale = static_cast<float>(raster.size) * 64 / static_cast<float>(face->available_sizes[strike].y_ppem);
    // A small glyph could round to nothing, and Taps would then divide by zero, so each side stays
    // at least 1.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(bitmap.width) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(bitmap.rows) * scale)));
    const Vec2 corner(std::round(static_cast<float>(slot->bitmap_left) * scale) - 1,
                      std::round(static_cast<float>(slot->bitmap_top) * scale) - static_cast<float>(height) - 1);
    Pixels pixels = Resample(bitmap, width, height);
    if (!raster.shape) return {std::make_unique<Texture>(std::move(pixels)), corner};
    const float radius = static_cast<float>(raster.outline) / 4;
    // Silhouette adds the rounded-up radius on every side, so the corner moves out by the same
    // amount to keep the shape centred on the coloured glyph.
    return {std::make_unique<Texture>(Silhouette(pixels, radius)), corner - Vec2(std::ceil(radius))};
}

// A font of pictures has no units of its own: its advances are in the pixels of a strike.
float BitmapAdvance(FT_Face face, unsigned index) {
    // The advance is in 65536ths of a pixel and the strike's size in 64ths, so each is brought to
    // pixels before dividing: 150 pixels in a strike of 120 gives 1.25 em. Strike 0 will do
    // because the result is a ratio.
    FT_Fixed advance = 0;
    if (FT_Select_Size(face, 0) != 0 || FT_Get_Advance(face, index, FT_LOAD_COLOR, &advance) != 0) return 0;
    return static_cast<float>(advance) / 65536 / (static_cast<float>(face->available_sizes[0].y_ppem) / 64);
}

Font::Picture Rasterise(FT_Face face, unsigned index, Font::Raster raster) {
    if (IsColourBitmap(face)) return RasteriseColour(face, index, raster);
    FT_Glyph glyph = nullptr;
    // The size is set on each call because the face is shared and RasteriseColour, BitmapAdvance
    // and other rasters change it. Without hinting, the outline keeps its proportions at any size.
    if (FT_Set_Pixel_Sizes(face, 0, raster.size) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    // In 65536ths, 0x3400 is about 0.2, so a point 10 pixels above the baseline moves some 2
    // pixels to the right.
    static constexpr FT_Matrix Lean{0x10000, 0x3400, 0, 0x10000};
    // Leaning comes before widening, so that the outline keeps an even thickness instead of being
    // slanted along with the letter.
    if (raster.italic) FT_Glyph_Transform(glyph, &Lean, nullptr);
    if (raster.outline > 0) Widen(glyph, raster.outline);
    const bool rendered = Render(glyph);
    // Widen and Render may each put a new glyph in place of the old one, so ownership is taken
    // only once the pointer is final. It is released whether or not rendering succeeded.
    const std::unique_ptr<FT_GlyphRec, Releaser<FT_Done_Glyph>> owner(glyph);
    return rendered ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Font::Picture{};
}

}  // namespace

struct Font::Face {
    std::unique_ptr<FT_FaceRec, Releaser<FT_Done_Face>> handle;
    std::filesystem::path file;
    // Null until Bolder is first asked, and this font itself when there is nothing heavier. It is
    // not owned: the table in Named keeps the other font alive.
    const Font* bolder = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, Picture> pictures;
    std::unordered_map<unsigned, Rect> inks;
    std::unique_ptr<hb_font_t, FontShaperReleaser> shaper;  // Made when a run is first shaped.
};

Font::Font(std::string name, std::unique_ptr<Face> face) : name_(std::move(name)), face_(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Named(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    if (const auto found = fonts.find(name); found != fonts.end()) return found->second;

    const auto file = Assets::Locate("fonts/" + std::string(name), ".ttf");
    auto font = file ? Open(std::string(name), *file) : nullptr;
    // Only a font that opened is remembered, so a missing one is looked for again on each call.
    if (font) fonts[std::string(name)] = font;
    return font;
}

std::shared_ptr<Font> Font::Open(std::string name, const std::filesystem::path& file) {
    FT_Face handle = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &handle) != 0) return nullptr;
    auto face = std::make_unique<Face>();
    face->handle.reset(handle);
    face->file = file;
    return std::shared_ptr<Font>(new Font(std::move(name), std::move(face)));
}

std::shared_ptr<Font> Font::Load(std::string_view path) {
    // Both "fonts/Vazirmatn-Bold" and "Vazirmatn-Bold" lead to the same entry in the table.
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
    // Stored before the search, so a font of the heaviest weight, without a known suffix or
    // without a heavier file gets itself, and is not searched for again.
    face_->bolder = this;
    for (std::size_t weight = 0; weight + 1 < Weights.size(); ++weight) {
        if (!name_.ends_with(Weights[weight])) continue;
        // "Vazirmatn-Regular" loses everything from its last dash and gains "-Bold". The loop goes
        // on, but a name ends with one suffix at most.
        const auto heavier = Named(name_.substr(0, name_.rfind('-')).append(Weights[weight + 1]));
        if (heavier) face_->bolder = heavier.get();
    }
    return *face_->bolder;
}

Font::Glyph Font::Find(char32_t character) const {
    const auto found = face_->glyphs.find(character);
    // Search runs before the new entry is made, since the right side of an assignment is evaluated
    // first. That matters because FallBack may call Find on this same font and add entries
    // meanwhile.
    return found != face_->glyphs.end() ? found->second : face_->glyphs[character] = Search(character);
}

Rect Font::Ink(unsigned index) const {
    // The entry exists before the glyph is loaded, so a glyph without an outline, such as a space,
    // keeps the default Rect and is not loaded again.
    const auto [entry, isNew] = face_->inks.try_emplace(index);
    const FT_Face face = face_->handle.get();
    if (!isNew || IsColourBitmap(face) || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0) {
        return entry->second;
    }
    FT_BBox box{};
    // This box encloses the curves' control points, so it may be somewhat larger than the ink but
    // never cuts it.
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    const auto units = static_cast<float>(face->units_per_EM);
    entry->second = {static_cast<float>(box.xMin) / units, static_cast<float>(box.yMin) / units,
                     static_cast<float>(box.xMax - box.xMin) / units, static_cast<float>(box.yMax - box.yMin) / units};
    return entry->second;
}

bool Font::Coloured() const {
    return IsColourBitmap(face_->handle.get());
}

const Font::Picture& Font::PictureOf(unsigned index, Raster raster) const {
    // Only a coloured glyph has a shape of its own, and only a shape grows with the outline.
    if (!Coloured()) raster.shape = false;
    // Clearing what has no effect lets requests that would look the same share one picture. The
    // shape is settled first because this test depends on it.
    if (Coloured() && !raster.shape) raster.outline = 0;
    // From the lowest bit: italic, shape, 15 bits of outline, 15 bits of size, and the glyph index
    // in the upper half. Size 32, outline 6 and italic give 4194304 + 24 + 1 in the lower half. A
    // size or outline of 32768 or more would run into its neighbour.
    const auto key = std::uint64_t{index} << 32 | std::uint64_t(raster.size) << 17 | raster.outline << 2 |
                     int{raster.shape} << 1 | int{raster.italic};
    // References into an unordered_map survive later insertions, so the picture returned stays
    // valid while the font lives.
    const auto [entry, isNew] = face_->pictures.try_emplace(key);
    if (isNew) entry->second = Rasterise(face_->handle.get(), index, raster);
    return entry->second;
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view run) const {
    const Shaper* const hb = Shaper::Open();
    // An empty result tells the caller that there is no shaper, and it then has to place the
    // characters one by one.
    if (!hb) return {};
    const FT_Face face = face_->handle.get();
    if (!face_->shaper) {
        // The file is mapped, so that the shaper keeps of its tables only the pages that it reads.
        hb_blob_t* file = hb->hb_blob_create_from_file_or_fail(face_->file.c_str());
        // If the file cannot be mapped, the tables are read through the FreeType face, which the
        // shaper keeps alive by a reference of its own.
        hb_face_t* tables = file ? hb->hb_face_create(file, 0) : hb->hb_ft_face_create_referenced(face);
        // The face and the font made from it hold their own references, so this and the later
        // destroy only give up the local ones. A null blob is accepted.
        hb->hb_blob_destroy(file);
        face_->shaper.reset(hb->hb_font_create(tables));
        const auto units = static_cast<int>(hb->hb_face_get_upem(tables));
        // With the scale equal to the units per em, positions come back in font units, and
        // dividing by the same number below turns them into fractions of the em.
        hb->hb_font_set_scale(face_->shaper.get(), units, units);
        hb->hb_face_destroy(tables);
    }
    hb_buffer_t* const buffer = hb->buffer;
    hb->hb_buffer_clear_contents(buffer);
    const auto length = static_cast<int>(run.size());
    hb->hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), length, 0, length);
    // Has to come before the guess, which fills in only what is still unset, here the script and
    // language.
    hb->hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb->hb_buffer_guess_segment_properties(buffer);
    hb->hb_shape(face_->shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    // After shaping, `codepoint` holds a glyph index and no longer a character, and `cluster` is
    // the position in `run` of the character that the glyph came from.
    const hb_glyph_info_t* infos = hb->hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb->hb_buffer_get_glyph_positions(buffer, &count);
    const auto units = static_cast<float>(hb->hb_face_get_upem(hb->hb_font_get_face(face_->shaper.get())));
    std::vector<Shaped> glyphs;
    glyphs.reserve(count);
    for (unsigned at = 0; at < count; ++at) {
        const hb_glyph_position_t& position = positions[at];
        Shaped& glyph = glyphs.emplace_back(Shaped{.index = infos[at].codepoint,
                                                   .advance = static_cast<float>(position.x_advance) / units,
                                                   .offset = Vec2(position.x_offset, position.y_offset) / units,
                                                   .cluster = infos[at].cluster});
        // A font of pictures is measured as its glyphs are when they stand alone.
        if (IsColourBitmap(face) && glyph.advance != 0) glyph.advance = BitmapAdvance(face, glyph.index);
    }
    return glyphs;
}

Font::Glyph Font::Search(char32_t character) const {
    // The tab has to become a space first, or TakesNoRoom would count it among the controls and
    // give it no width.
    character = character == '\t' ? ' ' : Markup::Unescape(character);
    if (TakesNoRoom(character)) return {};

    const FT_Face face = face_->handle.get();
    const unsigned index = FT_Get_Char_Index(face, character);
    // FreeType returns index 0 for a character that the font lacks.
    if (index == 0) return FallBack(character);
    if (IsColourBitmap(face)) return {this, index, BitmapAdvance(face, index)};
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {this, index, static_cast<float>(advance) / face->units_per_EM};
}

// The device's fonts are opened when a text first needs one, which most screens never do.
Font::Glyph Font::FallBack(char32_t character) const {
    if (!name_.starts_with(DefaultFamily)) {
        // "Other-Bold" falls back to "Vazirmatn-Bold", so the weight is kept. Without a dash,
        // rfind gives npos, which min turns into the name's length, so nothing is appended. If no
        // such font opens, the default one is used.
        const auto fallback =
            Named(std::string(DefaultFamily) + name_.substr(std::min(name_.rfind('-'), name_.size())));
        return (fallback ? *fallback : Default()).Find(character);
    }
    static const std::vector<std::shared_ptr<Font>> device = [] {
        std::vector<std::shared_ptr<Font>> fonts;
        for (const auto& file : SystemFonts::Fallbacks()) {
            if (auto font = Open(file.stem().string(), file)) fonts.push_back(std::move(font));
        }
        return fonts;
    }();
    for (const auto& font : device) {
        // The font is checked before its Find is called. One that lacked the character would fall
        // back to the default family, which would come here again without end.
        if (FT_Get_Char_Index(font->face_->handle.get(), character) != 0) return font->Find(character);
    }
    // The search for the mark passes through here too if this font lacks it, so the mark itself
    // must not be searched for again: it ends as glyph 0, half an em wide.
    Glyph mark = character != Mark ? Find(Mark) : Glyph{this, 0, 0.5f};
    // Set on a copy, so the mark's own entry is unchanged, while Find stores the flagged copy
    // under the character that was asked for.
    mark.missing = true;
    return mark;
}

}  // namespace engine
