#include "engine/text/PersianShaper.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <vector>

#include <fribidi.h>

#include "engine/text/Markup.h"
#include "support/Text.h"

namespace engine::PersianShaper {
namespace {

struct Tag {
    std::u32string_view name;
    std::u32string_view source;
    bool closes = false;
};

// The tag that the text begins with.
std::optional<Tag> ReadTag(std::u32string_view text) {
    static constexpr std::array<std::u32string_view, 3> names{U"b", U"i", U"color"};
    if (!text.starts_with(U'<')) return std::nullopt;
    const size_t end = text.find_first_of(U"<>\n", 1);
    if (end == std::u32string_view::npos || text[end] != U'>') return std::nullopt;
    const bool closes = text[1] == U'/';
    const size_t first = closes ? 2 : 1;
    const std::u32string_view name = text.substr(first, text.find_first_of(U"=>") - first);
    if (std::ranges::find(names, name) == names.end()) return std::nullopt;
    return Tag{name, text.substr(0, end + 1), closes};
}

// The tags that are open at some point, outermost first.
using Style = std::vector<Tag>;

struct Letter {
    char32_t code;
    size_t style;  // An index into Markup::styles.
};

// A text with its tags taken out and remembered for each character.
struct Markup {
    std::vector<Style> styles{Style()};
    std::vector<Letter> letters;

    explicit Markup(std::u32string_view text) {
        while (!text.empty()) {
            const auto tag = ReadTag(text);
            const bool applied = tag && Apply(*tag);
            if (!applied) letters.push_back({text[0], styles.size() - 1});
            text.remove_prefix(applied ? tag->source.size() : 1);
        }
    }

    // A closing tag that matches nothing is plain text, and so is nesting that only a hostile text would have.
    bool Apply(const Tag& tag) {
        constexpr size_t deepest = 8;
        Style style = styles.back();
        if (tag.closes ? style.empty() || style.back().name != tag.name : style.size() == deepest) return false;
        tag.closes ? style.pop_back() : style.push_back(tag);
        styles.push_back(std::move(style));
        return true;
    }
};

// Writes characters, and between them the tags that lead from the style of one to that of the next.
class Writer {
public:
    void Write(char32_t code, const Style& style) {
        Restyle(code == U' ' || code == U'\n' ? std::span<const Tag>() : style);
        text_ += code;
    }

    std::string Finish() {
        Restyle({});
        return support::ToUtf8(text_);
    }

private:
    void Restyle(std::span<const Tag> style) {
        const size_t shared = std::ranges::mismatch(open_, style, {}, &Tag::source, &Tag::source).in1 - open_.begin();
        for (size_t i = open_.size(); i > shared; --i) text_.append(U"</").append(open_[i - 1].name).append(U">");
        for (const Tag& tag : style.subspan(shared)) text_ += tag.source;
        open_ = style;
    }

