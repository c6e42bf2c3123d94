#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/server/Account.h"
#include "standin/server/duel/rules/BoardText.h"

namespace standin {

using wire::RewardType;

// What one player takes home from a match. It shows on the rewards page in the order in which it was given.
class Payout {
public:
    enum class Result { Won, Lost, Surrendered, Undecided };

    Payout(Account& player, duel::Seat playerSeat, Result playerResult);

    Account& account;
    const duel::Seat seat;
    const Result result;

    bool Won() const { return result == Result::Won; }

    // Credits an asset, experience or league score (which may fall, but not below 0), and lists it.
    void Give(RewardType type, int amount);
    void GiveCard(const std::string& code);
    // Lists something that the caller has booked itself, such as the ticket league's score.
    void List(RewardType type, int amount);
    void UnlockHero(HeroType hero);
    void OfferScoreShield(int price);

    // The events that end the match for this player.
    duel::Events Ending() const;

private:
    int levelBefore_;
    std::vector<std::string> listed_;
    duel::Events extras_;
};

// How a match ended.
struct Outcome {
    std::optional<duel::Seat> winner;  // Absent if both heroes fell at once, or both players stayed away.
    std::vector<Payout> players;       // One for each side that a person played.
};

}  // namespace standin
