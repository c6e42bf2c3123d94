#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/payloads/ParseResult.h"

namespace Lumo::Tarvelund::GameClient {

struct NetRequest;

// Gives true when it took the reply, normally by `return request.Return(...)`.
using NetRequestCallback = std::function<bool(NetRequest& request, const ParseResult& reply)>;

// A request that waits for its reply. The server answers under the request's message number; a frame without one (a
// push) is offered by its code alone.
struct NetRequest {
    enum class Result {
        Handled,
        NotHandled,  // The dispatcher goes on to treat the reply as if nobody had asked for it.
    };

    static constexpr std::uint64_t NoCaller = 0;

    // Whether this request was made by somebody else, or under another tag. No tag and an empty tag differ.
    bool IsInvalid(std::uint64_t callerObject, std::optional<std::string_view> userDesc) const;

    // Takes the reply. The dispatcher reacts to the error that is passed here; pass none to keep it quiet.
    bool Return(std::optional<Error> replyError, Result outcome);

    // Whether the reply bears this request's message number, and so is its answer and not a push of the same code.
    bool IsOwnReply(const ParseResult& reply) const;

    ProcessCode code = ProcessCode::InvalidProcessCode;
    NetRequestCallback callback;
    std::uint64_t caller = NoCaller;  // An identity that is never reused.
    std::optional<std::string> userdesc;
    Error error = Error::NoError;
    Result result = Result::Handled;
    std::optional<int> number;  // The message number that the request went out under, once it has.
    // What takes the answer once the game has given up waiting for it, and told the player that it failed. Without
    // one the answer goes to nobody's callback: the screen that asked has been left.
    NetRequestCallback afterGiveUp;
    bool isGivenUp = false;
};

// The requests that are waiting. They are never cancelled and never time out. Main thread only.
namespace NetRequestManager {

// Registers nothing, and gives null, without a callback.
std::shared_ptr<NetRequest> AddRequest(ProcessCode code, NetRequestCallback callback, std::uint64_t caller,
                                       std::optional<std::string> userdesc);

// Notes that a request went out under this number, so that its answer is awaited, with a callback or without. The
// answer is the first frame of the code given that comes under the number; without a code, the first frame at all.
void Sent(int number, std::optional<ProcessCode> answerCode = std::nullopt);

// Notes that the request under this number was the client's own doing, at no touch of the player's: a clock that ran
// out, or a poll. Call it once the number has been sent.
void SentUnprompted(int number);

// Whether the reply answers a request that the client made on its own, so that a refusal of it is none of the
// player's doing. Ask it before the reply is handled, which uses its number up.
bool AnswersUnprompted(const ParseResult& data);

// Whether the answer to the request that went out under this number has yet to come.
bool IsAwaited(int number);

// Whether the reply bears the number of a request that went out earlier in this run and is no longer awaited: a copy
// of an answer that came before, or an old answer under a number that is used up. Such a frame is dropped.
bool IsRepeat(const ParseResult& data);

// Whether the reply bears a number above the last one that this run sent, and so answers nothing that it sent. Such a
// frame is dropped as well: applied as a push, an old answer would undo what came since.
bool IsUnasked(const ParseResult& data);

// A reply that bears a number is offered only to the request with that number, if it waits for the reply's code.
// One without a number is offered to the requests for its code, newest first. The one that takes it is removed and
// returned; null leaves the reply to the dispatcher.
std::shared_ptr<NetRequest> HandleServerRespond(const ParseResult& data);

// The number of the last request that went out, 0 before the first.
int LastSent();

// The game gave up waiting for the requests sent after the number given, and told the player that they failed: each
// answer of theirs that comes later is only offered to the request's `afterGiveUp`. What the client asked by itself is
// not given up, for the player never waited for it.
void GiveUpAfter(int number);

// Whether the reply answers a request that was given up. Ask it before the reply is handled, which uses its number up.
bool AnswersGivenUp(const ParseResult& data);

// Forgets every waiting request, once no reply can come: their callbacks hold on to what the link's owner had.
void Clear();

}  // namespace NetRequestManager
}  // namespace Lumo::Tarvelund::GameClient
