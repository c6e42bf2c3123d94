#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"
#include "support/Describe.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
              LowerCenter, LowerRight);

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
DESCRIBE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

// Everything that decides where the letters of a text go. Sizes are in the units of whoever draws it.
struct TextSettings {
    // A line is this many font sizes high in every font, so that a change of language moves nothing.
    static constexpr float LineHeight = 1.3f;

    std::shared_ptr<Font> font;  // None for the default.
    float fontSize = 14;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    Vec2 extent{0};  // The box, from (0, 0) at its bottom left. A side of 0 sets no limit.
    bool richText = true;
    bool wrap = false;
    bool balance = false;   // Wraps into lines of even length, no more of them than the width of the box needs.
    bool truncate = false;  // Leaves out the lines after the first that the box has no room for.
    bool bestFit = false;   // Takes the largest size from `minSize` to `maxSize` that fits, in place of `fontSize`.
    float minSize = 10;
    float maxSize = 40;

    bool operator==(const TextSettings&) const = default;
};

// How the letters are coloured. Outline and shadow fade with the alpha of `color`.
struct TextLook {
    Color color{1, 1, 1, 1};
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{0};
    Color shadowColor{0, 0, 0, 0.5f};

    bool operator==(const TextLook&) const = default;
};

// A text set in lines. Characters always run from left to right, so Persian must have been shaped for display; a
// paragraph of it that is too long is broken from its right end, where the reading starts. The emoji font shapes what
// it draws as one picture, such as a flag or a family, and a Persian letter's marks are put on the letter.
// Indices count the code points of the text without its tags.
class TextLayout {
public:
    // The characters that one picture stands for, in the order in which they are drawn: a flag's two letters, an emoji
    // with its skin tone, joiners, selectors or keycap frame, or a Persian letter with the marks that are drawn on it
    // (in display order the marks come first). Every other character is a cluster of its own. A caret goes around a
    // cluster, never into it.
    struct Cluster {
        std::size_t begin = 0;
        std::size_t end = 0;
        // The same characters in UTF-16 units of the text without its tags.
        std::size_t unitsBegin = 0;
        std::size_t unitsEnd = 0;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;  // Before the line feed, or the blanks at which it was broken.
        float left = 0;
        float bottom = 0;
        float width = 0;  // Without trailing blanks.
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextSettings& settings) { Set(text, settings); }

    // The width that the text takes at `fontSize` when it is not wrapped, blanks included.
    static float PreferredWidth(std::string_view text, const TextSettings& settings);
    // The height that it takes at `fontSize` in the width of the box.
    static float PreferredHeight(std::string_view text, const TextSettings& settings);

    // For whoever fixes the lines of shaped Persian beforehand: the lines that it takes in the width of the box, in
    // reading order. A box of 20 or less sets no limit.
    static std::vector<std::string> BreakFromTheRight(std::string_view line, const TextSettings& settings);
    // The same for a text that reads from the left.
    static std::vector<std::string> BreakFromTheLeft(std::string_view line, const TextSettings& settings);

    // Does nothing, and returns false, when neither has changed.
    bool Set(std::string_view text, const TextSettings& settings);

    const std::vector<Line>& Lines() const { return lines_; }
    float FontSize() const { return size_; }
    float LineHeight() const { return size_ * TextSettings::LineHeight; }
    // How high the letters of a line stand on its bottom.
    float BaselineHeight() const;
    // Around all the lines.
    Rect Bounds() const { return bounds_; }
    // Whether the text reaches out of its box, or was cut short by it.
    bool Overflows() const;
    // The characters that no font could supply.
    std::u32string MissingGlyphs() const;

    // A glyph as it is drawn, line by line from the left.
    struct Drawn {
        Font::Glyph glyph;
        Vec2 origin{0};   // Where the glyph's own origin lies, on its line's baseline or moved off it as a mark is.
        Cluster cluster;  // What it stands for. Each of a cluster's glyphs has it, such as a letter and its marks.
        std::size_t index = 0;  // The character in whose place it is drawn, the first of a ligature's.
    };

    // The cluster that holds the character `index`. Past the end, it is an empty one there.
    Cluster ClusterAt(std::size_t index) const;
    // Every glyph that the text draws, blanks included. Controls, joiners, selectors and the rest of a ligature have
    // none.
    std::vector<Drawn> Glyphs() const;

    // The bottom of a caret that stands before the character `index`; an index past the end is after the last one.
    Vec2 CaretPosition(std::size_t index) const;
    std::size_t CaretIndexAt(Vec2 point) const;

    // `toWorld` places the box. The letters are made for the size they have on the screen. Fade a text with the
    // paint's tint: a new look costs more.
    void Draw(DrawList& list, const Mat4& toWorld, const TextLook& look, const Paint& paint = {});

private:
    struct Letter : Markup::Character {
        Font::Glyph glyph;       // What is drawn of its cluster where it stands. None for the rest of a ligature.
        Vec2 offset{0};          // From the pen, in font sizes, as a mark is moved onto its letter.
        bool continues = false;  // It belongs to the cluster of the letter before it.
    };

    static std::vector<std::string> BreakWords(std::string_view line, const TextSettings& settings, bool fromTheRight);
    void ReadLetters();
    void ShapeClusters();
    void ShapeRun(std::size_t begin, std::size_t end, const Font& font);
    void PlaceMarks(std::size_t begin, std::size_t letter);
    bool SplitsCluster(std::size_t index) const;
    std::size_t UnitsBefore(std::size_t index) const;
    float BestSize();
    void BreakLines();
    void BreakParagraph(std::size_t begin, std::size_t end);
    void BreakParagraph(std::size_t begin, std::size_t end, float room);
    bool ReadsFromTheRight(std::size_t begin, std::size_t end) const;
    void AddLine(std::size_t begin, std::size_t end);
    void Align();
    float Width(std::size_t begin, std::size_t end) const;
    float Height(std::size_t lineCount) const;
    void MakeStamps();
    void AddStamps(float outline, Vec2 offset, Color color, bool ownColors);

    std::string text_;
    TextSettings settings_;
    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    float size_ = 0;
    Rect bounds_{};
    bool brokeWord_ = false;
    bool truncated_ = false;

    TextLook look_;
    int rasterSize_ = 0;  // 0 while the stamps are out of date.
    std::vector<Stamp> stamps_;
};

}  // namespace engine
