#include "standin/server/net/Sessions.h"

#include <algorithm>

#include "standin/server/Payload.h"
#include "standin/server/net/Envelope.h"
#include "standin/server/player/Logins.h"
#include "support/Log.h"
#include "support/Numbers.h"

namespace standin {

using wire::Field;

namespace {

constexpr std::size_t logLimit = 20000;

// A fault in a timer or a hook must not take the rest of the server with it.
void Guarded(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        support::Log::Exception(failure, "stand-in server");
    }
}

}  // namespace

Sessions::Sessions(const Options& options, Link& link)
    : link_(link), envelope_(options.masterKey), world_(options, *this) {}

void Sessions::OnFrame(ConnectionId id, const std::string& frame) {
    if (frame == wire::KeepAlivePacket) return link_.Write(id, frame);
    if (const std::optional<wire::MessageRecord> record = envelope_.Open(frame)) {
        Exchange& latest = latest_[record->Text(Field::Devi)];
        if (latest.frame == frame) {
            Repeat(id, latest);
        } else {
            latest = {.frame = frame};
            Serve(id, *record, latest);
        }
    } else {
        sessions_[id].queued.push_back(envelope_.Rejection(frame, world_.clock.Now()));
    }
    RunUntil(world_.clock.Now());
}

void Sessions::OnClosed(ConnectionId id) {
    Unbind(sessions_[id]);
    sessions_.erase(id);
    RunUntil(world_.clock.Now());
}

// The client plays every copy of an answer that it gets, so one connection carries it once. A copy that comes on
// another connection, as one does once the client has given the first up, is held as long as the first was.
void Sessions::Repeat(ConnectionId id, Exchange& exchange) {
    exchange.isLost = false;
    exchange.request.resent = true;
    Record(exchange.request);
    if (exchange.sender) Bind(id, *exchange.sender, exchange.proof);
    if (std::exchange(exchange.answeredOn, id) == id) return;
    Hold(id, exchange);
    sessions_[id].queued.push_back(exchange.answer);
}

int Sessions::AnswersLost() const {
    return static_cast<int>(std::ranges::count_if(latest_, [](const auto& entry) { return entry.second.isLost; }));
}

// Until the exchange's answer is due, nothing is let out on that connection, so that nothing overtakes it.
void Sessions::Hold(ConnectionId id, const Exchange& exchange) {
    Timer& hold = sessions_[id].hold;
    if (!exchange.hold.Pending() || (hold.Pending() && hold.Due() >= exchange.hold.Due())) return;
    hold = world_.clock.After(exchange.hold.Due() - world_.clock.Now(), [] {});
}

void Sessions::Serve(ConnectionId id, const wire::MessageRecord& record, Exchange& exchange) {
    const auto code = static_cast<ProcessCode>(support::ToInt(record.Text(Field::Code), -1));
    const Mishap mishap = TakeMishap(code);
    if (mishap.delay) {
        exchange.hold = world_.clock.After(*mishap.delay, [] {});
        Hold(id, exchange);
    }

    Request request([&](const Reply& reply) {
        // Only a request that went through can be had already; a refusal stays what it is.
        const bool isDuplicate = mishap.duplicate && reply.error == Error::NoError;
        const Reply sent = isDuplicate ? Reply{reply.code, "", Error::RequestIsDuplicated} : reply;
        exchange.answer = envelope_.Seal(sent, world_.clock.Now(), record.Text(Field::Numb));
        exchange.isLost = mishap.lost;
        if (mishap.lost) return;
        exchange.answeredOn = id;
        sessions_[id].queued.push_back(exchange.answer);
    });
    request.code = code;
    request.account = sessions_[id].account;
    try {
        envelope_.Unpack(record, request);
        mishap.instead ? request.Answer(*mishap.instead) : CarryOut(id, request, exchange);
    } catch (const Refusal& refusal) {
        request.Fail(refusal.error);
    } catch (const std::exception& failure) {
        support::Log::Exception(failure, "stand-in server, request " + support::EnumName(code));
        request.Fail(Error::ServerInternalError);
    }
    request.Answer();

    exchange.request = {.code = code,
                        .payload = code == ProcessCode::ChangePassword ? "" : request.payload,
                        .account = request.account ? request.account->Id() : 0,
                        .round = request.round,
                        .number = record.Text(Field::Numb)};
    Record(exchange.request);
}

