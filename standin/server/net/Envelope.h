#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/wire/Frame.h"
#include "standin/server/Clock.h"
#include "standin/server/Request.h"

namespace standin {

// The server's side of a frame: everything around the payload, and the master key that guards it.
class Envelope {
public:
    // Throws unless the key is 32 hexadecimal digits.
    explicit Envelope(std::string_view masterKey);

    // Nothing if the frame is forged or unreadable.
    std::optional<wire::MessageRecord> Open(std::string_view frame) const;
    // Fills in the request's payload, round and credentials, with the secrets deciphered. May refuse it.
    void Unpack(const wire::MessageRecord& record, Request& request) const;

    // A push has no number.
    std::string Seal(const Reply& reply, Time now, const std::string& number = {}) const;
    // The answer to a frame that Open did not take.
    std::string Rejection(std::string_view frame, Time now) const;

private:
    std::string Decipher(const wire::MessageRecord& record, wire::Field field) const;

    wire::CipherKey key_;
};

}  // namespace standin
