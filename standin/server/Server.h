#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "standin/server/Account.h"
#include "standin/server/Options.h"
#include "standin/server/Request.h"
#include "standin/server/locator/Locator.h"

namespace standin {

class World;

// A request as the server received it.
struct Received {
    ProcessCode code{};
    std::string payload;
    AccountId account = 0;  // 0 if it came from nobody that the server knows.
    int round = 0;
    bool resent = false;  // A copy of the frame before it, which was not carried out again.
    std::string number;   // The message number that it bore, and its answer bears.
};

// An account and the way into it.
struct AccountLogin {
    AccountId id = 0;
    std::string user;
    std::string password;
};

// The stand-in: a game server and a locator on loopback, which serve from construction to destruction on threads of
// their own. The controls are for tests; each has taken effect when it returns.
class Server {
public:
    // Throws if a port is taken, or the content or the accounts cannot be read.
    explicit Server(Options options);
    ~Server();

    int GamePort() const;
    Locator& locator();

    // Runs job(World&) on the server's thread, saves what it edited, sends what it pushed and returns its result.
    template <class Job>
    auto Do(Job job) {
        using Result = std::invoke_result_t<Job, World&>;
        if constexpr (std::is_void_v<Result>) {
            Run(job);
        } else {
            std::optional<Result> result;
            Run([&](World& world) { result.emplace(job(world)); });
            return *std::move(result);
        }
    }

    // An automatic account, as registration makes it, after `prepare` has had its way with it.
    AccountLogin CreateAccount(const std::function<void(Account&)>& prepare = nullptr);
    void EditAccount(AccountId id, const std::function<void(Account&)>& edit);
    // A copy of one of the account's records.
    template <class Record>
    Record Read(AccountId id) {
        Record record;
        EditAccount(id, [&](const Account& account) { record = account.Read<Record>(); });
        return record;
    }

    // Handles everything that clients have written so far. Every other control does this first.
    void WaitUntilIdle();
    // Puts the clock forward; each timer on the way fires at its own time.
    void Advance(Duration time);

    // Oldest first.
    std::vector<Received> Requests();
    std::vector<Received> Requests(ProcessCode code);
    // How many frames have been written to clients, keep-alives aside.
    int FramesSent();
    // The answers that LoseNext lost, of requests that their clients have not sent again since.
    int AnswersLost();
    // Leaves out of that count the frames to a second player, for which a flow must not wait.
    void LeaveUncounted(AccountId account);
    int Connections();

    // To every connection. World::Push reaches one player. A push bears no message number; given one, the frame
    // passes for the answer to the request that bore it.
    void Push(const Reply& frame, const std::string& number = {});
    void PushBytes(const std::string& bytes);

    // Each of these applies to the next request with that code. Several for one code take turns.

    // The request is not carried out.
    void FailNext(ProcessCode code, Error error);
    void AnswerNext(ProcessCode code, const Reply& instead);
    // The request is carried out. Its answer waits for the server's clock, and so does what follows it on the
    // connection, whichever the request comes on: a copy that the client sends on another is held as long.
    void DelayNext(ProcessCode code, Duration delay);
    // The request is carried out, but its answer is written only when the client sends the frame again.
    void LoseNext(ProcessCode code);
    // The request is carried out, and answered as a server answers one that it has already: RequestIsDuplicated,
    // under the code of the answer that it would have had. A request that is refused keeps its refusal.
    void DuplicateNext(ProcessCode code);
    // The next frame with that code that the server sends of its own accord, to anyone, is never written.
    void DropNextPush(ProcessCode code);

    // Closes every connection.
    void Cut();
    // While unreachable, there are no connections and new ones are refused.
    void SetReachable(bool reachable);
    // While stalled, connections stay open but nothing passes, not even keep-alives. It all follows afterwards.
    void SetStalled(bool stalled);

private:
    struct Parts;

    void Run(const std::function<void(World&)>& job);

    std::unique_ptr<Parts> parts_;
};

}  // namespace standin
