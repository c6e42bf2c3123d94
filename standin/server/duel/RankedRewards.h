#pragma once

#include <map>

#include "standin/server/Feature.h"
#include "standin/server/duel/Outcome.h"

namespace standin {

// Pays for the matches of the periodic league, and sells its score shield: before a match, or dearer after a loss.
class RankedRewards : public Feature {
public:
    explicit RankedRewards(World& owner);

private:
    // Of a player's latest match.
    struct Stake {
        bool shielded = false;
        int lostScore = 0;  // That can still be bought back.
    };

    void Enter(Account& account, bool scoreShield);
    void Pay(Payout& payout);
    void PayWinner(Payout& payout);
    void RestoreScore(Request& request);

    std::map<AccountId, Stake> stakes_;
};

}  // namespace standin
