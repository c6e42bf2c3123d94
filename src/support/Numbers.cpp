/*
 * Reads numbers from text and writes them through patterns. Parsing trims and checks the text,
 * then leaves the digits to std::from_chars. Formatting turns a value into a Decimal and a pattern
 * into a Layout, and Write rounds the one to fit the other. Working on decimal digits instead of
 * binary fractions is what makes halves round as on paper. The plain, round-trip and hexadecimal
 * forms bypass the Layout.
 */
#include "support/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "support/Text.h"

namespace support {
namespace {

constexpr std::string_view blanks = " \t\n\v\f\r";

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leaves what std::from_chars should read, or nothing when the text does not begin like a number.
std::optional<std::string> PrepareNumber(std::string_view text) {
    std::string number = Trim(text, blanks);
    const size_t first = number.starts_with('+') || number.starts_with('-') ? 1 : 0;
    // Keeps out "inf" and "nan", which std::from_chars would accept for real types, and a second
    // sign as in "+-5". For an empty text or a lone sign the index equals the size, where a
    // std::string yields a null character.
    if (!IsAsciiDigit(number[first]) && number[first] != '.') return std::nullopt;
    if (number.starts_with('+')) number.erase(0, 1);
    return number;
}

void RemoveGrouping(std::string& number) {
    // Without a point or exponent the search gives npos, which `min` turns into the end. "1,234.5"
    // becomes "1234.5", while a comma behind the point stays and makes the later read fail.
    const auto wholeEnd = number.begin() + std::min(number.find_first_of(".eE"), number.size());
    number.erase(std::remove(number.begin(), wholeEnd, ','), wholeEnd);
}

// A number as decimal digits, of which the first `point` stand before the decimal point.
struct Decimal {
    bool negative = false;
    std::string digits;
    // May be zero or negative: 0.05 has the digits "5" followed by zeros and point -1.
    int point = 0;
};

Decimal ToDecimal(double value, int significant) {
    // For 1234.5 and 7 digits the text is "1.234500e+03", which gives the digits "1234500" and
    // point 4. `significant` must be at least 2, or there is no decimal point to skip.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const size_t exponent = text.find('e');
    return {value < 0, text[0] + text.substr(2, exponent - 2), ParseInt(text.substr(exponent + 1)) + 1};
}

// Afterwards there are exactly `decimals` digits behind the point, and at least one before it.
void RoundTo(Decimal& number, int decimals) {
    // At least one zero goes in front, to take a carry out of the first digit. With one decimal,
    // 9.96 becomes "0996", loses the 6 and carries to "100" with point 2, which is 10.0.
    const int leadingZeros = std::max(1, 1 - number.point);
    number.digits.insert(0, leadingZeros, '0');
    number.point += leadingZeros;
    // Keeps one digit more than wanted, which alone decides the rounding.
    number.digits.resize(number.point + decimals + 1, '0');
    bool carry = number.digits.back() >= '5';
    number.digits.pop_back();
    // Needs no end check, because the zero put in front stops any carry.
    for (auto digit = number.digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
}

// What a pattern asks for. The prefix and suffix are views into the pattern, which must outlive
// them.
struct Layout {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

struct LetterPattern {
    char letter;
    std::optional<int> count;
};

std::optional<LetterPattern> ReadLetterPattern(std::string_view pattern) {
    if (pattern.empty()) return LetterPattern{'G'};
    if (pattern.size() > 3 || !IsLetter(static_cast<unsigned char>(pattern[0]))) return std::nullopt;
    if (!std::ranges::all_of(pattern.substr(1), IsAsciiDigit)) return std::nullopt;
    // The count is absent when no digits follow: "F2" gives F and 2, "F" gives F alone. The letter
    // is upper-cased, so a caller that cares about case must look at the pattern.
    return LetterPattern{ToUpper(pattern)[0], TryParse<int>(pattern.substr(1))};
}

Layout ReadPlaceholders(std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos) throw FormatError("A number pattern has no placeholder");
    // npos is the largest size_t, so `min` turns "not found" into the end of the pattern.
    const size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const std::string_view body = pattern.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    // From the first '0' on, each place must show a digit. "#000" forces three digits, "0,0" two
    // once its comma is taken off, and "#" none.
    const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
    // For "0.0#" the last '0' of the fraction has index 0, so there is at least one decimal and at
    // most two. Without a '0', LastIndexOf gives -1 and the least is zero.
    return {.wholeDigits = static_cast<int>(forced.size() - std::ranges::count(forced, ',')),
            .leastDecimals = LastIndexOf(fraction, "0") + 1,
            .mostDecimals = static_cast<int>(fraction.size()),
            .grouped = Contains(whole, ","),
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(end)};
}

Layout ReadLayout(std::string_view pattern) {
    const auto standard = ReadLetterPattern(pattern);
    if (!standard) return ReadPlaceholders(pattern);
    const int decimals = standard->count.value_or(2);
    switch (standard->letter) {
        case 'D': return {.wholeDigits = std::max(standard->count.value_or(1), 1)};
        case 'F': return {.leastDecimals = decimals, .mostDecimals = decimals};
        case 'N': return {.leastDecimals = decimals, .mostDecimals = decimals, .grouped = true};
        // G, R and X end here when the caller has not dealt with them, as with X for a real
        // number.
        default: throw FormatError("Unknown number pattern");
    }
}

std::string Write(Decimal number, const Layout& layout) {
    RoundTo(number, layout.mostDecimals);
    std::string whole = number.digits.substr(0, number.point);
    // Removes the zeros that RoundTo added. A whole part of nothing but zeros becomes empty and is
    // padded again, so 0.5 gives "0.5" with "0.0" but ".5" with "#.0".
    whole = PadLeft(whole.erase(0, whole.find_first_not_of('0')), layout.wholeDigits, '0');
    // Works from the right, so that an inserted comma does not shift the places still to come:
    // "1234567", "1234,567", "1,234,567".
    for (auto place = std::ssize(whole) - 3; layout.grouped && place > 0; place -= 3) whole.insert(place, ",");

    std::string fraction = number.digits.substr(number.point);
    while (std::ssize(fraction) > layout.leastDecimals && fraction.back() == '0') fraction.pop_back();

    // Judged after rounding, so that -0.001 with two decimals gives "0.00" without a minus sign.
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;
    return fmt::format("{}{}{}{}{}{}", number.negative && !isZero ? "-" : "", layout.prefix, whole,
                       fraction.empty() ? "" : ".", fraction, layout.suffix);
}

template <class Real>
std::string FormatWithPrecision(Real value, std::string_view pattern, int significant) {
    // NaN and infinity must leave here, since their text has no exponent for ToDecimal to find.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) value = 0;  // Drops the sign of a negative zero.
    const auto standard = ReadLetterPattern(pattern);
    // The shortest text that reads back as the same Real. A float must not be widened first: 0.1f
    // would then give "0.10000000149011612".
    if (standard && standard->letter == 'R') return fmt::format("{}", value);
    if (standard && standard->letter == 'G')
        return fmt::format("{:.{}G}", value, standard->count.value_or(significant));
    return Write(ToDecimal(value, significant), ReadLayout(pattern));
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
    auto number = PrepareNumber(text);
    if (!number) return std::nullopt;
    // Only real types may be grouped: "1,234" is 1234 as a double, but nothing as an int.
    if constexpr (std::is_floating_point_v<T>) RemoveGrouping(*number);
    return ReadWhole<T>(*number);
}

template <>
std::optional<bool> TryParse(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

// The template is defined in this file alone, so another type needs its own line here to link.
template std::optional<std::int8_t> TryParse(std::string_view);
template std::optional<std::uint8_t> TryParse(std::string_view);
template std::optional<std::int16_t> TryParse(std::string_view);
template std::optional<std::uint16_t> TryParse(std::string_view);
template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

std::optional<int> TryParseHex(std::string_view text) {
    // Reading as unsigned admits the upper half, so "80000000" gives -2147483648. Nine digits such
    // as "100000000" overflow and give nothing.
    return ReadWhole<std::uint32_t>(Trim(text, blanks), 16);
}

float Round(float value) {
    // Follows the current floating-point rounding mode, which by default sends 2.5 to 2 and 3.5 to
    // 4.
    return std::nearbyint(value);
}

double Round(double value) {
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return TruncateToInt(Round(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp must come before the cast, which is undefined for a value outside int. NaN would
    // pass through the clamp, hence the separate test.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string FormatInteger(std::int64_t value, std::string_view pattern) {
    const auto standard = ReadLetterPattern(pattern);
    std::string digits = std::to_string(value);
    if (standard && (standard->letter == 'G' || standard->letter == 'R')) return digits;
    if (standard && standard->letter == 'X') {
        const bool fits32Bits = value == static_cast<std::int32_t>(value);
        // A negative value that fits 32 bits shows 8 digits, so -1 gives "ffffffff"; a larger one
        // shows all 16.
        const std::uint64_t bits = fits32Bits ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
        digits = PadLeft(fmt::format("{:x}", bits), standard->count.value_or(0), '0');
        return pattern[0] == 'X' ? ToUpper(digits) : digits;
    }
    // Dropping the sign from the text avoids negating the value, which would overflow for the
    // lowest 64-bit integer.
    if (value < 0) digits.erase(0, 1);
    return Write({value < 0, digits, static_cast<int>(digits.size())}, ReadLayout(pattern));
}

std::string FormatReal(float value, std::string_view pattern) {
    // Seven digits also hide what widening to double brings in: 0.1f with "F9" gives
    // "0.100000000".
    return FormatWithPrecision(value, pattern, 7);
}

std::string FormatReal(double value, std::string_view pattern) {
    return FormatWithPrecision(value, pattern, 15);
}

}  // namespace support
