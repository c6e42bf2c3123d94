#include <algorithm>
#include <span>

#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// What an emoji sequence holds besides its pictures: joiners, selectors, skin tones, a keycap's frame, a flag's tags.
bool IsSequencePart(char32_t code) {
    return code == 0x200D || code == 0xFE0E || code == 0xFE0F || code == 0x20E3 ||
           (code >= 0x1F3FB && code <= 0x1F3FF) || (code >= 0xE0020 && code <= 0xE007F);
}

bool IsRegionalIndicator(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

bool IsKeycapBase(char32_t code) {
    return (code >= '0' && code <= '9') || code == '#' || code == '*';
}

// The vowel marks, shadda, sukun, the hamza marks, superscript alef and the Quran's small signs.
bool IsArabicMark(char32_t code) {
    return (code >= 0x064B && code <= 0x065F) || code == 0x0670 || (code >= 0x06D6 && code <= 0x06DC) ||
           (code >= 0x06DF && code <= 0x06E4) || code == 0x06E7 || code == 0x06E8 || (code >= 0x06EA && code <= 0x06ED);
}

// A letter that marks are put on, in its plain or its joined form.
bool IsArabicLetter(char32_t code) {
    return (code >= 0x0620 && code <= 0x064A) || (code >= 0x066E && code <= 0x06D3) || code == 0x06D5 ||
           (code >= 0x06EE && code <= 0x06EF) || (code >= 0x06FA && code <= 0x06FF) ||
           (code >= 0xFB50 && code <= 0xFDFF) || (code >= 0xFE80 && code <= 0xFEFC);
}

}  // namespace

void TextLayout::ReadLetters() {
    const bool bold = settings_.style == FontStyle::Bold || settings_.style == FontStyle::BoldAndItalic;
    const bool italic = settings_.style == FontStyle::Italic || settings_.style == FontStyle::BoldAndItalic;
    letters_.clear();
    for (const Markup::Character& character : Markup::Parse(text_, settings_.richText)) {
        const Font& font = settings_.font ? *settings_.font : Font::Default();
        letters_.push_back({character, (bold || character.bold ? font.Bolder() : font).Find(character.code)});
        letters_.back().italic |= italic;
    }
    ShapeClusters();
}

// Most text is drawn a character at a time, as each font has it. Emoji sequences are shaped by their font, which
// joins them into pictures, and Persian marks are put on their letters. Shaped Persian is in display order, with each
// letter's marks to its left.
void TextLayout::ShapeClusters() {
    const std::size_t count = letters_.size();
    auto code = [&](std::size_t at) { return at < count ? letters_[at].code : char32_t{0}; };
    for (std::size_t begin = 0; begin < count;) {
        std::size_t end = begin;
        while (IsArabicMark(code(end))) ++end;
        if (end > begin && IsArabicLetter(code(end)) && letters_[end].glyph.font) {
            PlaceMarks(begin, end);
            begin = end + 1;
            continue;
        }

        const Font* pictures = nullptr;
        bool joins = false;
        for (end = begin; end < count; ++end) {
            const char32_t at = code(end);
            const bool keycap =
                IsKeycapBase(at) && (code(end + 1) == 0x20E3 || (code(end + 1) == 0xFE0F && code(end + 2) == 0x20E3));
            const Font* font = letters_[end].glyph.font;
            const bool coloured = font && font->Coloured();
            if (!coloured && !keycap && !IsSequencePart(at)) break;
            if (coloured && !pictures) pictures = font;
            joins = joins || keycap || IsSequencePart(at) || IsRegionalIndicator(at);
        }
        if (pictures && joins && end - begin > 1) ShapeRun(begin, end, *pictures);
        begin = std::max(end, begin + 1);
    }
}

