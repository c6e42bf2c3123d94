#include "protocol/link/NetRequest.h"

#include <algorithm>
#include <deque>
#include <map>
#include <ranges>
#include <set>

#include "support/Numbers.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

// The number that a reply bears. One that is no number gives 0, which no request goes out under.
std::optional<int> NumberOf(const ParseResult& reply) {
    if (!reply.MessageNumber) return std::nullopt;
    return support::TryParse<int>(*reply.MessageNumber).value_or(0);
}

}  // namespace

bool NetRequest::IsInvalid(std::uint64_t callerObject, std::optional<std::string_view> userDesc) const {
    return callerObject != caller || userDesc != userdesc;
}

bool NetRequest::Return(std::optional<Error> replyError, Result outcome) {
    error = replyError.value_or(error);
    result = outcome;
    return true;
}

bool NetRequest::IsOwnReply(const ParseResult& reply) const {
    return number && NumberOf(reply) == number;
}

namespace NetRequestManager {
namespace {

std::deque<std::shared_ptr<NetRequest>> requests;  // Newest first.

// Numbers only grow, so those of this run that are neither awaited nor above the last one were answered or used up.
// Each awaits the code of its answer, where the request names it. Only that answer uses the number up: a frame of
// another code under it answers nothing, and the answer may still come after it.
std::map<int, std::optional<ProcessCode>> awaited;
std::set<int> unprompted;  // Awaited numbers only.
std::set<int> givenUp;     // Awaited numbers only.
std::optional<int> firstSent;
int lastSent = 0;

// Takes the number off the awaited ones if the reply is the answer that it waits for.
void UseUp(int number, const ParseResult& reply) {
    const auto found = awaited.find(number);
    if (found == awaited.end() || (found->second && found->second != reply.ProcessCode)) return;
    awaited.erase(found);
    unprompted.erase(number);
    givenUp.erase(number);
}

std::shared_ptr<NetRequest> Offer(std::shared_ptr<NetRequest> request, const ParseResult& data) {
    if (!request->callback(*request, data)) return nullptr;
    std::erase(requests, request);
    return request;
}

}  // namespace

std::shared_ptr<NetRequest> AddRequest(ProcessCode code, NetRequestCallback callback, std::uint64_t caller,
                                       std::optional<std::string> userdesc) {
    if (!callback) return nullptr;
    return requests.emplace_front(std::make_shared<NetRequest>(code, std::move(callback), caller, std::move(userdesc)));
}

void Sent(int number, std::optional<ProcessCode> answerCode) {
    awaited.insert_or_assign(number, answerCode);
    firstSent = std::min(firstSent.value_or(number), number);
    lastSent = std::max(lastSent, number);
}

void SentUnprompted(int number) {
    if (awaited.contains(number)) unprompted.insert(number);
}

bool AnswersUnprompted(const ParseResult& data) {
    const std::optional<int> number = NumberOf(data);
    return number && unprompted.contains(*number);
}

bool IsAwaited(int number) {
    return awaited.contains(number);
}

bool IsRepeat(const ParseResult& data) {
    const std::optional<int> number = NumberOf(data);
    return number && firstSent && *number >= *firstSent && *number <= lastSent && !awaited.contains(*number);
}

bool IsUnasked(const ParseResult& data) {
    const std::optional<int> number = NumberOf(data);
    return number && *number > lastSent;
}

std::shared_ptr<NetRequest> HandleServerRespond(const ParseResult& data) {
    if (!data.ProcessCode || IsRepeat(data) || IsUnasked(data)) return nullptr;
    if (const std::optional<int> number = NumberOf(data)) {
        UseUp(*number, data);
        const auto own = std::ranges::find_if(requests, [&](const auto& request) { return request->number == number; });
        return own != requests.end() && (*own)->code == data.ProcessCode ? Offer(*own, data) : nullptr;
    }
    const auto waiting = requests;  // A callback may send requests of its own.
    for (const auto& request : waiting) {
        if (request->code != data.ProcessCode) continue;
        if (auto taker = Offer(request, data)) return taker;
    }
    return nullptr;
}

int LastSent() {
    return lastSent;
}

void GiveUpAfter(int number) {
    for (const auto& awaitedNumber : awaited | std::views::keys) {
        if (awaitedNumber > number && !unprompted.contains(awaitedNumber)) givenUp.insert(awaitedNumber);
    }
    const auto isGivenUpNow = [](const auto& request) {
        return !request->isGivenUp && request->number && givenUp.contains(*request->number);
    };
    std::erase_if(requests, [&](const auto& request) { return isGivenUpNow(request) && !request->afterGiveUp; });
    for (const auto& request : requests) {
        if (!isGivenUpNow(request)) continue;
        request->callback = std::exchange(request->afterGiveUp, nullptr);
        request->isGivenUp = true;
    }
}

bool AnswersGivenUp(const ParseResult& data) {
    const std::optional<int> number = NumberOf(data);
    return number && givenUp.contains(*number);
}

void Clear() {
    requests.clear();
    awaited.clear();
    unprompted.clear();
    givenUp.clear();
}

}  // namespace NetRequestManager
}  // namespace Lumo::Tarvelund::GameClient
