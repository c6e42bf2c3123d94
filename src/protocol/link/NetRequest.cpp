#include "protocol/link/NetRequest.h"

#include <deque>

namespace Lumo::Tarvelund::GameClient {

bool NetRequest::IsInvalid(std::uint64_t callerObject, std::optional<std::string_view> userDesc) const {
    return callerObject != caller || userDesc != userdesc;
}

bool NetRequest::Return(std::optional<Error> replyError, Result outcome) {
    error = replyError.value_or(error);
    result = outcome;
    return true;
}

namespace NetRequestManager {
namespace {

std::deque<std::shared_ptr<NetRequest>> requests;  // Newest first.

}  // namespace

std::shared_ptr<NetRequest> AddRequest(ProcessCode code, NetRequestCallback callback, std::uint64_t caller,
                                       std::optional<std::string> userdesc) {
    if (!callback) return nullptr;
    return requests.emplace_front(std::make_shared<NetRequest>(code, std::move(callback), caller, std::move(userdesc)));
}

std::shared_ptr<NetRequest> HandleServerRespond(const ParseResult& data) {
    const auto waiting = requests;  // A callback may send requests of its own.
    for (const auto& request : waiting) {
        if (request->code != data.ProcessCode || !request->callback(*request, data)) continue;
        std::erase(requests, request);
        return request;
    }
    return nullptr;
}

void Clear() {
    requests.clear();
}

}  // namespace NetRequestManager
}  // namespace Lumo::Tarvelund::GameClient