// Gives the letters from `begin` to `end` the glyphs that `font` makes of them, in clusters. Leaves them as they were
// where the font lacks a glyph, or makes more glyphs of a cluster than it has characters.
void TextLayout::ShapeRun(std::size_t begin, std::size_t end, const Font& font) {
    const std::size_t size = end - begin;
    std::u32string run(size, 0);
    for (std::size_t at = 0; at < size; ++at) run[at] = letters_[begin + at].code;
    const std::vector<Font::Shaped> glyphs = font.Shape(run);
    if (std::ranges::any_of(glyphs, [](const Font::Shaped& glyph) { return glyph.index == 0; })) return;

    // Each cluster's characters and its glyphs.
    struct Piece {
        std::size_t first;
        std::size_t last;
        std::size_t glyphsBegin;
        std::size_t glyphsEnd;
    };
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < glyphs.size();) {
        std::size_t next = at;
        while (next < glyphs.size() && glyphs[next].cluster == glyphs[at].cluster) ++next;
        std::size_t after = size;
        for (const Font::Shaped& glyph : glyphs) {
            if (glyph.cluster > glyphs[at].cluster) after = std::min(after, glyph.cluster);
        }
        const std::size_t from = glyphs[at].cluster;
        const Piece piece{begin + from, begin + after, at, next};
        if (piece.last - piece.first < next - at) return;
        pieces.push_back(piece);
        at = next;
    }

    for (const Piece& piece : pieces) {
        for (std::size_t at = piece.first; at < piece.last; ++at) {
            Letter& letter = letters_[at];
            const std::size_t shaped = piece.glyphsBegin + (at - piece.first);
            letter.glyph = shaped < piece.glyphsEnd ? Font::Glyph{&font, glyphs[shaped].index, glyphs[shaped].advance}
                                                    : Font::Glyph{};
            letter.offset = shaped < piece.glyphsEnd ? glyphs[shaped].offset : Vec2(0);
            letter.continues = at > piece.first;
        }
    }
}

// A mark is drawn from the same pen as its letter, which the marks from `begin` precede, centred on the letter's ink
// and clear of it: over it or under it, as the font draws the mark, and one above the other when there are several.
// Where the letter leaves room, the mark stays at the height that the font gives it, so that the marks of a line line
// up; a tall letter lifts it, and a deep one, such as reh, lowers a mark below it out of its tail.
void TextLayout::PlaceMarks(std::size_t begin, std::size_t letter) {
    constexpr float Gap = 0.04f;  // Of the font size, between a mark and the ink below or above it.
    const Font::Glyph& base = letters_[letter].glyph;
    const Rect ink = base.font->Ink(base.index);
    if (ink.width <= 0) return;
    float top = ink.Max().y;
    float bottom = ink.y;
    // The marks nearest the letter were typed first, and come last in display order.
    for (std::size_t at = letter; at-- > begin;) {
        Letter& mark = letters_[at];
        const Rect shape = mark.glyph.font ? mark.glyph.font->Ink(mark.glyph.index) : Rect{};
        if (shape.width <= 0) continue;
        mark.glyph.advance = 0;
        mark.offset.x = ink.Center().x - shape.Center().x;
        // The font draws the marks that go under a letter below the baseline.
        if (shape.Center().y > 0) {
            mark.offset.y = std::max(0.f, top + Gap - shape.y);
            top = shape.Max().y + mark.offset.y;
        } else {
            mark.offset.y = std::min(0.f, bottom - Gap - shape.Max().y);
            bottom = shape.y + mark.offset.y;
        }
    }
    for (std::size_t at = begin + 1; at <= letter; ++at) letters_[at].continues = true;
}

bool TextLayout::SplitsCluster(std::size_t index) const {
    return index < letters_.size() && letters_[index].continues;
}

std::size_t TextLayout::UnitsBefore(std::size_t index) const {
    const auto letters = std::span(letters_).first(index);
    return index + static_cast<std::size_t>(
                       std::ranges::count_if(letters, [](char32_t code) { return code > 0xFFFF; }, &Letter::code));
}

TextLayout::Cluster TextLayout::ClusterAt(std::size_t index) const {
    index = std::min(index, letters_.size());
    std::size_t begin = index;
    while (SplitsCluster(begin)) --begin;
    std::size_t end = std::min(index + 1, letters_.size());
    while (SplitsCluster(end)) ++end;
    return {begin, end, UnitsBefore(begin), UnitsBefore(end)};
}

}  // namespace engine
