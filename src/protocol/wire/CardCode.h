#pragma once

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

// The number under which the server sends a card. The game itself knows cards by their names ("G001"), so the
// members are a table, not identifiers.
enum class CardCode { Extra = 277 };

std::span<const support::EnumMember> DescribeEnum(CardCode);

// Hexadecimal digits of a card number in a deck text: as many as the count of members takes.
inline constexpr int CardCodeWidth = 3;

// The member's name, or the decimal digits of a number that is no member.
std::string CardCodeName(int number);
std::optional<int> CardCodeNumber(std::string_view name);

}  // namespace Lumo::Tarvelund::GameClient