    std::u32string text_;
    std::span<const Tag> open_;
};

bool IsRightToLeft(const Letter& letter) {
    const FriBidiCharType type = fribidi_get_bidi_type(letter.code);
    return type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL;
}

bool IsLeftToRight(const Letter& letter) {
    return fribidi_get_bidi_type(letter.code) == FRIBIDI_TYPE_LTR;
}

void UsePersianDigits(std::span<Letter> line) {
    constexpr char32_t persianZero = 0x06F0;
    for (auto word = line.begin(); word != line.end();) {
        const auto end = std::find_if(
            word + 1, line.end(), [](const Letter& letter) { return letter.code == U' ' || IsRightToLeft(letter); });
        if (std::none_of(word, end, IsLeftToRight)) {
            for (auto letter = word; letter != end; ++letter) {
                // A keycap's digit is part of an emoji, and stays as it was typed.
                const bool isKeycap =
                    letter + 1 != end && ((letter + 1)->code == 0xFE0F || (letter + 1)->code == 0x20E3);
                const auto value = support::DigitValue(letter->code);
                if (value && !isKeycap) letter->code = persianZero + *value;
            }
        }
        word = end;
    }
}

// A sign in front of a number is given the number's direction, or "-5" would be shown as "5-".
void AttachSigns(const std::vector<FriBidiChar>& codes, std::vector<FriBidiCharType>& types) {
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        const bool beginsWord = i == 0 || codes[i - 1] == U' ' || codes[i - 1] == U'(';
        const bool isSign = codes[i] == U'+' || codes[i] == U'-';
        if (beginsWord && isSign && support::IsDigit(codes[i + 1])) types[i] = types[i + 1];
    }
}

// What a ligature leaves of its second letter, and the marks that only steer the direction.
bool IsSpent(char32_t code) {
    const FriBidiCharType type = fribidi_get_bidi_type(code);
    return code == FRIBIDI_CHAR_FILL || code == FRIBIDI_CHAR_LRM || code == FRIBIDI_CHAR_RLM ||
           FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
}

// Whether a character is drawn with the one before it, as the parts of an emoji are: a joiner and what it joins, a
// variation selector, a skin tone, a keycap's frame or a flag's tags. Persian letters never are, joiner or not.
bool Continues(char32_t previous, char32_t code) {
    const auto isLetter = [](char32_t c) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        return type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL;
    };
    if (isLetter(previous) || isLetter(code)) return false;
    return code == 0x200D || previous == 0x200D || (code >= 0xFE00 && code <= 0xFE0F) ||
           (code >= 0x1F3FB && code <= 0x1F3FF) || code == 0x20E3 || (code >= 0xE0020 && code <= 0xE007F);
}

// A run that is read from the right is turned around as a whole, and so would be an emoji inside it: its parts are put
// back in the order in which they are drawn, a hand before its skin tone.
void KeepSequences(const std::vector<FriBidiChar>& codes, std::vector<FriBidiStrIndex>& order) {
    for (std::size_t at = 0; at < order.size();) {
        std::size_t end = at + 1;
        while (end < order.size() && order[end] + 1 == order[end - 1] &&
               Continues(codes[order[end]], codes[order[end - 1]])) {
            ++end;
        }
        std::reverse(order.begin() + static_cast<std::ptrdiff_t>(at), order.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
}

FriBidiParType ParagraphDirection(Paragraph paragraph) {
    // Without a letter that has a direction, a typed line reads from the left, as Unicode has it.
    return paragraph == Paragraph::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
}

struct Ordered {
    std::vector<Placed> shown;  // Their sources index the line.
    bool rightToLeft = true;
};

Ordered ToDisplayOrder(std::span<const Letter> line, Paragraph paragraph) {
    const auto size = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> codes(size);
    std::ranges::transform(line, codes.begin(), &Letter::code);

    std::vector<FriBidiCharType> types(size);
    std::vector<FriBidiBracketType> brackets(size);
    std::vector<FriBidiLevel> levels(size);
    FriBidiParType direction = ParagraphDirection(paragraph);
    fribidi_get_bidi_types(codes.data(), size, types.data());
    AttachSigns(codes, types);
    fribidi_get_bracket_types(codes.data(), size, types.data(), brackets.data());
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), size, &direction, levels.data())) {
        throw std::bad_alloc();
    }

    std::vector<FriBidiArabicProp> joining(size);
    fribidi_get_joining_types(codes.data(), size, joining.data());
    fribidi_join_arabic(types.data(), size, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, levels.data(), size, joining.data(),
                  codes.data());

    // Vowel marks end up to the left of their letter, where a right-to-left font expects to draw them.
    std::vector<FriBidiStrIndex> order(size);
    std::iota(order.begin(), order.end(), 0);
    std::vector<FriBidiLevel> lineLevels = levels;
    if (!fribidi_reorder_line(0, types.data(), size, 0, direction, lineLevels.data(), nullptr, order.data())) {
        throw std::bad_alloc();
    }
    KeepSequences(codes, order);

    Ordered ordered{.rightToLeft = FRIBIDI_IS_RTL(direction) != 0};
    for (const FriBidiStrIndex index : order) {
        if (IsSpent(codes[index])) continue;
        auto source = static_cast<std::size_t>(index);
        // A ligature of lam and alef stands where the alef was typed, and comes from the lam before it.
        if (source > 0 && codes[source - 1] == FRIBIDI_CHAR_FILL) --source;
        ordered.shown.push_back({codes[index], source, (lineLevels[index] & 1) != 0});
    }
    return ordered;
}

