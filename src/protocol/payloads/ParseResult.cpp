/*
 * Builds results, hands out their payload by type and prints them for the log. The member
 * templates are defined here and instantiated at the end for each payload kind, which lets users
 * of the header do without the definition of Payload.
 */
#include "protocol/payloads/ParseResult.h"

#include "protocol/payloads/Payload.h"
#include "support/Dump.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

std::optional<std::string> Present(const MessageRecord& record, Field field) {
    return record.Has(field) ? record[field] : std::nullopt;
}

}  // namespace

// ReceivedAt is not set here and stays absent until someone assigns it.
ParseResult::ParseResult(const MessageRecord& record, std::optional<GameClient::ProcessCode> code,
                         std::optional<Error> error, std::shared_ptr<const Payload> payload)
    : Username(Present(record, Field::User)),
      DeviceCode(Present(record, Field::Devi)),
      ProcessCode(code),
      MessageNumber(Present(record, Field::Numb)),
      ErrorType(error),
      ObjectValue(std::move(payload)) {}

std::string ParseResult::Dump() const {
    using support::Dump;
    const std::string outcome = "ProcessCode" + Dump(ProcessCode) + " ErrorType" + Dump(ErrorType);
    // These replies return early, before the username or the payload is printed.
    if (ProcessCode == ProcessCode::RegisterResponse || ProcessCode == ProcessCode::UltimateProfileRetrieveResponse ||
        ProcessCode == ProcessCode::GetMarketPayloadResponse)
        return '{' + outcome + '}';
    return '{' + outcome + " Username" + Dump(Username) + " DeviceCode" + Dump(DeviceCode) + " MessageNumber" +
           Dump(MessageNumber) + " ObjectValue" + (ObjectValue ? Dump(ObjectValue->value) : Dump(nullptr)) + '}';
}

template <class T>
const T* ParseResult::Value() const {
    // Null means either no payload or one of another kind. The pointer is valid while some copy of
    // the result holds the payload.
    return ObjectValue ? std::get_if<T>(&ObjectValue->value) : nullptr;
}

template <class T>
std::shared_ptr<const Payload> MakePayload(T value) {
    auto payload = std::make_shared<Payload>();
    // Naming T picks the alternative exactly, without conversion. After this the payload is
    // reachable only as const.
    payload->value.emplace<T>(std::move(value));
    return payload;
}

#define INSTANTIATE(unused, Kind)                          \
    template const Kind* ParseResult::Value<Kind>() const; \
    template std::shared_ptr<const Payload> MakePayload(Kind);
// Has to follow both template definitions, since an explicit instantiation needs them in view.
DESCRIBE_FOR_EACH(INSTANTIATE, , PAYLOAD_KINDS)

}  // namespace Lumo::Tarvelund::GameClient
