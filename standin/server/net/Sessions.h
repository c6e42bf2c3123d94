#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/server/Server.h"
#include "standin/server/World.h"
#include "standin/server/net/Envelope.h"
#include "standin/server/net/Link.h"

namespace standin {

// Something that a test wants to go wrong with the next request of a code.
struct Mishap {
    ProcessCode code{};
    std::optional<Reply> instead;
    std::optional<Duration> delay;
    bool lost = false;
    bool duplicate = false;  // Carried out, but answered as one that the server had already.
};

// Turns frames into requests and replies into frames, and knows which account is behind which connection.
class Sessions : public Players {
public:
    Sessions(const Options& options, Link& link);

    World& world() { return world_; }

    void OnFrame(ConnectionId id, const std::string& frame);
    void OnClosed(ConnectionId id);
    // Fires the timers that are due by then, saves the accounts, and only then lets out the frames that were queued.
    // Every event and every job ends with it.
    void RunUntil(Time time);

    bool IsOnline(AccountId account) const override;
    void Push(AccountId account, const Reply& reply) override;
    void Broadcast(const Reply& reply, std::string number = {});

    void Plan(Mishap mishap) { mishaps_.push_back(std::move(mishap)); }
    void DropNextPush(ProcessCode code) { droppedPushes_.push_back(code); }
    const std::vector<Received>& Log() const { return log_; }
    int FramesSent() const { return framesSent_; }
    // The answers that were lost on their way, of requests that have not come again since.
    int AnswersLost() const;
    void LeaveUncounted(AccountId account) { uncounted_.insert(account); }

private:
    struct Session {
        Account* account = nullptr;
        Credentials proof;       // What the account was proved with.
        bool displaced = false;  // The account has since logged in from another device.
        std::vector<std::string> queued;
        Timer hold;  // Nothing is let out while it is pending.

        bool Carries(AccountId id) const { return account && account->Id() == id; }
    };

    // A device's latest request. A client has one frame in flight, so it can resend no other.
    struct Exchange {
        std::string frame;
        Received request;
        Account* sender = nullptr;
        Credentials proof;
        std::string answer;
        ConnectionId answeredOn = 0;
        Timer hold;           // A late answer is late on every connection that the request comes on.
        bool isLost = false;  // Its answer was lost on the way, and the request has not come again since.
    };

    void Repeat(ConnectionId id, Exchange& exchange);
    void Hold(ConnectionId id, const Exchange& exchange);
    void Serve(ConnectionId id, const wire::MessageRecord& record, Exchange& exchange);
    void CarryOut(ConnectionId id, Request& request, Exchange& exchange);
    Account& Authenticate(const Session& session, const Request& request);
    void Bind(ConnectionId id, Account& account, const Credentials& proof);
    void Unbind(Session& session);
    Mishap TakeMishap(ProcessCode code);
    void Record(const Received& request);

    Link& link_;
    Envelope envelope_;
    std::map<ConnectionId, Session> sessions_;
    std::map<std::string, Exchange> latest_;  // By device.
    std::vector<Mishap> mishaps_;
    std::vector<ProcessCode> droppedPushes_;
    std::vector<Received> log_;
    int framesSent_ = 0;
    std::set<AccountId> uncounted_;
    World world_;
};

}  // namespace standin
