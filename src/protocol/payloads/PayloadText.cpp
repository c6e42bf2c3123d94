/*
 * Converts forms of text: descriptions in two languages, lists of fixed width, packed collections,
 * keywords to be set in bold, and digits of several scripts. Keywords are searched in a lower-case
 * copy of equal length, so that a position found there also cuts the original. Malformed input is
 * treated differently by each function: Decompress throws, while GetHeroType and GetCardCodes
 * return a value that says so.
 */
#include "protocol/payloads/PayloadText.h"

#include "protocol/payloads/parsers/Fields.h"
#include "protocol/wire/Frame.h"
#include "support/Bytes.h"
#include "support/Bzip2.h"

namespace Lumo::Tarvelund::GameClient::StringUtilities {
namespace {

// A keyword comes before any that is part of it.
constexpr std::string_view Keywords[]{"Battlecry",       "Vanguard", "Rush",   "Ambush", "Death",      "Irritate",
                                      "Combo",           "Dual",     "Shield", "Poison", "Overloaded", "Overload",
                                      "Unable to Attack"};

// Byte for byte, so that positions carry over to the original.
std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only A to Z change, so the bytes of other UTF-8 characters stay intact.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

// Where keywords start. None overlaps one that is listed before it.
std::map<std::size_t, std::string_view> FindKeywords(std::string_view description) {
    std::map<std::size_t, std::string_view> found;
    std::string unclaimed = AsciiLower(description);
    for (const std::string_view keyword : Keywords) {
        const std::string wanted = AsciiLower(keyword);
        for (auto at = unclaimed.find(wanted); at != std::string::npos; at = unclaimed.find(wanted, at)) {
            found[at] = keyword;
            // Claimed bytes become as many zeros, which keeps later positions valid. With
            // "Overloaded" at 0, bytes 0 to 9 are blanked, and the later search for "Overload"
            // finds nothing there.
            unclaimed.replace(at, wanted.size(), wanted.size(), '\0');
        }
    }
    return found;
}

}  // namespace

BilingualText GetBilingualDescription(std::string_view desc) {
    Fields halves(desc, "--");
    BilingualText text{{Language::Persian, halves.Next()}};
    // Set only when something follows the first half, so readers must expect the English entry to
    // be missing.
    if (!halves.AtEnd()) text[Language::English] = halves.Next();
    return text;
}

HeroType GetHeroType(std::string_view data) {
    const auto hero = static_cast<HeroType>(support::ToInt(data));
    return support::IsEnumMember(hero) ? hero : HeroType::UnknownType;
}

std::vector<std::string> GetAchievementList(std::string_view desc) {
    return Cut(desc, 3);
}

std::optional<std::vector<std::string>> GetCardCodes(std::string_view desc) {
    // The length is tested first because Cut would drop a remainder: 10 characters give two codes,
    // 12 give nullopt.
    return support::Length(desc) % 5 == 0 ? std::optional(Cut(desc, 5)) : std::nullopt;
}

std::string Decompress(std::string_view compbytes) {
    const auto bytes = support::FromBase64(compbytes);
    // Must precede the loop and the subspan, which both rely on four bytes being there.
    Require(bytes && bytes->size() >= 4, "A compressed payload is not Base64 of a length and a stream");
    std::uint32_t length = 0;  // Little-endian. A negative one comes out as too large.
    // Starts at the highest byte: the bytes 16, 1, 0, 0 give 1 * 256 + 16 = 272.
    for (int i = 3; i >= 0; --i) length = length << 8 | (*bytes)[i];
    Require(length <= MaxFrameLength, "A compressed payload announces too great a length");

    support::Bytes text = support::Bzip2Decompress(support::ByteView(*bytes).subspan(4), length);
    // Replaced byte for byte, so a character of two UTF-8 bytes becomes two question marks and the
    // size stays.
    std::ranges::replace_if(text, [](std::uint8_t byte) { return byte > 127; }, '?');
    // Pads a short stream with zeros: 100 announced and 90 unpacked adds 10. The subtraction is
    // unsigned and relies on the text being no longer than announced.
    return std::string(support::AsText(text)).append(length - text.size(), '\0');
}

std::string GetFormattedCardDescription(std::string_view description) {
    std::string formatted;
    std::size_t copied = 0;
    // The map yields matches in order of position, and they never overlap, so at is never below
    // copied.
    for (const auto& [at, keyword] : FindKeywords(description)) {
        // The list's spelling replaces the description's: "RUSH" comes out as "Rush" in bold.
        formatted.append(description.substr(copied, at - copied)).append("<b>").append(keyword).append("</b>");
        copied = at + keyword.size();
    }
    return formatted.append(description.substr(copied));
}

namespace Digit {

std::string ReplaceDigits(std::string_view input, Digits from, Digits to) {
    // Works on code points, because an Arabic digit takes two bytes in UTF-8 and an English one
    // takes one.
    std::u32string characters = support::ToUtf32(input);
    for (char32_t& character : characters) {
        // A character that is no digit gives npos, which fails the same comparison that guards the
        // index into to.
        if (const std::size_t value = from.find(character); value < to.size()) character = to[value];
    }
    return support::ToUtf8(characters);
}

std::string ReplaceArabicIndicWithEnglish(std::string_view input) {
    return ReplaceDigits(input, ArabicIndicDigits, EnglishDigits);
}

std::string ReplaceEnglishWithArabicIndic(std::string_view input) {
    return ReplaceDigits(input, EnglishDigits, ArabicIndicDigits);
}

// Changes only the Persian digits. The Arabic-Indic ones are other code points and stay as they
// are.
std::string ReplaceArabicPersianWithEnglish(std::string_view input) {
    return ReplaceDigits(input, ArabicPersianDigits, EnglishDigits);
}

std::string ReplaceEnglishWithArabicPersian(std::string_view input) {
    return ReplaceDigits(input, EnglishDigits, ArabicPersianDigits);
}

}  // namespace Digit
}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
