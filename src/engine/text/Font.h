#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// A typeface of one weight. Measuring needs no GL. Fonts are the assets "fonts/<Family>-<Weight>", and stay loaded.
class Font {
public:
    // One character's drawing, in the font that has it.
    struct Glyph {
        const Font* font = nullptr;  // None for a character that takes no room.
        unsigned index = 0;
        float advance = 0;     // In font sizes.
        bool missing = false;  // No font has the character, and this is the mark that stands in for it.
    };

    // How a glyph is to be turned into pixels.
    struct Raster {
        int size = 0;     // Pixels per font size.
        int outline = 0;  // How far the shape grows on every side, in quarters of a pixel.
        bool italic = false;
        bool shape = false;  // Of a coloured glyph: its shape in white, for an outline or a shadow.
    };

    // One glyph of a shaped run.
    struct Shaped {
        unsigned index = 0;       // 0 where the font has no glyph.
        float advance = 0;        // In font sizes.
        Vec2 offset{0};           // Where it is drawn from the pen, in font sizes.
        std::size_t cluster = 0;  // The first of the characters that it stands for, counted from the run's start.
    };

    // White with the glyph's shape in its alpha, or a coloured glyph's own colours. A blank has no texture.
    // Colours are premultiplied.
    struct Picture {
        std::unique_ptr<Texture> texture;
        Vec2 corner{0};  // The bottom left, in pixels from the pen.
    };

    // For example "Vazirmatn-Bold". None when there is no such font.
    static std::shared_ptr<Font> Named(std::string_view name);
    // The same; the folder may be left out.
    static std::shared_ptr<Font> Load(std::string_view path);
    // The font of a text that names none. Throws when it is not installed.
    static const Font& Default();

    ~Font();

    const std::string& Name() const { return name_; }
    // The next heavier weight of the family, or this font if it is the heaviest.
    const Font& Bolder() const;
    // What this font lacks is taken from the default family in the same weight, and then from the device's fonts.
    // A character that none has is the default family's replacement mark.
    Glyph Find(char32_t character) const;
    // Shapes a run that reads from the left by the font's own rules, as an emoji sequence that the font draws as one
    // picture becomes that picture. Each cluster's glyphs come together.
    std::vector<Shaped> Shape(std::u32string_view run) const;
    // Where a glyph of outlines has ink, in font sizes from its origin. Empty for a blank or a picture.
    Rect Ink(unsigned index) const;
    // Whether its glyphs bring their own colours, which a text's colour must not change.
    bool Coloured() const;
    const Picture& PictureOf(unsigned index, Raster raster) const;

private:
    struct Face;
    Font(std::string name, std::unique_ptr<Face> face);
    static std::shared_ptr<Font> Open(std::string name, const std::filesystem::path& file);
    Glyph Search(char32_t character) const;
    Glyph FallBack(char32_t character) const;

    std::string name_;
    std::unique_ptr<Face> face_;
};

}  // namespace engine
