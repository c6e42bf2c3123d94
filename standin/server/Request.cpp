/*
 * Picks the code that an answer goes out under, and lets a request be answered once.
 */
#include "standin/server/Request.h"

#include <utility>

#include "support/Describe.h"

namespace standin {

ProcessCode AnswerCode(ProcessCode request) {
    using enum ProcessCode;
    // Listed are codes that the default would not serve: Login would look for LoginResponse, but
    // the code is spelt LoginReponse.
    switch (request) {
        case Login: return LoginReponse;
        case UnWantedCard: return UnwantedCardResponse;
        case SetNickName: return MessageFromOpponent;
        case GetProfileAvailibilityStatus: return GetprofileAvailibilityStatusResponse;
        case GetAck: return GetAck;  // Its response asks the client for another GetAck.
        default: return support::ParseEnum<ProcessCode>(support::EnumName(request) + "Response").value_or(request);
    }
}

Account& Request::Sender() const {
    Require(account != nullptr, Error::PleaseRegisterAgain);
    return *account;
}

void Request::Answer(const Reply& reply) {
    // Emptied before the call, so Answered() is true even while sending, and a second answer finds
    // nothing to call.
    if (const auto send = std::exchange(send_, nullptr)) send(reply);
}

}  // namespace standin
