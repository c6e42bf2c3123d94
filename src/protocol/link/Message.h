#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/payloads/ParseResult.h"
#include "protocol/wire/MessageRecord.h"

// The client's side of a frame: what it adds to a request, and what it makes of a reply.
namespace Lumo::Tarvelund::GameClient {

inline constexpr std::string_view GameClientVersion = "1.18.1.1";  // Of the message layer.

// The first three parts of the client's version. Set once, at start-up.
inline std::string ApplicationVersion;

namespace Message {

// What tells a request apart from every other that the device sends, as its frame bears it.
struct RequestStamp {
    std::string date;
    std::string number;
};

// For a request that is to be known for the same when it goes again, in this run or a later one: a record that bears
// a stamp already keeps it.
RequestStamp NewStamp();

// Fills in the number, date and versions, protects the password, and gives the frame. Nothing when the code is no
// ProcessCode, a new password is missing, or the frame would be too long.
std::optional<std::string> CreateMessage(MessageRecord& record);

// Never throws. Without `handleMessage` the payload is not decoded, and the result's value is the text of the code.
ParseResult ParseMessage(std::string_view frame, bool handleMessage, bool checkMac);

}  // namespace Message
}  // namespace Lumo::Tarvelund::GameClient
