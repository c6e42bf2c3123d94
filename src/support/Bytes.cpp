/*
 * Converts between raw bytes and text: hexadecimal, Base64 and URL escapes, with views that
 * reinterpret memory between the two types. The decoders check their input and return nothing for
 * a malformed text. Base64 goes through OpenSSL's block functions, so the code here sizes their
 * buffers and handles the padding.
 */
#include "support/Bytes.h"

#include <algorithm>
#include <charconv>

#include <openssl/evp.h>

namespace support {
namespace {

bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + i * 2;
        // Both characters must be consumed; "1G" stops after the first and is refused.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    // Four characters for each group of three bytes begun, plus one for the terminating zero that
    // EVP_EncodeBlock writes but does not count: 4 bytes need 9, and the resize leaves 8.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (packed.empty()) return Bytes{};

    const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
    const auto inAlphabet = [](char c) { return IsAsciiAlphanumeric(c) || c == '+' || c == '/'; };
    if (packed.size() % 4 != 0 || !std::all_of(packed.begin(), packed.end() - padding, inAlphabet)) return std::nullopt;

    Bytes bytes(packed.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size())) < 0) return std::nullopt;
    // EVP_DecodeBlock writes three bytes for each four characters, with zeros for the padding.
    // "TQ==" gives 3 bytes, of which 2 are cut.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool plain = IsAsciiAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += plain ? std::string(1, c) : '%' + ToHex(AsBytes({&c, 1}));
    }
    return escaped;
}

}  // namespace support