// A line with no letter that reads from the right needs no reordering: a Latin one, and a typed one of signs alone.
bool StaysAsItIs(std::span<const Letter> line, Paragraph paragraph) {
    if (std::ranges::any_of(line, IsRightToLeft)) return false;
    return paragraph == Paragraph::FirstStrong || std::ranges::any_of(line, IsLeftToRight);
}

std::vector<Letter> ShapeLine(std::span<Letter> line, bool persianDigits, Paragraph paragraph) {
    if (line.empty() || StaysAsItIs(line, paragraph)) return {line.begin(), line.end()};
    if (persianDigits) UsePersianDigits(line);
    std::vector<Letter> shown;
    for (const Placed& placed : ToDisplayOrder(line, paragraph).shown)
        shown.push_back({placed.code, line[placed.source].style});
    return shown;
}

}  // namespace

bool StartsFromTheRight(std::string_view typed) {
    for (const char32_t code : support::ToUtf32(typed)) {
        const FriBidiCharType type = fribidi_get_bidi_type(code);
        if (type == FRIBIDI_TYPE_LTR) return false;
        if (type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL) return true;
    }
    return false;
}

bool ReadsFromTheRight(std::string_view line, bool wasShaped) {
    bool hasRightToLeft = false;
    bool hasLeftToRight = false;
    for (const char32_t code : support::ToUtf32(engine::Markup::Strip(line))) {
        const FriBidiCharType type = fribidi_get_bidi_type(code);
        hasRightToLeft = hasRightToLeft || type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL;
        hasLeftToRight = hasLeftToRight || type == FRIBIDI_TYPE_LTR;
    }
    return hasRightToLeft != hasLeftToRight ? hasRightToLeft : wasShaped;
}

Arranged Arrange(std::u32string_view line, bool persianDigits) {
    std::vector<Letter> letters;
    letters.reserve(line.size());
    for (const char32_t code : line) letters.push_back({code, 0});
    Arranged arranged;
    if (StaysAsItIs(letters, Paragraph::FirstStrong)) {
        for (std::size_t index = 0; index < line.size(); ++index) arranged.shown.push_back({line[index], index, false});
    } else {
        if (persianDigits) UsePersianDigits(letters);
        Ordered ordered = ToDisplayOrder(letters, Paragraph::FirstStrong);
        arranged = {std::move(ordered.shown), ordered.rightToLeft};
    }
    constexpr char32_t nonJoiner = 0x200C;
    std::erase_if(arranged.shown, [](const Placed& placed) { return placed.code == nonJoiner; });
    return arranged;
}

std::string Shape(std::string_view text, bool persianDigits, Paragraph paragraph) {
    const std::u32string source = support::ToUtf32(support::Replace(text, "\r\n", "\n"));
    Markup markup(source);
    Writer writer;
    for (std::span rest(markup.letters);;) {
        const auto end = std::ranges::find(rest, U'\n', &Letter::code);
        for (const Letter& letter : ShapeLine({rest.begin(), end}, persianDigits, paragraph)) {
            writer.Write(letter.code, markup.styles[letter.style]);
        }
        if (end == rest.end()) return writer.Finish();
        writer.Write(U'\n', {});
        rest = {end + 1, rest.end()};
    }
}

}  // namespace engine::PersianShaper
