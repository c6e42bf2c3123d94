#pragma once

#include <memory>
#include <optional>
#include <string>

#include "protocol/wire/Error.h"
#include "protocol/wire/MessageRecord.h"
#include "protocol/wire/ProcessCode.h"
#include "support/DateTime.h"

namespace Lumo::Tarvelund::GameClient {

struct Payload;

template <class T>
std::shared_ptr<const Payload> MakePayload(T value);

// One decoded server message. Copies share the payload, which never changes.
struct ParseResult {
    ParseResult() = default;
    ParseResult(const MessageRecord& record, std::optional<GameClient::ProcessCode> code, std::optional<Error> error,
                std::shared_ptr<const Payload> payload = nullptr);

    // A successful message that did not come over the wire, such as the locator's update notice.
    template <class T>
    static ParseResult Of(GameClient::ProcessCode code, T value) {
        return {{}, code, Error::NoError, MakePayload(std::move(value))};
    }

    bool Succeeded() const { return ErrorType == Error::NoError; }

    // The payload if it is a T, else null: `if (const auto* profile = reply.Value<Profile>())`.
    // Payload.h lists the kinds; asking for any other does not link.
    template <class T>
    const T* Value() const;

    // All fields and the payload, for the log. Of a reply that holds credentials, only its code and error.
    std::string Dump() const;

    std::optional<std::string> Username;
    std::optional<std::string> DeviceCode;
    std::optional<GameClient::ProcessCode> ProcessCode;  // Absent when the message could not be decoded.
    std::optional<std::string> MessageNumber;
    std::optional<Error> ErrorType;
    std::shared_ptr<const Payload> ObjectValue;  // Null when there is none.
    // When the link took it, which may be well before it is read: a frozen client reads it late.
    std::optional<support::DateTime> ReceivedAt;
};

}  // namespace Lumo::Tarvelund::GameClient
