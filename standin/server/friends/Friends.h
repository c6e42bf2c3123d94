#pragma once

#include <map>

#include "protocol/wire/SocialEnums.h"
#include "standin/server/Account.h"
#include "standin/server/Feature.h"

namespace standin {

using wire::FriendRequest;
using Presence = wire::ProfileSatusEnum;

// The people on a player's lists. Each of a pair keeps the state as they see it. A reset leaves it alone.
struct Circle {
    static constexpr std::string_view key = "circle";
    static constexpr bool lasting = true;

    std::map<AccountId, FriendRequest> bonds;
    Presence chosen = Presence::Online;  // What friends see while the player is connected and free.

    // Null for a stranger.
    FriendRequest With(AccountId other) const;
};
DESCRIBE_RECORD(Circle, bonds, chosen);

// Friendships and presence. Whoever is concerned by a change is pushed their whole list.
class Friends : public Feature {
public:
    explicit Friends(World& owner);

    // Two requests that cross make a friendship. One to a player who has blocked the asker just goes unanswered.
    void Ask(Account& asker, Account& asked);
    static void Befriend(Account& one, Account& other);
    // Refuses the request unless that number names a friend of the player.
    Account& FriendOf(const Account& player, std::string_view id) const;
    Presence PresenceOf(const Account& account) const;

    void PushList(const Account& player);
    // To the player's friends, when the player's presence has changed.
    void Announce(const Account& player);

    void OnLogin(Request& login) override;
    void OnReconnect(Account& account) override { Announce(account); }
    void OnDisconnect(Account& account) override { Announce(account); }

private:
    void RequestFriendship(Request& request);
    void SetFriendshipState(Request& request);
    void TellStatus(Request& request);
    void SetStatus(Request& request);

    std::string Description(AccountId id, FriendRequest state) const;
    std::string Listing(const Account& player) const;
    std::string StatusListing(const Account& player) const;
};

}  // namespace standin
