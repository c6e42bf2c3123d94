#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/wire/CryptographicAlgorithm.h"
#include "protocol/wire/MessageRecord.h"

// The frame as both ends of a connection see it: a decimal length, tagged fields and a MAC. Frames are byte strings.
namespace Lumo::Tarvelund::GameClient {

inline constexpr std::string_view KeepAlivePacket = "0000";
inline constexpr std::size_t FrameLengthSize = 4;
inline constexpr std::size_t FrameMacSize = 16;
inline constexpr std::size_t MaxShortLength = 9999;  // Anything longer needs the long form of a length.
inline constexpr std::size_t MaxFrameLength = 16 << 20;

// The record as it stands, nothing filled in or protected. Long forms are used only where a length needs them.
std::string WriteFrame(const MessageRecord& record, const CipherKey& key);

// Whether the MAC at the end of a frame is that of its body. The first four bytes are not looked at.
bool FrameIsAuthentic(std::string_view frame, const CipherKey& key);

// The fields of a frame that FrameSplitter gave; nothing when it is not authentic or cannot be read.
std::optional<MessageRecord> ReadFrame(std::string_view frame, const CipherKey& key);

// Cuts the bytes of one connection into frames, however they were split or joined on the way.
class FrameSplitter {
public:
    void Append(std::string_view bytes);

    // The next whole frame, with "0000" in place of its length; so a keep-alive comes out as KeepAlivePacket.
    std::optional<std::string> Next();

    // A length was not digits, or above MaxFrameLength. Nothing more can be read from this connection.
    bool Broken() const { return broken_; }

private:
    std::string buffer_;
    std::size_t start_ = 0;  // Of what has not been handed out yet.
    bool broken_ = false;
};

}  // namespace Lumo::Tarvelund::GameClient
