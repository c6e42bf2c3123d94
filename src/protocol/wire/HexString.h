#pragma once

#include <string>
#include <string_view>

namespace Lumo::Tarvelund::GameClient {

// Upper-case hexadecimal text, two digits a byte. It forgives any input; check with support::FromHex where that
// matters.
class HexString {
public:
    // From digits in either case. Blanks, line breaks and "0x" are dropped.
    explicit HexString(std::string_view text);
    static HexString OfBytes(std::string_view bytes);

    // A character that is no digit counts as 0, and an odd last digit is ignored.
    std::string Bytes() const;

    const std::string& HexStr() const { return digits_; }

private:
    std::string digits_;
};

}  // namespace Lumo::Tarvelund::GameClient
