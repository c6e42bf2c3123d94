/*
 * Keeps hexadecimal text in one normal form and turns it into bytes and back.
 */
#include "protocol/wire/HexString.h"

#include "support/Bytes.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::GameClient {

HexString::HexString(std::string_view text) : digits_(support::ToUpper(text)) {
    // The text is in upper case by now, so "0X" also catches "0x". It is dropped wherever it
    // stands, not just at the front.
    for (const std::string_view noise : {" ", "0X", "\t", "\r", "\n"}) digits_ = support::Replace(digits_, noise, "");
}

HexString HexString::OfBytes(std::string_view bytes) {
    return HexString(support::ToHex(support::AsBytes(bytes)));
}

std::string HexString::Bytes() const {
    const auto digit = [this](std::size_t index) { return support::TryParseHex({&digits_[index], 1}).value_or(0); };
    std::string bytes;
    // The first digit of a pair is the high half: "4A" gives the byte 0x4A, and "4G" gives 0x40.
    for (std::size_t i = 0; i + 1 < digits_.size(); i += 2) bytes += static_cast<char>(digit(i) << 4 | digit(i + 1));
    return bytes;
}

}  // namespace Lumo::Tarvelund::GameClient
