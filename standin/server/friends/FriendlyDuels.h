#pragma once

#include <map>
#include <set>

#include "protocol/wire/SocialEnums.h"
#include "standin/server/Account.h"
#include "standin/server/Clock.h"
#include "standin/server/Feature.h"

namespace standin {

// Challenges between friends. The challenger pays a chip once the friend accepts. The duel starts when both have
// chosen a hero, or else when the time for that is up, with the heroes that they chose last.
class FriendlyDuels : public Feature {
public:
    // The client's own 20 and 120 seconds, and a little for the way.
    static constexpr Duration timeToAnswer = std::chrono::seconds(22);
    static constexpr Duration timeToPrepare = std::chrono::seconds(122);

    explicit FriendlyDuels(World& owner);

    bool IsPreparing(AccountId player) const { return PreparedBy(player) != nullptr; }
    // Whether that challenge still waits for an answer, and could be taken up.
    bool Stands(int id) const;
    // Tells the challenger. The challenge must stand.
    void Accept(int id);
    void Reject(int id);

    void OnLogin(Request& login) override;

private:
    struct Challenge {
        int id = 0;
        Account* challenger = nullptr;
        Account* challenged = nullptr;
        bool accepted = false;
        std::set<AccountId> ready;
        Timer timer;

        bool Involves(AccountId player) const { return challenger->Id() == player || challenged->Id() == player; }
        // "id#state#the other's name"
        std::string PayloadFor(AccountId player, wire::ChallengeState state) const;
    };

    void Issue(Request& request);
    void Answer(Request& request);
    void Ready(Request& request);
    void Start(int id);
    const Challenge* PreparedBy(AccountId player) const;
    bool IsEngaged(const Account& account) const;

    std::map<int, Challenge> challenges_;
    int lastId_ = 0;
};

}  // namespace standin
