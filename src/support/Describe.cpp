#include "support/Describe.h"

#include <algorithm>

#include "support/Numbers.h"

namespace support::detail {

const EnumMember* FindMember(std::span<const EnumMember> members, std::int64_t value) {
    const auto found = std::ranges::find(members, value, &EnumMember::value);
    return found == members.end() ? nullptr : &*found;
}

std::optional<std::int64_t> ParseMember(std::span<const EnumMember> members, std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    const auto found = std::ranges::find(members, text, &EnumMember::name);
    if (found != members.end()) return found->value;

    return ReadWhole<std::int32_t>(text);
}

}  // namespace support::detail
