#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/payloads/BilingualText.h"
#include "protocol/wire/MatchEnums.h"

// Forms of text that several payloads share, or that the game needs too.
namespace Lumo::Tarvelund::GameClient::StringUtilities {

// "Persian--English"; the English half may be missing.
BilingualText GetBilingualDescription(std::string_view desc);

// UnknownType for anything but the number of a member.
HeroType GetHeroType(std::string_view data);

// Numbers of three characters; a remainder is dropped.
std::vector<std::string> GetAchievementList(std::string_view desc);

// Codes of five characters; nothing when there is a remainder.
std::optional<std::vector<std::string>> GetCardCodes(std::string_view desc);

// Base64 of a length and a bzip2 stream. Throws support::FormatError, also for a length above 16 MiB.
std::string Decompress(std::string_view compbytes);

// Puts the keywords of a card's description in bold.
std::string GetFormattedCardDescription(std::string_view description);

namespace Digit {

using Digits = std::u32string_view;  // Ten, in the order of their values.
inline constexpr Digits EnglishDigits = U"0123456789";
inline constexpr Digits ArabicIndicDigits = U"٠١٢٣٤٥٦٧٨٩";
inline constexpr Digits ArabicPersianDigits = U"۰۱۲۳۴۵۶۷۸۹";

std::string ReplaceDigits(std::string_view input, Digits from, Digits to);
std::string ReplaceArabicIndicWithEnglish(std::string_view input);
std::string ReplaceEnglishWithArabicIndic(std::string_view input);
std::string ReplaceArabicPersianWithEnglish(std::string_view input);
std::string ReplaceEnglishWithArabicPersian(std::string_view input);

}  // namespace Digit
}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
