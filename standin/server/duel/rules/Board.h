#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "standin/server/duel/CardSet.h"

namespace standin::duel {

inline constexpr int deskSlots = 5;
inline constexpr int handLimit = 8;
inline constexpr int energyLimit = 10;
inline constexpr int turnSeconds = 75;
inline constexpr int largestValue = 99;  // Numbers and values travel as two digits.

// 0 or 1.
using Seat = int;
constexpr Seat Other(Seat seat) {
    return 1 - seat;
}

// A card in a hand or on a desk, or a hero.
struct Card {
    Card() = default;
    Card(const CardSpec& printed, int inGameNumber);

    const CardSpec* spec = nullptr;
    int number = 0;
    int energy = 0;
    int damage = 0;
    int health = 0;
    int maxHealth = 0;
    int armor = 0;
    Keywords keywords;  // None while in a hand.

    int attacks = 0;  // In this turn.
    bool justArrived = true;
    bool thawing = false;  // Has been frozen since before this turn.
    bool abilitiesLost = false;
    bool doomed = false;

    bool Has(Keyword keyword) const { return keywords.Has(keyword); }
    bool IsHero() const { return spec->type == CardType::Hero; }
    bool IsAlive() const { return health > 0 && !doomed; }
};

struct Side {
    Card hero;
    const CardSpec* form = nullptr;  // The card that the hero has become.
    std::vector<Card> hand;
    std::vector<Card> desk;             // From the left.
    std::vector<const CardSpec*> deck;  // The next card is the last.
    bool draws = true;

    int capacity = 0;  // Energy that a turn starts with.
    int energy = 0;    // What is left, counting the locked part.
    int locked = 0;
    int overload = 0;  // Will be locked next turn.

    int fatigue = 0;
    int cardsPlayed = 0;  // In this turn.
    bool abilityUsed = false;
    bool warnedOfFullHand = false;

    const std::string& HeroCode() const { return (form ? form : hero.spec)->code; }
    int Available() const { return energy - locked; }
    int NextEnergy() const { return std::min(capacity + 1, energyLimit); }
    bool DeskIsFull() const { return std::ssize(desk) >= deskSlots; }
    bool HandIsFull() const { return std::ssize(hand) >= handLimit; }
};

enum class Phase { Opening, Playing, Over };
enum class Zone { Hero, Hand, Desk };

struct Place {
    Seat seat = 0;
    Zone zone = Zone::Hero;
    int index = 0;
};

// Everything that is true of a duel at one moment, hidden things included.
struct Board {
    std::array<Side, 2> sides;
    Phase phase = Phase::Opening;
    Seat turn = 0;  // In the opening: who will begin.
    int round = 0;  // Counts the turns of both players, from 1.
    bool heroAbilities = true;
    std::optional<Seat> winner;  // A duel can be over without one.

    bool IsTurnOf(Seat seat) const { return phase == Phase::Playing && turn == seat; }

    std::optional<Place> Locate(int number) const;
    const Card* Find(int number) const;
    Card* Find(int number);
    // The number of that side's first card with this code, looking at the desk before the hand; 0 if there is none.
    int NumberOf(Seat seat, std::string_view code) const;
};

}  // namespace standin::duel
