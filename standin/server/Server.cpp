/*
 * Joins the link, the sessions and the locator, and gives other threads a way in. The link reports
 * frames, closed connections and wake-ups to the sessions. Calls that touch the world or the
 * sessions go through Run or Do as jobs on the server's one thread, so they do not overlap with a
 * request. A planned fault is only noted by its job and waits for a request with its code.
 */
#include "standin/server/Server.h"

#include "standin/server/net/Sessions.h"
#include "standin/server/player/Logins.h"

namespace standin {

struct Server::Parts {
    explicit Parts(const Options& options)
        : link(options.gamePort), sessions(options, link), locator(sessions.world(), link.Port()) {}

    // The order counts. The sessions are given the link, and the locator needs the sessions' world
    // and the port that the link really has. Destruction goes the other way round.
    Link link;
    Sessions sessions;
    Locator locator;
};

Server::Server(Options options) : parts_(std::make_unique<Parts>(options)) {
    Sessions& sessions = parts_->sessions;
    // Started once all the parts exist, so no frame meets a half-built server. The callbacks keep
    // a reference to the sessions, which stay at their address because the parts live on the heap.
    parts_->link.Start({
        .frame = [&sessions](ConnectionId id, const std::string& frame) { sessions.OnFrame(id, frame); },
        .closed = [&sessions](ConnectionId id) { sessions.OnClosed(id); },
        .wake = [&sessions] { sessions.RunUntil(sessions.world().clock.Now()); },
    });
    WaitUntilIdle();  // Winds up the timers that features set when they were made.
}

Server::~Server() {
    // The sessions are destroyed before the link, whose callbacks use them, so the link has to
    // stop while all the parts are still there.
    parts_->link.Stop();
}

int Server::GamePort() const {
    // Asked of the link, since the options may say 0 for any free port.
    return parts_->link.Port();
}

Locator& Server::locator() {
    return parts_->locator;
}

void Server::Run(const std::function<void(World&)>& job) {
    parts_->link.Run([&] {
        job(parts_->sessions.world());
        // Runs what the job itself has made due, such as a timer set with no delay, before the job
        // counts as done.
        parts_->sessions.RunUntil(parts_->sessions.world().clock.Now());
    });
}

AccountLogin Server::CreateAccount(const std::function<void(Account&)>& prepare) {
    return Do([&](World& world) {
        Account& account = world.CreateAccount();
        const Credentials issued = world.Get<Logins>().Issue(account);
        // Runs in the same job that made the account and after its credentials were issued, so no
        // request can see the account half prepared. An empty function is skipped.
        if (prepare) prepare(account);
        return AccountLogin{account.Id(), issued.user, issued.password};
    });
}

void Server::EditAccount(AccountId id, const std::function<void(Account&)>& edit) {
    Run([&](World& world) { edit(world.accounts.At(id)); });
}

void Server::WaitUntilIdle() {
    // The job does nothing; what matters is that Run handles the due timers after it.
    Run([](World&) {});
}

void Server::Advance(Duration time) {
    // The target is worked out inside the job, from the time at which it runs: at 12:00:00, five
    // seconds give 12:00:05.
    Run([&](World& world) { parts_->sessions.RunUntil(world.clock.Now() + time); });
}

std::vector<Received> Server::Requests() {
    return Do([&](World&) { return parts_->sessions.Log(); });
}

std::vector<Received> Server::Requests(ProcessCode code) {
    std::vector<Received> requests = Requests();
    // Filters a copy, so the sessions' log stays whole.
    std::erase_if(requests, [&](const Received& request) { return request.code != code; });
    return requests;
}

void Server::LeaveUncounted(AccountId account) {
    Do([&](World&) { parts_->sessions.LeaveUncounted(account); });
}

int Server::FramesSent() {
    return Do([&](World&) { return parts_->sessions.FramesSent(); });
}

int Server::AnswersLost() {
    return Do([&](World&) { return parts_->sessions.AnswersLost(); });
}

int Server::Connections() {
    return Do([&](World&) { return static_cast<int>(parts_->link.Connections().size()); });
}

void Server::Push(const Reply& frame, const std::string& number) {
    Run([&](World&) { parts_->sessions.Broadcast(frame, number); });
}

void Server::PushBytes(const std::string& bytes) {
    Run([&](World&) {
        // Goes straight to the link and past the sessions, so the bytes need not come from a
        // Reply.
        for (const ConnectionId id : parts_->link.Connections()) parts_->link.Write(id, bytes);
    });
}

void Server::FailNext(ProcessCode code, Error error) {
    // The error travels under the code that the usual answer would have, with an empty payload.
    AnswerNext(code, {.code = AnswerCode(code), .error = error});
}

void Server::AnswerNext(ProcessCode code, const Reply& instead) {
    Run([&](World&) { parts_->sessions.Plan({.code = code, .instead = instead}); });
}

void Server::DelayNext(ProcessCode code, Duration delay) {
    Run([&](World&) { parts_->sessions.Plan({.code = code, .delay = delay}); });
}

void Server::LoseNext(ProcessCode code) {
    Run([&](World&) { parts_->sessions.Plan({.code = code, .lost = true}); });
}

void Server::DuplicateNext(ProcessCode code) {
    Run([&](World&) { parts_->sessions.Plan({.code = code, .duplicate = true}); });
}

void Server::DropNextPush(ProcessCode code) {
    Run([&](World&) { parts_->sessions.DropNextPush(code); });
}

void Server::Cut() {
    Run([&](World&) {
        for (const ConnectionId id : parts_->link.Connections()) parts_->link.Close(id);
    });
}

void Server::SetReachable(bool reachable) {
    // Listening ends before the connections are cut; the other way round, a client could connect
    // again in between.
    Run([&](World&) { parts_->link.SetListening(reachable); });
    if (!reachable) Cut();
}

void Server::SetStalled(bool stalled) {
    Run([&](World&) { parts_->link.SetStalled(stalled); });
}

}  // namespace standin
