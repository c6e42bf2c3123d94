#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Every length and index here counts UTF-16 units, as the game and the wire do.
// Malformed bytes are read as U+FFFD.
namespace support {

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);
// The text with its malformed bytes replaced.
std::string ValidUtf8(std::string_view bytes);
// One '?' for each UTF-16 unit outside ASCII.
std::string ToAscii(std::string_view text);
std::string_view WithoutBom(std::string_view text);

int Length(std::string_view text);
// These throw std::out_of_range unless the range lies inside the text. Half of a surrogate pair becomes U+FFFD.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);
char16_t CharAt(std::string_view text, int index);
// The longest beginning that has at most `length` units and splits no character.
std::string Truncate(std::string_view text, int length);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

// These give -1 when there is no match.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int IndexOfIgnoreCase(std::string_view text, std::string_view part, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);

bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Character classes, over all scripts.
bool IsDigit(char32_t character);
bool IsLetter(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
std::optional<int> DigitValue(char32_t character);
// A mark drawn on the letter before it, such as a Persian vowel; a variation selector is none.
bool IsCombiningMark(char32_t character);
// Where one character as a reader sees it ends and the next begins: a flag, a thumb with its skin tone, a joined
// family, a keycap or a letter with its marks is one. The offsets count code points, from 0 to the size.
std::vector<std::size_t> CharacterBounds(std::u32string_view text);

// Character by character and the same in every language, so lengths do not change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Trims any of the given ASCII characters in place of white space.
std::string Trim(std::string_view text, std::string_view characters);
// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

enum class EmptyPieces { Keep, Drop };

// With empty pieces kept, "a##b" has three pieces and "" has one.
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
// Splits at each of the given ASCII characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

}  // namespace support
