/*
 * Wraps a message for the wire and takes it apart again. WriteFrame puts a length before the
 * fields and their MAC. On the way in, FrameSplitter gathers bytes until a frame is whole, and
 * ReadFrame checks the MAC before it parses the fields. The readers skip exactly four bytes of
 * length, so a frame in the long form has to pass through FrameSplitter first, which puts four
 * digits in place of either form.
 */
#include "protocol/wire/Frame.h"

#include <fmt/format.h>

#include "protocol/wire/StringUtilities.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

// In place of a length, this announces eight more digits that hold it.
constexpr std::string_view LongForm = "0001";
constexpr std::size_t LongLengthSize = 8;

}  // namespace

std::string WriteFrame(const MessageRecord& record, const CipherKey& key) {
    std::string text = StringUtilities::CreateString(record);
    text += CryptographicAlgorithm::GenerateMacIso919(CryptographicAlgorithm::HashByteForMac(text), key);
    // The length counts the bytes of body and MAC together: 84 and 16 give "0100", while 10000 in
    // all give "0001" and then "00010000".
    if (text.size() > MaxShortLength) return fmt::format("{}{:08}{}", LongForm, text.size(), text);
    return fmt::format("{:04}{}", text.size(), text);
}

bool FrameIsAuthentic(std::string_view frame, const CipherKey& key) {
    // Shorter input would make the unsigned subtractions below wrap. A keep-alive, being four
    // bytes long, ends here too.
    if (frame.size() < FrameLengthSize + FrameMacSize) return false;
    const auto body = frame.substr(FrameLengthSize, frame.size() - FrameLengthSize - FrameMacSize);
    const auto mac = frame.substr(frame.size() - FrameMacSize);
    return CryptographicAlgorithm::CheckIsoMacIso919(CryptographicAlgorithm::HashByteForMac(body), mac, key);
}

std::optional<MessageRecord> ReadFrame(std::string_view frame, const CipherKey& key) {
    return FrameIsAuthentic(frame, key) ? StringUtilities::ExtractMessageData(frame) : std::nullopt;
}

void FrameSplitter::Append(std::string_view bytes) {
    if (broken_) return;
    // What Next has handed out is dropped only now, so taking several frames from one buffer moves
    // no bytes.
    buffer_.erase(0, std::exchange(start_, 0));
    buffer_ += bytes;
}

std::optional<std::string> FrameSplitter::Next() {
    const auto unread = std::string_view(buffer_).substr(start_);
    const std::size_t digitsStart = unread.starts_with(LongForm) ? FrameLengthSize : 0;
    const std::size_t headerSize = digitsStart ? digitsStart + LongLengthSize : FrameLengthSize;
    if (unread.size() < headerSize) return std::nullopt;

    const auto length = support::ReadWhole<std::size_t>(unread.substr(digitsStart, headerSize - digitsStart));
    // Once set, this stays set: Append adds nothing more and start_ stands still, so a further
    // call reads the same bad length.
    broken_ = !length || *length > MaxFrameLength;
    if (broken_ || unread.size() < headerSize + *length) return std::nullopt;

    start_ += headerSize + *length;
    return std::string(KeepAlivePacket).append(unread.substr(headerSize, *length));
}

}  // namespace Lumo::Tarvelund::GameClient
