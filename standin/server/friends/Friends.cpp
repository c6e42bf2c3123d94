/*
 * Keeps friendships as two separate records, one in each player's Circle, and tells clients about
 * them. A handler checks the sender's own record first, changes one or both sides, then pushes
 * whole lists, so a list must be written after the edit it reports. Presence is worked out anew
 * each time a list is written, from the player's stored choice and what the other features say.
 * Only accepted friends have it filled in.
 */
#include "standin/server/friends/Friends.h"

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/friends/Companions.h"
#include "standin/server/friends/FriendlyDuels.h"
#include "standin/server/player/Profile.h"

namespace standin {

using enum FriendRequest;

STANDIN_FEATURE(Friends);

// A missing entry and Null mean the same, which is why ending a bond erases it rather than storing
// Null.
FriendRequest Circle::With(AccountId other) const {
    const auto found = bonds.find(other);
    return found == bonds.end() ? Null : found->second;
}

Friends::Friends(World& owner) : Feature(owner) {
    Handle(ProcessCode::GetFriends, [this](Request& request) { request.Answer(Listing(request.Sender())); });
    Handle(ProcessCode::RequestFriendship, &Friends::RequestFriendship);
    Handle(ProcessCode::SetFriendshipState, &Friends::SetFriendshipState);
    Handle(ProcessCode::GetProfileAvailibilityStatus, &Friends::TellStatus);
    Handle(ProcessCode::SetProfileAvailibilityStatus, &Friends::SetStatus);
}

// Overwrites whatever the asker held unless it was Requested, so the caller must first rule out
// Accepted and Blocked.
void Friends::Ask(Account& asker, Account& asked) {
    if (asker.Read<Circle>().With(asked.Id()) == Requested) return Befriend(asker, asked);
    asker.Edit<Circle>().bonds[asked.Id()] = WaitForResponse;
    // try_emplace leaves an existing entry alone. If the asked player holds Blocked, that stays,
    // while the asker sees the usual WaitForResponse.
    asked.Edit<Circle>().bonds.try_emplace(asker.Id(), Requested);
}

void Friends::Befriend(Account& one, Account& other) {
    one.Edit<Circle>().bonds[other.Id()] = Accepted;
    other.Edit<Circle>().bonds[one.Id()] = Accepted;
}

Account& Friends::FriendOf(const Account& player, std::string_view id) const {
    const AccountId other = ReadNumber(id);
    // Checked before the lookup, so a number from outside the player's circle never reaches the
    // accounts.
    Require(player.Read<Circle>().With(other) == Accepted, Error::HaventPermission);
    return world.accounts.At(other);
}

Presence Friends::PresenceOf(const Account& account) const {
    const AccountId id = account.Id();
    const Presence chosen = account.Read<Circle>().chosen;
    // A companion shows its chosen presence whether or not it is connected, so this must come
    // before the online test.
    if (world.Get<Companions>().IsOne(account)) return chosen;
    if (!world.IsOnline(id) || chosen == Presence::Offline) return Presence::Offline;
    // InGame is derived here and never stored. A player who chose Offline has already returned
    // above, so a duel does not give them away.
    return world.Get<Duels>().IsPlaying(id) || world.Get<FriendlyDuels>().IsPreparing(id) ? Presence::InGame : chosen;
}

void Friends::PushList(const Account& player) {
    if (world.IsOnline(player.Id()))
        world.Push(player.Id(), ProcessCode::GetprofileAvailibilityStatusResponse, StatusListing(player));
}

// Each friend is sent their own list, in which this player is one entry, not a list of this
// player's friends.
void Friends::Announce(const Account& player) {
    for (const auto& [other, state] : player.Read<Circle>().bonds) {
        if (state == Accepted) PushList(world.accounts.At(other));
    }
}

void Friends::OnLogin(Request& login) {
    Account& player = login.Sender();
    // Ready does not outlast a login, but other choices do. The reset precedes the announcement,
    // or friends would still be shown Ready. A reconnect announces without resetting.
    if (player.Read<Circle>().chosen == Presence::Ready) player.Edit<Circle>().chosen = Presence::Online;
    Announce(player);
}

void Friends::RequestFriendship(Request& request) {
    Account& player = request.Sender();
    Companions& companions = world.Get<Companions>();
    companions.Settle();
    Account* asked = FindByNickname(world.accounts, request.payload);
    Require(asked != nullptr, Error::NoSuchNicknameExists);
    Require(asked != &player, Error::HaventPermission);
    const FriendRequest before = player.Read<Circle>().With(asked->Id());
    // Requested passes because asking back accepts the other's request. WaitForResponse, Accepted
    // and Blocked are all refused, which keeps Ask from overwriting them.
    Require(before == Null || before == Requested, Error::AlreadyExisted);

    Ask(player, *asked);
    PushList(player);  // First, for the client reads no wins and losses from the answer.
    // The state is read again after Ask: Accepted if the two requests crossed, otherwise
    // WaitForResponse.
    request.Answer(Description(asked->Id(), player.Read<Circle>().With(asked->Id())));
    PushList(*asked);
    companions.OnAsked(*asked, player);
}

// "id#state". Rejecting also withdraws a request and ends a friendship; asking for Requested lifts a block.
void Friends::SetFriendshipState(Request& request) {
    const auto fields = ReadFields(request.payload, '#', 2);
    Account& player = request.Sender();
    const FriendRequest before = player.Read<Circle>().With(ReadNumber(fields[0]));
    const auto wanted = static_cast<FriendRequest>(ReadNumber(fields[1]));
    // An unknown number also reads as Null, so it is refused here, before the account lookup
    // below.
    Require(before != Null, Error::NoRequest);
    const bool answers = before == Requested && (wanted == Accepted || wanted == Blocked);
    // Only a received request can be accepted or blocked; a friend cannot be blocked directly, for
    // example. Rejected is open from any existing state.
    Require(answers || wanted == Rejected || (before == Blocked && wanted == Requested), Error::HaventPermission);

    Account& other = world.accounts.At(ReadNumber(fields[0]));
    // Read before any edit, since the branches below depend on what the other side held.
    const FriendRequest otherSide = other.Read<Circle>().With(player.Id());
    if (wanted == Accepted) {
        Befriend(player, other);
    } else if (wanted == Rejected || otherSide == Null) {
        // Lifting a block also ends here if the asker has withdrawn meanwhile: with nothing on the
        // other side, restoring Requested would leave a request that nobody makes.
        player.Edit<Circle>().bonds.erase(other.Id());
        // A block belongs to the one who set it, so the other player's withdrawal must not remove
        // it.
        if (otherSide != Blocked) other.Edit<Circle>().bonds.erase(player.Id());
    } else {
        // Blocking, or lifting a block, changes the sender's side alone. The other player goes on
        // seeing WaitForResponse.
        player.Edit<Circle>().bonds[other.Id()] = wanted;
    }
    request.Answer();
    PushList(player);
    PushList(other);
    if (wanted == Accepted) world.Get<Companions>().OnBefriended(other, player);
}

// Without a payload it asks for the player's own status, as the friends page does when it opens.
void Friends::TellStatus(Request& request) {
    if (!request.payload.empty()) return request.Answer(StatusListing(request.Sender()));
    // This is the stored choice, not the presence that friends see, so it does not turn into
    // InGame during a duel.
    request.Answer(FieldText(request.Sender().Read<Circle>().chosen));
    world.Get<Companions>().Welcome(request.Sender());
}

void Friends::SetStatus(Request& request) {
    const auto status = static_cast<Presence>(ReadNumber(request.payload));
    // The number comes from the client and is cast unchecked, so the range is tested here. InGame
    // is refused because PresenceOf derives it.
    Require(status >= Presence::Online && status <= Presence::Offline && status != Presence::InGame,
            Error::FormatError);
    request.Sender().Edit<Circle>().chosen = status;
    Announce(request.Sender());
}

// Only friends learn of a player's presence. No screen shows the rank, so it is not worked out.
std::string Friends::Description(AccountId id, FriendRequest state) const {
    const Account& account = world.accounts.At(id);
    const Identity& identity = account.Read<Identity>();
    const Career& career = account.Read<Career>();
    // The state is the viewer's side of the bond, while all the other fields describe the listed
    // account.
    return Fields("@", id, identity.nickname, career.league, career.subLeague, career.score, /*rank*/ 0, career.Level(),
                  state == Accepted ? PresenceOf(account) : Presence::Offline, state, identity.country, career.wins,
                  career.losses);
}

std::string Friends::Listing(const Account& player) const {
    // Pending and blocked bonds are listed too, in order of account number.
    return List("^", player.Read<Circle>().bonds,
                [this](const auto& bond) { return Description(bond.first, bond.second); });
}

// The client skips the first piece, and drops whoever is not listed after it.
std::string Friends::StatusListing(const Account& player) const {
    const std::string listing = Listing(player);
    return listing.empty() ? "all" : "all^" + listing;
}

}  // namespace standin
