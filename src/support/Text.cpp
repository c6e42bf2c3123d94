/*
 * Handles UTF-8 text whose positions and lengths count UTF-16 units, so a character beyond U+FFFF
 * counts as two. Next decodes one character and Append encodes one; conversions and case mapping
 * are loops over these two, which put U+FFFD in place of malformed input. Seek translates a unit
 * count into a byte offset for the functions that cut text. Splitting and plain containment work
 * on the bytes directly. Character classes, case and character bounds come from ICU.
 */
#include "support/Text.h"

#include <algorithm>
#include <stdexcept>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace support {
namespace {

constexpr char32_t replacement = 0xFFFD;

// Reads the character at `offset` and moves past it.
char32_t Next(std::string_view text, size_t& offset) {
    // `offset` must be below the size. The macro moves at least one byte on even for malformed
    // input, so loops over Next come to an end.
    UChar32 character = 0;
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): the conditions are the library's macro, which is well defined.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return character;
}

void Append(std::string& text, char32_t character) {
    // The macro below does not check its input, so surrogates and values beyond Unicode are
    // replaced first.
    if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = replacement;
    char bytes[U8_MAX_LENGTH];
    size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, character);
    text.append(bytes, size);
}

template <class Mapping>
std::string MapCharacters(std::string_view text, Mapping mapping) {
    std::string mapped;
    mapped.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) Append(mapped, mapping(Next(text, offset)));
    return mapped;
}

// A place between two characters.
struct Position {
    // In bytes, while `units` counts the UTF-16 units before that byte.
    size_t offset = 0;
    int units = 0;
};

// The last place that is at most `units` into the text.
Position Seek(std::string_view text, int units) {
    Position position;
    for (size_t offset = 0; offset < text.size() && position.units < units;) {
        const int reached = position.units + U16_LENGTH(Next(text, offset));
        // Stops before a character that would overshoot. In "a😀b", 2 units lead to the place after
        // "a", with `units` 1, because the emoji covers units 1 and 2. A negative count gives the
        // start, and one past the end gives the end.
        if (reached > units) break;
        position = {offset, reached};
    }
    return position;
}

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("The range lies outside the text");
}

int ToIndex(size_t found) {
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

template <class Finder>
std::vector<std::string> SplitWith(std::string_view text, size_t separatorSize, EmptyPieces empty, Finder find) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would match forever without moving on, so the whole text becomes one
        // piece.
        const size_t end = separatorSize == 0 ? std::string_view::npos : find(text);
        const std::string_view piece = text.substr(0, end);
        if (empty == EmptyPieces::Keep || !piece.empty()) pieces.emplace_back(piece);
        // The rest after the last separator is a piece too: "a," gives "a" and "", the latter only
        // if empty pieces are kept.
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separatorSize);
    }
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any text, since no character takes more units than bytes.
    units.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = Next(text, offset);
        if (U_IS_BMP(character)) {
            units += static_cast<char16_t>(character);
        } else {
            units += {U16_LEAD(character), U16_TRAIL(character)};
        }
    }
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t index = 0; index < text.size();) {
        UChar32 character = 0;
        // A lone surrogate comes through unchanged, and Append replaces it.
        U16_NEXT(text.data(), index, text.size(), character);
        Append(bytes, character);
    }
    return bytes;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text) Append(bytes, character);
    return bytes;
}

std::string ToUtf8(char32_t character) {
    return ToUtf8(std::u32string_view(&character, 1));
}

std::string ValidUtf8(std::string_view bytes) {
    return MapCharacters(bytes, [](char32_t character) { return character; });
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    // Goes by units, so a character beyond U+FFFF becomes two question marks.
    for (const char16_t unit : ToUtf16(text)) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    return ascii;
}

