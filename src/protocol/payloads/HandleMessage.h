#pragma once

#include <string_view>

#include "protocol/payloads/ParseResult.h"

// Turns the fields of a received message into a result. Keeps no state, so any thread may use it.
namespace Lumo::Tarvelund::GameClient::HandleMessage {

// Never throws: whatever cannot be decoded shows in the result's error.
ParseResult HandleReceiveMessage(const MessageRecord& record);

// InvalidProcessCode for anything but the number of a member.
ProcessCode CheckProcessCode(std::string_view text);

// InvalidError for a number that is no member. Throws support::FormatError when it is no number.
Error CheckErrorType(std::string_view text);

}  // namespace Lumo::Tarvelund::GameClient::HandleMessage
