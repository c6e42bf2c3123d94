#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/FormatError.h"

// Numbers to and from en-US text, and rounding.
namespace support {

// Integers are ASCII digits with an optional sign and white space around them. `float` and `double` also take a
// decimal point, commas before it and an exponent. `bool` is "true" or "false" in any case.
// Nothing for any other text, and for a value that T cannot hold.
template <class T>
std::optional<T> TryParse(std::string_view text);

template <class T>
T Parse(std::string_view text) {
    if (const auto value = TryParse<T>(text)) return *value;
    throw FormatError("The text is not a value of the expected kind");
}

inline int ParseInt(std::string_view text) {
    return Parse<int>(text);
}
inline std::int64_t ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}
inline float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
inline int ToInt(std::string_view text, int fallback = 0) {
    return TryParse<int>(text).value_or(fallback);
}
inline float ToFloat(std::string_view text, float fallback = 0) {
    return TryParse<float>(text).value_or(fallback);
}

// The whole text as std::from_chars reads it with these options: no white space, no '+' and nothing after the number.
template <class T, class... Options>
std::optional<T> ReadWhole(std::string_view text, Options... options) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Up to 32 bits of hexadecimal digits in either case, without sign or prefix. "FFFFFFFF" is -1.
std::optional<int> TryParseHex(std::string_view text);

// Halves go to the even neighbour.
float Round(float value);
double Round(double value);

// Safe for any input: a value beyond 32 bits gives the nearest limit, and NaN gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

// The empty pattern gives the plain form, with at most 7 significant digits for a float and 15 for a double.
// Other patterns are a letter with an optional digit count: D (padded integer), X or x (hexadecimal), F (fixed),
// N (fixed, grouped), R (reads back exactly); or placeholders: "00", "0.000", "#000", "0,0", "0.##".
// Digits that a pattern drops are rounded as on paper, halves away from zero.
std::string FormatInteger(std::int64_t value, std::string_view pattern = {});
std::string FormatReal(float value, std::string_view pattern = {});
std::string FormatReal(double value, std::string_view pattern = {});

}  // namespace support
