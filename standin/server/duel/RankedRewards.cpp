/*
 * Connects the periodic league to matchmaking and settles what a match earns or costs each player.
 * Enter records whether the shield was paid for, Pay turns a result into rewards and a loss of
 * score, and RestoreScore sells that loss back on request. The three share stakes_, which has one
 * entry per account. Enter overwrites the entry, so a loss that was not bought back is forfeited
 * once the player's next league match starts.
 */
#include "standin/server/duel/RankedRewards.h"

#include <algorithm>
#include <utility>

#include "standin/server/World.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/duel/Matchmaking.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"

namespace standin {

namespace {

constexpr int winnersXp = 90;
constexpr int winnersStones = 25;
constexpr int winnersScore = 25;
constexpr int winsPerCard = 3;
constexpr int losersXp = 30;
constexpr int losersStones = 5;
constexpr int losersScore = 15;
constexpr int lateShieldPrice = 2 * scoreShieldPrice;

bool CanPayShield(const Account& account) {
    return account.Read<Inventory>().Count(Asset::Stone_0) >= scoreShieldPrice;
}

}  // namespace

STANDIN_FEATURE(RankedRewards);

RankedRewards::RankedRewards(World& owner) : Feature(owner) {
    Handle(ProcessCode::RestoreScore, &RankedRewards::RestoreScore);
    world.Get<Matchmaking>().Open(
        GameModeType::PeriodicLeague,
        {.onStart = std::bind_front(&RankedRewards::Enter, this), .pay = std::bind_front(&RankedRewards::Pay, this)});
}

// A player who cannot pay for the shield plays without it: a refusal would leave the client on its waiting page.
void RankedRewards::Enter(Account& account, bool scoreShield) {
    const bool shielded = scoreShield && CanPayShield(account);
    if (shielded) account.Edit<Inventory>().Take(Asset::Stone_0, scoreShieldPrice, Error::NotEnoughStone);
    stakes_[account.Id()] = {.shielded = shielded};
}

void RankedRewards::Pay(Payout& payout) {
    // An undecided match pays nothing and leaves the stake as Enter wrote it.
    if (payout.result == Payout::Result::Undecided) return;
    if (payout.Won()) return PayWinner(payout);

    // A player who surrenders gets no experience or stones, but still loses score below.
    if (payout.result != Payout::Result::Surrendered) {
        payout.Give(RewardType::XP, losersXp);
        payout.Give(RewardType::Stone_0, losersStones);
    }
    Stake& stake = stakes_[payout.account.Id()];
    // The loss is capped at the score the player has: with a score of 10 it is 10, not 15. A later
    // purchase therefore gives back exactly what was taken.
    stake.lostScore = stake.shielded ? 0 : std::min(losersScore, payout.account.Read<Career>().score);
    payout.Give(RewardType::PeriodicLeagueScore, -stake.lostScore);
    if (stake.lostScore > 0) payout.OfferScoreShield(lateShieldPrice);
}

void RankedRewards::PayWinner(Payout& payout) {
    payout.Give(RewardType::XP, winnersXp);
    payout.Give(RewardType::Stone_0, winnersStones);
    payout.Give(RewardType::PeriodicLeagueScore, winnersScore);
    // The count is only read here. A card is given when it stands at a multiple of three, such as
    // 3 or 6.
    if (payout.account.Read<Career>().wins % winsPerCard != 0) return;

    std::vector<std::string> prizes;
    for (const duel::CardSpec& card : world.Get<Cards>().Set().Cards()) {
        if (card.Rarity() == 1 || card.Rarity() == 2) prizes.push_back(card.code);
    }
    payout.GiveCard(world.random.Pick(prizes));
}

void RankedRewards::RestoreScore(Request& request) {
    Account& account = request.Sender();
    Stake& stake = stakes_[account.Id()];
    Require(stake.lostScore > 0, Error::UnsuccessfullRestoreScore);

    Inventory& inventory = account.Edit<Inventory>();
    inventory.Take(Asset::Stone_0, lateShieldPrice, Error::NotEnoughStone);
    Career& career = account.Edit<Career>();
    // Setting lostScore to zero while paying it back makes a second request fail the check above,
    // so one loss is sold back once.
    career.score += std::exchange(stake.lostScore, 0);
    request.Answer(Fields("#", career.score, inventory.Count(Asset::Stone_0)));
}

}  // namespace standin
