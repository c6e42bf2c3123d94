#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Byte strings and their text forms.
namespace support {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The same memory under the other type; nothing is copied or checked.
ByteView AsBytes(std::string_view text);
std::string_view AsText(ByteView bytes);

Bytes ToBytes(std::string_view text);

// Upper-case, two digits a byte.
std::string ToHex(ByteView bytes);
// Takes either case. Nothing for an odd length or any other character.
std::optional<Bytes> FromHex(std::string_view text);

std::string ToBase64(ByteView bytes);
// The standard alphabet, with padding. White space is skipped.
std::optional<Bytes> FromBase64(std::string_view text);

// Percent-escapes every byte but ASCII letters, digits and "-._~", so a blank becomes "%20".
std::string EscapeUrl(std::string_view text);

}  // namespace support