void Sessions::CarryOut(ConnectionId id, Request& request, Exchange& exchange) {
    const World::Route* route = world_.FindRoute(request.code);
    Require(route != nullptr, Error::RequestWasNotSuccessfull);
    if (!route->openToAnyone) {
        request.account = nullptr;
        request.account = exchange.sender = &Authenticate(sessions_[id], request);
        exchange.proof = request.credentials;
        Bind(id, *request.account, request.credentials);
    }
    route->handler(request);
}

// Credentials that were proved on this connection stay good on it until the next login. So the requests that a
// client queued behind a change of password do not lock it out.
Account& Sessions::Authenticate(const Session& session, const Request& request) {
    if (request.code != ProcessCode::Login) {
        Require(!session.displaced, Error::PleaseRegisterAgain);
        if (session.account && session.proof == request.credentials) return *session.account;
    }
    return world_.Get<Logins>().Authenticate(request.credentials);
}

// An account has one connection. The one before is either a dead link of the same device, or is told to leave.
void Sessions::Bind(ConnectionId id, Account& account, const Credentials& proof) {
    Session& session = sessions_[id];
    if (session.account != &account) Unbind(session);
    for (auto& [otherId, other] : sessions_) {
        if (otherId == id || other.account != &account) continue;
        other.displaced = other.proof.device != proof.device;
        if (other.displaced) Push(account.Id(), {ProcessCode::ForceLogout});
        other.account = nullptr;
    }
    session.account = &account;
    session.proof = proof;
    session.displaced = false;
}

void Sessions::Unbind(Session& session) {
    Account* account = std::exchange(session.account, nullptr);
    if (!account) return;
    for (Feature* feature : world_.Features()) Guarded([&] { feature->OnDisconnect(*account); });
}

void Sessions::RunUntil(Time time) {
    while (const auto call = world_.clock.TakeDue(time)) Guarded(call);
    world_.clock.ForwardTo(time);

    Guarded([&] { world_.accounts.Commit(); });
    for (auto& [id, session] : sessions_) {
        if (session.hold.Pending()) continue;
        for (const std::string& frame : std::exchange(session.queued, {})) {
            link_.Write(id, frame);
            if (!session.account || !uncounted_.contains(session.account->Id())) ++framesSent_;
        }
    }
    const std::optional<Time> due = world_.clock.NextDue();
    if (due && !world_.clock.Standing()) link_.WakeAfter(*due - world_.clock.Now());
}

bool Sessions::IsOnline(AccountId account) const {
    return std::ranges::any_of(sessions_, [&](const auto& entry) { return entry.second.Carries(account); });
}

void Sessions::Push(AccountId account, const Reply& reply) {
    if (const auto dropped = std::ranges::find(droppedPushes_, reply.code); dropped != droppedPushes_.end()) {
        droppedPushes_.erase(dropped);
        return;
    }
    for (auto& [id, session] : sessions_) {
        if (session.Carries(account)) session.queued.push_back(envelope_.Seal(reply, world_.clock.Now()));
    }
}

void Sessions::Broadcast(const Reply& reply, std::string number) {
    // The client obeys an order to drop the connection only if it bears a number; none of its own is zero.
    if (reply.code == ProcessCode::DropConnection && number.empty()) number = Digits(0, 6);
    for (const ConnectionId id : link_.Connections()) {
        sessions_[id].queued.push_back(envelope_.Seal(reply, world_.clock.Now(), number));
    }
}

Mishap Sessions::TakeMishap(ProcessCode code) {
    const auto found = std::ranges::find(mishaps_, code, &Mishap::code);
    if (found == mishaps_.end()) return {};
    Mishap mishap = *found;
    mishaps_.erase(found);
    return mishap;
}

void Sessions::Record(const Received& request) {
    if (log_.size() == logLimit) log_.erase(log_.begin(), log_.begin() + logLimit / 2);
    log_.push_back(request);
}

}  // namespace standin
