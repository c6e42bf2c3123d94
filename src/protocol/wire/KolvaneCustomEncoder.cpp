/*
 * Hides a text among random digits and recovers it. Encode picks a rule at random and puts a
 * filler after each character whose index satisfies it. The rule itself is not sent: Decode finds
 * the fillers by the listed positions, and each filler's first digit tells how long it is.
 * Positions count UTF-16 units of the plain text on both sides.
 */
#include "protocol/wire/KolvaneCustomEncoder.h"

#include <fmt/format.h>

#include "protocol/wire/TextCursor.h"
#include "support/FormatError.h"
#include "support/Text.h"

// The layout: the position of each filler, the text with its fillers, and the number of fillers.
namespace Lumo::Tarvelund::GameClient::KolvaneCustomEncoder {
namespace {

constexpr int NumberWidth = 3;
constexpr int LastPosition = 999;

bool IsEven(int n) {
    return n % 2 == 0;
}

bool IsOdd(int n) {
    return !IsEven(n);
}

bool IsPrime(int n) {
    for (int divisor = 2; divisor * divisor <= n; ++divisor) {
        if (n % divisor == 0) return false;
    }
    // The loop does not run for 0 and 1, which are ruled out here.
    return n >= 2;
}

// Called with a power of 9 at most, whose result of 1000000000 still fits a 32-bit int.
int IntPow(int base, int power) {
    return power == 0 ? 1 : base * IntPow(base, power - 1);
}

// A digit, then a number with that many digits.
std::string GetRandomEncodeValue(support::Random& generator) {
    const int digits = generator.Next(1, 10);
    return fmt::format("{}{}", digits, generator.Next(IntPow(10, digits - 1), IntPow(10, digits)));
}

}  // namespace

std::string Encode(std::string_view text) {
    support::Random generator;
    return Encode(text, generator);
}

// With IsEven, "abc" gets fillers after the indexes 0 and 2. If these are "15" and "242", the
// result is "001003", "a15bc242" and "002" in one string.
std::string Encode(std::string_view text, support::Random& generator) {
    const auto rule = generator.Pick(std::array{IsPrime, IsEven, IsOdd});
    std::string positions;
    std::string body;
    int position = 0;  // In UTF-16 units. Walking whole characters keeps fillers out of surrogate pairs.
    for (const char32_t character : support::ToUtf32(text)) {
        body += support::ToUtf8(character);
        position += character > 0xFFFF ? 2 : 1;
        // A position has three digits, so whatever lies beyond 999 goes without fillers. This also
        // keeps their number within three digits.
        if (position > LastPosition || !rule(position - 1)) continue;
        body += GetRandomEncodeValue(generator);
        positions += fmt::format("{:03}", position);
    }
    return fmt::format("{}{}{:03}", positions, body, positions.size() / NumberWidth);
}

std::string Decode(std::string_view text) {
    TextCursor whole(text);
    // A text of fewer than three units makes the width negative, which TextCursor refuses with a
    // FormatError.
    TextCursor cursor(whole.Text(whole.Remaining() - NumberWidth));
    TextCursor positions(cursor.Text(whole.Number(NumberWidth) * NumberWidth));

    std::u16string body = support::ToUtf16(cursor.Rest());
    while (positions.Remaining() > 0) {
        const auto position = static_cast<std::size_t>(positions.Number(NumberWidth));
        const int digits = position < body.size() ? body[position] - u'0' : -1;
        if (digits < 0 || digits > 9 || position + digits >= body.size())
            throw support::FormatError("An encoded text has no filler where it says");
        // Going front to back, every earlier filler is already gone, so the position fits the
        // plain text again: "a15bc242" becomes "abc242" at 1, then "abc" at 3.
        body.erase(position, digits + 1);
    }
    return support::ToUtf8(body);
}

}  // namespace Lumo::Tarvelund::GameClient::KolvaneCustomEncoder