std::string_view WithoutBom(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

int Length(std::string_view text) {
    int units = 0;
    for (size_t offset = 0; offset < text.size();) units += U16_LENGTH(Next(text, offset));
    return units;
}

std::string Substring(std::string_view text, int start) {
    // Tested before the subtraction, which could overflow for a very low start. A start past the
    // end makes the length negative, and the other overload throws.
    if (start < 0) ThrowOutOfRange();
    return Substring(text, start, Length(text) - start);
}

std::string Substring(std::string_view text, int start, int length) {
    if (start < 0 || length < 0) ThrowOutOfRange();
    const Position first = Seek(text, start);
    // 1 when the start falls inside a surrogate pair, 0 at a character's edge, and more only when
    // it lies past the end, which the size check then catches. For "😀b" from 1 with length 2, one
    // unit is skipped and the halved emoji comes out as U+FFFD.
    const size_t skipped = start - first.units;
    // A unit takes at most three bytes, so this holds the range and a pair that it may end in.
    const std::u16string units = ToUtf16(text.substr(first.offset, (skipped + length + 1) * 3));
    if (skipped + length > units.size()) ThrowOutOfRange();
    return ToUtf8(std::u16string_view(units).substr(skipped, length));
}

char16_t CharAt(std::string_view text, int index) {
    const Position position = Seek(text, index);
    if (index < 0 || position.offset == text.size()) ThrowOutOfRange();
    // The difference is 1 for the second half of a pair: index 2 of "a😀" seeks to unit 1 and takes
    // the trailing surrogate.
    return ToUtf16(text.substr(position.offset, U8_MAX_LENGTH))[index - position.units];
}

std::string Truncate(std::string_view text, int length) {
    // Does not split a pair, so the result may be one unit short: "a😀" cut to 2 is "a". A negative
    // length gives an empty text.
    return std::string(text.substr(0, Seek(text, length).offset));
}

std::string PadLeft(std::string_view text, int width, char fill) {
    const int length = Length(text);
    // The `max` keeps the count from going negative, so a text that is already wide enough comes
    // back whole.
    return std::string(std::max(width, length) - length, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    const int length = Length(text);
    return std::string(text).append(std::max(width, length) - length, fill);
}

int IndexOf(std::string_view text, std::string_view part, int start) {
    // Searches in UTF-16 so that the result is a unit index: '=' in "é=1" is at 1, though its byte
    // offset is 2. A negative start counts as 0, and one past the end finds nothing.
    return ToIndex(ToUtf16(text).find(ToUtf16(part), std::max(start, 0)));
}

int IndexOfIgnoreCase(std::string_view text, std::string_view part, int start) {
    return IndexOf(ToUpper(text), ToUpper(part), start);
}

int LastIndexOf(std::string_view text, std::string_view part) {
    return ToIndex(ToUtf16(text).rfind(ToUtf16(part)));
}

bool Contains(std::string_view text, std::string_view part) {
    // Bytes suffice, because in well-formed UTF-8 no character's encoding begins inside another's.
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Upper case also equates "σ" with the final "ς", which lower case would keep apart.
    return ToUpper(a) == ToUpper(b);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // The text is fully split before `to` goes in, so a `to` that contains `from` is not replaced
    // again. An empty `from` changes nothing.
    return Join(Split(text, from), to);
}

bool IsDigit(char32_t character) {
    // Takes the decimal digits of every script, not just ASCII; DigitValue gives 3 for "٣".
    return u_isdigit(static_cast<UChar32>(character));
}

bool IsLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character));
}

bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || IsDigit(character);
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

std::optional<int> DigitValue(char32_t character) {
    if (!IsDigit(character)) return std::nullopt;
    return u_charDigitValue(static_cast<UChar32>(character));
}

bool IsCombiningMark(char32_t character) {
    const bool isSelector =
        (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0xE0100 && character <= 0xE01EF);
    // Variation selectors are non-spacing marks to Unicode as well, so they have to be excluded by
    // range.
    return !isSelector && u_charType(static_cast<UChar32>(character)) == U_NON_SPACING_MARK;
}

// Finds where user-perceived characters begin and end, as code point indexes that start with 0. An
// "e", a combining accent U+0301 and an "x" give 0, 2, 3. ICU reports places in UTF-16 units, so a
// table leads back to code points.
std::vector<std::size_t> CharacterBounds(std::u32string_view text) {
    std::u16string units;
    std::vector<std::size_t> indexOfUnit;  // For each UTF-16 unit, and one past the end, the code point it begins.
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto code = static_cast<UChar32>(text[index]);
        const std::size_t count = U16_LENGTH(code);
        indexOfUnit.insert(indexOfUnit.end(), count, index);
        if (count == 1) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(U16_LEAD(code));
            units += static_cast<char16_t>(U16_TRAIL(code));
        }
    }
    // The last break lies at the end of the units, one past the final unit, and needs an entry as
    // well.
    indexOfUnit.push_back(text.size());

    std::vector<std::size_t> bounds{0};
    UErrorCode status = U_ZERO_ERROR;
    // The iterator reads `units` in place, so that string must stay unchanged until the iterator
    // is closed.
    UBreakIterator* breaks = ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(units.data()),
                                       static_cast<int32_t>(units.size()), &status);
    if (U_FAILURE(status)) {
        // Without the rules, every code point stands alone.
        for (std::size_t index = 1; index <= text.size(); ++index) bounds.push_back(index);
        return bounds;
    }
    // The first call gives the first break after the start, which is why `bounds` already holds 0.
    for (int32_t at = ubrk_next(breaks); at != UBRK_DONE; at = ubrk_next(breaks)) {
        bounds.push_back(indexOfUnit[static_cast<std::size_t>(at)]);
    }
    ubrk_close(breaks);
    return bounds;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, [](char32_t character) { return u_tolower(static_cast<UChar32>(character)); });
}

std::string ToUpper(std::string_view text) {
    // Maps one character to one character, so "ß" stays "ß" and does not become "SS".
    return MapCharacters(text, [](char32_t character) { return u_toupper(static_cast<UChar32>(character)); });
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    size_t first = 0;
    // `first` moves only once the character just read has proved to be white space, so it stops
    // before the first other one.
    for (size_t offset = 0; offset < text.size() && IsWhiteSpace(Next(text, offset));) first = offset;
    return std::string(text.substr(first));
}

std::string TrimEnd(std::string_view text) {
    size_t end = 0;
    for (size_t offset = 0; offset < text.size();) {
        // Next only reads forwards, so the whole text is scanned and the end of the last visible
        // character remembered. A text of white space alone leaves 0.
        if (!IsWhiteSpace(Next(text, offset))) end = offset;
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    // The last search cannot fail, since a byte to keep was found above. `characters` is a set of
    // bytes and should hold ASCII only.
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    // The view of the parameter is good for this call only, which is enough because the pieces are
    // copies.
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    return SplitWith(text, separator.size(), empty, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
    // Each single byte of `separators` splits on its own, hence the size of 1, while Split looks
    // for its separator as a whole.
    return SplitWith(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

}  // namespace support
