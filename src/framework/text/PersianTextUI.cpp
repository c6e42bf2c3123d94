/*
 * Picks the joined form of each letter from tables and rearranges mixed text for display, in two
 * separate ways. ShapeText cuts every line into runs of one direction and every run into words,
 * shapes the words and lines the pieces up again, so that an English phrase keeps its word order
 * inside a Persian line. Fix swaps letters for their joined forms where they stand, then reverses
 * the Latin stretches. Both use the alphabet table, whose order also decides how Compare sorts,
 * and both choose a form from the neighbours as typed, before anything is reversed.
 */
#include "framework/text/PersianTextUI.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "support/Format.h"
#include "support/Text.h"

namespace Quorix {
namespace {

// A letter's presentation forms follow one another: isolated, final and, if it joins the next one, initial and medial.
struct CharacterInfo {
    char32_t letter;
    char32_t isolated;
    bool joinsNext;

    // Adds 1 for a join to the letter before and 2 for one to the letter after: beh, isolated at
    // 0xFE8F, is 0xFE91 when only the next joins it and 0xFE92 between two. A letter that does not
    // join the next has just two forms, so adding 2 would land on another letter: alef, 0xFE8D,
    // would become beh.
    char32_t Form(bool joinedBefore, bool joinedAfter) const {
        return isolated + (joinedBefore ? 1 : 0) + (joinedAfter && joinsNext ? 2 : 0);
    }
};

constexpr char32_t alef = 0x627, lam = 0x644, arabicYeh = 0x64A, farsiYeh = 0x6CC, lamAlef = 0xFEFB, nonJoiner = 0x200C;

// In alphabetical order.
constexpr CharacterInfo alphabet[]{
    {0x622, 0xFE81, false},   {alef, 0xFE8D, false},  {0x628, 0xFE8F, true},  {0x67E, 0xFB56, true},
    {0x62A, 0xFE95, true},    {0x62B, 0xFE99, true},  {0x62C, 0xFE9D, true},  {0x686, 0xFB7A, true},
    {0x62D, 0xFEA1, true},    {0x62E, 0xFEA5, true},  {0x62F, 0xFEA9, false}, {0x630, 0xFEAB, false},
    {0x631, 0xFEAD, false},   {0x632, 0xFEAF, false}, {0x698, 0xFB8A, false}, {0x633, 0xFEB1, true},
    {0x634, 0xFEB5, true},    {0x635, 0xFEB9, true},  {0x636, 0xFEBD, true},  {0x637, 0xFEC1, true},
    {0x638, 0xFEC5, true},    {0x639, 0xFEC9, true},  {0x63A, 0xFECD, true},  {0x641, 0xFED1, true},
    {0x642, 0xFED5, true},    {0x6A9, 0xFB8E, true},  {0x6AF, 0xFB92, true},  {lam, 0xFEDD, true},
    {0x645, 0xFEE1, true},    {0x646, 0xFEE5, true},  {0x648, 0xFEED, false}, {0x647, 0xFEE9, true},
    {farsiYeh, 0xFBFC, true},
};

// Null when no entry matches. The result points into the table itself, which lets CovertCode work
// out a letter's place from it.
template <size_t count>
const CharacterInfo* Find(const CharacterInfo (&table)[count], char32_t character,
                          char32_t CharacterInfo::* key = &CharacterInfo::letter) {
    const auto found = std::ranges::find(table, character, key);
    return found == std::end(table) ? nullptr : found;
}

}  // namespace

namespace PersianTextUI {
namespace {

enum class CharType { LTR, RTL, Neutral, Space };

struct Piece {
    std::u32string_view text;
    bool rightToLeft;
};

// Shaped like the letters of the alphabet but absent from its sorting order. The second entry is
// the glyph for lam and alef together, which never joins the next letter.
constexpr CharacterInfo otherLetters[]{{0x626, 0xFE89, true}, {lamAlef, lamAlef, false}};
constexpr std::u32string_view unjoinedRightToLeft = U"\u0621\u060C\u061B";
constexpr std::u32string_view neutralCharacters = U" .:;'\"+-*/\\\n";
// Partners stand side by side from an even index on, so flipping the lowest bit of an index finds
// the other one: '[' at 2 gives ']' at 3.
constexpr std::u32string_view swappedRtlCharacters = U"()[]{}<>«»";

bool IsIn(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

const CharacterInfo* Letter(char32_t character) {
    const CharacterInfo* info = Find(alphabet, character);
    return info ? info : Find(otherLetters, character);
}

bool JoinsNext(char32_t character) {
    return Letter(character) && Letter(character)->joinsNext;
}

bool JoinsPrevious(char32_t character) {
    return Letter(character) != nullptr;
}

// Brackets follow the surrounding text. Digits and unknown characters count as left to right, so
// the digits of a number keep their order.
bool IsRightToLeftOrdered(char32_t character, bool textRightToLeft) {
    if (IsIn(swappedRtlCharacters, character)) return textRightToLeft;
    return Letter(character) || IsIn(unjoinedRightToLeft, character);
}

CharType GetCharType(char32_t character, bool textRightToLeft) {
    if (character == ' ') return CharType::Space;
    if (IsIn(neutralCharacters, character)) return CharType::Neutral;
    return IsRightToLeftOrdered(character, textRightToLeft) ? CharType::RTL : CharType::LTR;
}

bool CharTypesCompatibleForToken(CharType a, CharType b) {
    using enum CharType;
    return a == b || (a == Neutral && b != Space) || (b == Neutral && a != Space);
}

// Not symmetric: `a` is the type of the run so far, `b` that of the next character. A run takes in
// the blanks after its words, but one that begins with a blank holds nothing else.
bool CharTypesCompatibleForRun(CharType a, CharType b) {
    using enum CharType;
    return a == Space ? b == Space : a == b || a == Neutral || b == Neutral || b == Space;
}

// How many characters at the start of `text` go together, and of which type they are.
std::pair<size_t, CharType> Scan(std::u32string_view text, bool rightToLeft, bool (*isCompatible)(CharType, CharType)) {
    // The text must not be empty. The first character always fits its own type, so the length is
    // at least 1, and ShapePieces relies on that to reach its end.
    CharType type = GetCharType(text.front(), rightToLeft);
    size_t length = 0;
    for (; length < text.size(); ++length) {
        const CharType next = GetCharType(text[length], rightToLeft);
        if (!isCompatible(type, next)) break;
        // Leading punctuation takes the type of the first directed character after it: "-5" starts
        // as neutral and becomes left to right at the 5.
        if (type == CharType::Neutral && next != CharType::Space) type = next;
    }
    return {length, type};
}

// A stretch of one direction. The punctuation and blanks at its end are left to what follows.
Piece GetNextRun(std::u32string_view text, bool textRightToLeft) {
    auto [length, type] = Scan(text, textRightToLeft, CharTypesCompatibleForRun);
    // One character always stays, so the run is never empty. "abc..." at the end of a text gives
    // "abc", and the dots then form a run in the direction of the text.
    const auto giveBack = [&](CharType trailing) {
        while (length > 1 && GetCharType(text[length - 1], textRightToLeft) == trailing) --length;
    };
    const bool isStrong = type == CharType::LTR || type == CharType::RTL;
    if (isStrong) giveBack(CharType::Neutral);
    if (type != CharType::Space) giveBack(CharType::Space);
    return {text.substr(0, length), isStrong ? type == CharType::RTL : textRightToLeft};
}

// A word with its punctuation, or a row of blanks.
Piece GetNextToken(std::u32string_view text, bool textRightToLeft) {
    const auto [length, type] = Scan(text, textRightToLeft, CharTypesCompatibleForToken);
    // Blanks count as left to right here, which changes nothing because they are all alike.
    return {text.substr(0, length), type == CharType::Neutral ? textRightToLeft : type == CharType::RTL};
}

char32_t GetGlyph(char32_t character, char32_t previous, char32_t next, bool rightToLeft) {
    if (const CharacterInfo* letter = Letter(character)) return letter->Form(JoinsNext(previous), JoinsPrevious(next));
    if (character >= '0' && character <= '9') return U'۰' + (character - '0');
    const size_t bracket = swappedRtlCharacters.find(character);
    return rightToLeft && bracket != std::u32string_view::npos ? swappedRtlCharacters[bracket ^ 1] : character;
}

// For seen, lam, alef, meem it gives 0xFEB3, then 0xFEFC for lam and alef in one, then 0xFEE1, as
// alef does not join the meem. The reversal comes last because the forms depend on the typed
// order.
std::u32string ShapeTokenPersian(std::u32string_view token, bool rightToLeft) {
    // For the first character, i - 1 wraps round to the largest size_t, fails the test and gives
    // 0, which is no letter.
    const auto at = [token](size_t index) { return index < token.size() ? token[index] : 0; };
    std::u32string shaped;
    for (size_t i = 0; i < token.size();) {
        const bool isLigature = token[i] == lam && at(i + 1) == alef;
        const size_t next = i + (isLigature ? 2 : 1);
        shaped += GetGlyph(isLigature ? lamAlef : token[i], at(i - 1), at(next), rightToLeft);
        i = next;
    }
    if (rightToLeft) std::ranges::reverse(shaped);
    return shaped;
}

// Cuts the text into pieces, shapes each, and lines them up in the text's direction.
std::u32string ShapePieces(std::u32string_view text, bool rightToLeft, Piece (*cut)(std::u32string_view, bool),
                           std::u32string (*shape)(std::u32string_view, bool)) {
    std::u32string shaped;
    while (!text.empty()) {
        const Piece piece = cut(text, rightToLeft);
        // From right to left each piece goes in front of the earlier ones, so a Persian word, a
        // blank and "abc" come out as "abc", the blank and the word.
        shaped.insert(rightToLeft ? 0 : shaped.size(), shape(piece.text, piece.rightToLeft));
        text.remove_prefix(piece.text.size());
    }
    return shaped;
}

std::u32string ShapeRun(std::u32string_view run, bool rightToLeft) {
    return ShapePieces(run, rightToLeft, GetNextToken, ShapeTokenPersian);
}

std::string ShapeLine(std::string_view line, bool rightToLeft) {
    std::u32string typed = support::ToUtf32(line);
    // The tables know only the Persian yeh; the Arabic one would count as left to right and split
    // its word.
    std::ranges::replace(typed, arabicYeh, farsiYeh);
    std::u32string shaped = ShapePieces(typed, rightToLeft, GetNextRun, ShapeRun);
    // It must stay until now, since it keeps the letters on its two sides from joining.
    std::erase(shaped, nonJoiner);
    return support::ToUtf8(shaped);
}

}  // namespace

std::string ShapeText(std::string_view text, bool rightToLeft) {
    auto lines = support::Split(text, '\n');
    // Each line is shaped alone, so the reordering never moves text from one line to another.
    for (std::string& line : lines) line = ShapeLine(line, rightToLeft);
    return support::Join(lines, "\n");
}

// The 33 letters get 10 to 42 by their place in the table, beh 12 for example. Any other character
// gets 43 plus its own code, so 'A' gives 108.
int CovertCode(char32_t character) {
    constexpr int first = 10;
    const CharacterInfo* letter = Find(alphabet, character == arabicYeh ? farsiYeh : character);
    return first + static_cast<int>(letter ? letter - alphabet : std::size(alphabet) + character);
}

int Compare(std::string_view text, std::string_view other) {
    const std::u16string a = support::ToUtf16(text);
    const std::u16string b = support::ToUtf16(other);
    // Past the end the code is 0, lower than CovertCode gives for any unit, so a text sorts before
    // a longer one that begins with it.
    const auto code = [](const std::u16string& units, size_t i) { return i < units.size() ? CovertCode(units[i]) : 0; };
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (const int difference = code(a, i) - code(b, i)) return difference;
    }
    return 0;
}

std::string GetPersianDateTime(support::DateTime date) try {
    const auto [year, month, day] = date.PersianDate();
    return support::Format("{0}/{1}/{2} {3}:{4}", year, month, day, date.Hour(), date.Minute());
} catch (const std::out_of_range&) {
    return {};
}

}  // namespace PersianTextUI

namespace PersianRichLabel {
namespace {

// Letters outside the Persian alphabet that Fix joins as well.
constexpr CharacterInfo arabicLetters[]{
    {0x629, 0xFE93, false}, {0x649, 0xFEEF, false}, {0x624, 0xFE85, false}, {0x623, 0xFE83, false},
    {0x625, 0xFE87, false}, {0x643, 0xFED9, true},  {0x626, 0xFE89, true},  {0xFEF1, 0xFEF1, true},
};

// A letter is known by its own code and by that of its isolated form.
const CharacterInfo* Letter(char32_t character) {
    if (character == arabicYeh) character = farsiYeh;
    for (const auto key : {&CharacterInfo::letter, &CharacterInfo::isolated}) {
        if (const CharacterInfo* info = Find(alphabet, character, key)) return info;
        if (const CharacterInfo* info = Find(arabicLetters, character, key)) return info;
    }
    return nullptr;
}

// Turns "abc de" before a Persian word into "ed cba", which a renderer running from the right
// shows in reading order. A stretch lasts from a letter or digit to the next Persian character.
void ReverseLatinWords(std::u32string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (const size_t close = text[i] == '<' ? text.find('>', i) : text.npos; close != text.npos) i = close + 1;
        // After a tag that ends the text, i equals the size, so that test must come before text[i]
        // is read.
        if (i == text.size() || IsFarsi(text[i]) || !support::IsLetterOrDigit(text[i])) continue;
        const auto start = text.begin() + static_cast<std::ptrdiff_t>(i);
        const auto end = std::find_if(start, text.end(), IsFarsi);
        // The blanks before the next Persian word stay where they are, between the two.
        auto last = end;
        while (last != start && support::IsWhiteSpace(*(last - 1))) --last;
        std::reverse(start, last);
        i = end - text.begin();
    }
}

}  // namespace

bool IsFarsi(char32_t character) {
    return (character >= 0x600 && character <= 0x6FF) || (character >= 0xFE70 && character <= 0xFEFF);
}

char32_t ConvertChar(char32_t previous, char32_t current, char32_t next) {
    const CharacterInfo* letter = Letter(current);
    if (!letter) return current;
    const bool joinedBefore = Letter(previous) && Letter(previous)->joinsNext;
    const bool joinedAfter = Letter(next) != nullptr;
    // A Persian letter that stands alone keeps its ordinary code: beh stays 0x628. One typed as
    // its isolated form stays that form, and an Arabic letter such as 0x629 becomes its isolated
    // form, 0xFE93.
    const bool keepsItsCode =
        !joinedBefore && !joinedAfter && current != letter->isolated && Find(alphabet, letter->letter);
    return keepsItsCode ? letter->letter : letter->Form(joinedBefore, joinedAfter);
}

std::string Fix(std::string_view text) {
    const std::u32string typed = support::ToUtf32(text);
    std::u32string result = typed;
    for (size_t i = 0; i < typed.size(); ++i) {
        // The neighbours are read from `typed`, because Letter does not recognise the joined forms
        // already put into `result`. At the last character, typed[i + 1] is the string's
        // terminating zero.
        if (IsFarsi(typed[i])) result[i] = ConvertChar(i > 0 ? typed[i - 1] : 0, typed[i], typed[i + 1]);
    }
    ReverseLatinWords(result);
    return support::ToUtf8(result);
}

}  // namespace PersianRichLabel
}  // namespace Quorix
