/*
 * Credits a finished match's rewards to a player's account and builds the events that announce
 * them. Each reward is stored at once, while its text waits in a list until Ending puts everything
 * in order. Match::Finish reads Ending right after onFinished, so a reward given later would not
 * be announced.
 */
#include "standin/server/duel/Outcome.h"

#include <algorithm>

#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"

namespace standin {

using duel::Action;

// The level is read before any reward is given, so that Ending can notice a rise.
Payout::Payout(Account& player, duel::Seat playerSeat, Result playerResult)
    : account(player), seat(playerSeat), result(playerResult), levelBefore_(player.Read<Career>().Level()) {}

void Payout::Give(RewardType type, int amount) {
    if (type == RewardType::XP) {
        account.Edit<Career>().xp += amount;
    } else if (type == RewardType::PeriodicLeagueScore) {
        int& score = account.Edit<Career>().score;
        // A loss stops at zero: with a score of 5, -8 becomes -5, and -5 is also what gets listed.
        amount = std::max(amount, -score);
        score += amount;
    } else {
        // The rewards that are assets bear the assets' names; the others cannot be credited here.
        account.Edit<Inventory>().Give(support::ParseEnum<Asset>(support::EnumName(type)).value(), amount);
    }
    List(type, amount);
}

void Payout::GiveCard(const std::string& code) {
    account.Edit<Inventory>().cards[code] += 1;
    listed_.push_back(Fields("^", RewardType::Card, code));
}

// Credits nothing; it only adds to what the client is told.
void Payout::List(RewardType type, int amount) {
    listed_.push_back(Fields("^", type, amount));
}

void Payout::UnlockHero(HeroType hero) {
    auto& heroes = account.Edit<Career>().heroes;
    // A hero already owned is neither added twice nor announced.
    if (std::ranges::count(heroes, hero) > 0) return;
    heroes.push_back(hero);
    extras_.push_back({Action::UnlockHero, Digits(hero, 2)});
}

void Payout::OfferScoreShield(int price) {
    extras_.push_back({Action::PayStoneForRestoreScore, FieldText(price)});
}

duel::Events Payout::Ending() const {
    // The end comes first, for it makes the client forget any rewards that it has been told.
    duel::Events events{result == Result::Undecided ? duel::Event{Action::TimeOut, ""}
                                                    : duel::Event{Action::GameFinished, Won() ? "0" : "1"}};
    if (!listed_.empty()) {
        events.push_back({Won() ? Action::VictoryReward : Action::LoseReward, standin::List("$", listed_)});
    }
    events.insert(events.end(), extras_.begin(), extras_.end());
    // Several levels gained at once make a single event.
    if (const int level = account.Read<Career>().Level(); level > levelBefore_) {
        events.push_back({Action::Levelup, Fields("$", levelBefore_, level)});
    }
    return events;
}

}  // namespace standin
