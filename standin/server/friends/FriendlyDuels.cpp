/*
 * Takes a challenge between friends from issue to duel. Issue stores it under a new id with an
 * expiry timer; Accept charges the challenger and starts the time to prepare, while Reject removes
 * it. Start runs when that time is up, or shortly after both sides are ready, and hands the pair
 * to Duels. Timers and other features refer to a challenge by id, because it can vanish from
 * challenges_ at any moment between two calls.
 */
#include "standin/server/friends/FriendlyDuels.h"

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/duel/Matchmaking.h"
#include "standin/server/friends/Companions.h"
#include "standin/server/friends/FriendlyChips.h"
#include "standin/server/friends/Friends.h"
#include "standin/server/player/Profile.h"

namespace standin {
namespace {

using wire::ChallengeState;

constexpr Duration pauseBeforeStart = std::chrono::seconds(3);
constexpr int winnersXp = 20;
constexpr int losersXp = 5;

// Whoever surrendered gets nothing; of the others, a winner gets 20 XP and anyone else 5.
void Reward(Outcome& outcome) {
    for (Payout& player : outcome.players) {
        if (player.result != Payout::Result::Surrendered)
            player.Give(RewardType::XP, player.Won() ? winnersXp : losersXp);
    }
}

}  // namespace

STANDIN_FEATURE(FriendlyDuels);

FriendlyDuels::FriendlyDuels(World& owner) : Feature(owner) {
    Handle(ProcessCode::ChallengePlayer, &FriendlyDuels::Issue);
    Handle(ProcessCode::SetChallengeState, &FriendlyDuels::Answer);
    Handle(ProcessCode::ReadyForChallenge, &FriendlyDuels::Ready);
}

// Each side is told the nickname of the other, so the payload has to be built separately for each
// recipient.
std::string FriendlyDuels::Challenge::PayloadFor(AccountId player, ChallengeState state) const {
    const Account& other = challenger->Id() == player ? *challenged : *challenger;
    return Fields("#", id, state, other.Read<Identity>().nickname);
}

// A player has at most one accepted challenge, since Stands refuses those who are engaged. A
// companion may have several, and then the first found is given.
const FriendlyDuels::Challenge* FriendlyDuels::PreparedBy(AccountId player) const {
    for (const auto& [id, challenge] : challenges_) {
        if (challenge.accepted && challenge.Involves(player)) return &challenge;
    }
    return nullptr;
}

// A companion takes on any number of players at once.
bool FriendlyDuels::IsEngaged(const Account& account) const {
    if (world.Get<Companions>().IsOne(account)) return false;
    return IsPreparing(account.Id()) || world.Get<Duels>().IsPlaying(account.Id());
}

// An accepted challenge no longer stands, so it cannot be answered twice. The lookup comes first
// because at() throws for an id that is gone.
bool FriendlyDuels::Stands(int id) const {
    if (!challenges_.contains(id)) return false;
    const Challenge& challenge = challenges_.at(id);
    return !challenge.accepted && !IsEngaged(*challenge.challenger) && !IsEngaged(*challenge.challenged);
}

void FriendlyDuels::OnLogin(Request& login) {
    const AccountId player = login.Sender().Id();
    // The failure carries the challenge, so the client learns its id and opponent.
    if (const Challenge* challenge = PreparedBy(player))
        login.Fail(Error::InFriendlyGame, challenge->PayloadFor(player, ChallengeState::Accepted));
}

void FriendlyDuels::Issue(Request& request) {
    const Friends& friends = world.Get<Friends>();
    Account& challenger = request.Sender();
    Account& challenged = friends.FriendOf(challenger, request.payload);
    const Presence presence = friends.PresenceOf(challenged);
    Require(!IsEngaged(challenger), Error::UserIsPlaying);
    Require(presence != Presence::Offline, Error::UserIsOffline);
    Require(presence == Presence::Online || presence == Presence::Ready, Error::OpponentIsPlaying);
    // The chip is only checked for here. It is spent in Accept, so a challenge that is rejected or
    // expires costs nothing.
    Require(world.Get<FriendlyChips>().Count(challenger) > 0, Error::FriendAssetNotEnough);

    // A player waits for one answer at a time.
    std::erase_if(challenges_, [&](const auto& entry) { return entry.second.challenger == &challenger; });
    const int id = ++lastId_;
    challenges_[id] = {.id = id,
                       .challenger = &challenger,
                       .challenged = &challenged,
                       .timer = world.clock.After(timeToAnswer, [this, id] { challenges_.erase(id); })};
    request.Answer(FieldText(id));
    world.Push(challenged.Id(), ProcessCode::Challenged, Fields("#", id, challenger.Read<Identity>().nickname));
    // Comes after the challenge is stored, since a companion's delayed reaction looks it up by
    // this id.
    world.Get<Companions>().OnChallenged(challenged, id);
}

// "id#state"
void FriendlyDuels::Answer(Request& request) {
    const auto fields = ReadFields(request.payload, '#', 2);
    const int id = ReadNumber(fields[0]);
    const auto state = static_cast<ChallengeState>(ReadNumber(fields[1]));
    Require(state == ChallengeState::Accepted || state == ChallengeState::Rejected, Error::FormatError);
    // Only the challenged side may answer, and Stands goes first so that at() finds the id.
    Require(Stands(id) && challenges_.at(id).challenged == request.account, Error::NoChallenge);

    // Built before the state changes, because Reject takes the challenge out of the map.
    const std::string answer = challenges_.at(id).PayloadFor(request.Sender().Id(), state);
    state == ChallengeState::Accepted ? Accept(id) : Reject(id);
    request.Answer(answer);
}

// Call only while Stands(id) holds, as both callers make sure; an unknown id makes at() throw.
void FriendlyDuels::Accept(int id) {
    Challenge& challenge = challenges_.at(id);
    const AccountId challenger = challenge.challenger->Id();
    world.Get<FriendlyChips>().Spend(*challenge.challenger);
    world.Get<Matchmaking>().Withdraw(*challenge.challenged);
    challenge.accepted = true;
    // Takes the place of the expiry timer. When it fires the duel starts even if a side has not
    // reported ready.
    challenge.timer = world.clock.After(timeToPrepare, [this, id] { Start(id); });
    // A companion sends no ReadyForChallenge, so it counts as ready at once and the challenger's
    // own report completes the pair.
    if (world.Get<Companions>().IsOne(*challenge.challenged)) challenge.ready.insert(challenge.challenged->Id());
    world.Push(challenger, ProcessCode::SetChallengeStateResponse,
               challenge.PayloadFor(challenger, ChallengeState::Accepted));
}

void FriendlyDuels::Reject(int id) {
    // Moving the challenge out of the map ends it but keeps its data for the payload below. The id
    // must exist, for an empty node has no mapped value.
    const Challenge challenge = std::move(challenges_.extract(id).mapped());
    const AccountId challenger = challenge.challenger->Id();
    world.Push(challenger, ProcessCode::SetChallengeStateResponse,
               challenge.PayloadFor(challenger, ChallengeState::Rejected));
}

// "id#state"
void FriendlyDuels::Ready(Request& request) {
    const int id = ReadNumber(ReadFields(request.payload, '#', 2)[0]);
    const AccountId player = request.Sender().Id();
    const Challenge* prepared = PreparedBy(player);
    Require(prepared && prepared->id == id, Error::NoChallenge);

    Challenge& challenge = challenges_.at(id);
    request.Answer(challenge.PayloadFor(player, ChallengeState::Accepted));
    // The insertion succeeds only once per player, so a repeated report neither counts twice nor
    // restarts the pause.
    if (challenge.ready.insert(player).second && challenge.ready.size() == 2)
        challenge.timer = world.clock.After(pauseBeforeStart, [this, id] { Start(id); });
}

void FriendlyDuels::Start(int id) {
    // It must leave the map before the check below: while stored as accepted, it would itself make
    // its players count as engaged, and no duel would start.
    const Challenge challenge = std::move(challenges_.extract(id).mapped());
    const Account& challenger = *challenge.challenger;
    const Account& challenged = *challenge.challenged;
    if (IsEngaged(challenger) || IsEngaged(challenged)) return;

    Duels& duels = world.Get<Duels>();
    const Companions& companions = world.Get<Companions>();
    // A companion plays as a bot with its character's skill and hero; anybody else enters as a
    // normal player.
    const Contestant guest =
        companions.IsOne(challenged) ? companions.AsContestant(challenged) : duels.Player(challenged);
    duels.Start({.type = MatchType::Friendly, .contestants = {duels.Player(challenger), guest}, .onFinished = Reward});
}

}  // namespace standin
