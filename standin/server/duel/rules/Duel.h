#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/server/duel/rules/Moves.h"
#include "standin/server/duel/rules/Table.h"
#include "support/Random.h"

namespace standin::duel {

// What one side starts with. Cards are given by code.
struct SideSetup {
    HeroType hero = HeroType::Hunter;
    std::vector<std::string> deck;                 // The top card first. Empty: the hero's starter deck.
    std::optional<std::vector<std::string>> hand;  // Absent: dealt from the deck.
    std::vector<std::string> desk;                 // These may attack in the first turn.
    int health = 30;
    int armor = 0;
    int energy = 1;     // In its first turn.
    bool draws = true;  // A card at the start of each turn.
};

// The heroes get the numbers 1 and 2. Then come seat 0's hand and desk, in the order given, and then seat 1's.
struct DuelSetup {
    std::array<SideSetup, 2> sides;
    std::optional<Seat> first;  // Absent: by lot.
    bool shuffle = true;
    bool heroAbilities = true;
};

// One duel, from the deal to the end, with no notion of time or of who plays it. A copy plays on by itself.
class Duel {
public:
    // Throws if the setup names an unknown card or overfills a row.
    Duel(const CardSet& cards, const DuelSetup& setup, std::uint64_t seed);

    const Board& State() const { return table_.board; }
    // What that side has not been told yet. The opening makes no events: it is shown by snapshots.
    Events TakeEvents(Seat seat) { return table_.TakeEvents(seat); }

    // In the opening: puts these cards back into the deck for others. Numbers that are not in that hand are ignored.
    void Swap(Seat seat, const std::vector<int>& numbers);
    // Ends the opening and starts the first turn.
    void Begin();
    // Throws for a move that is not legal and whole for the side whose turn it is.
    void Play(const Move& move);
    void End(std::optional<Seat> winner);

    // Gives chance another course, so that trying a move on a copy does not foretell its luck.
    void Reseed(std::uint64_t seed) { random_ = support::Random(seed); }

private:
    // On whose behalf an ability works. The card itself may have left the board.
    struct Source {
        Seat seat = 0;
        int number = 0;
        const CardSpec* spec = nullptr;
        int chosen = 0;
    };

    Side& SideOf(Seat seat) { return table_.board.sides[seat]; }

    // Duel.cpp: the course of play.
    void Deal(Seat seat, const SideSetup& setup, bool shuffle);
    void BeginTurn(Seat seat);
    void EndTurn();
    void PlayCard(const Move& move);
    void AnnounceMagic(const Source& source);
    void UseHeroAbility(const Move& move);
    void Attack(const Move& move);
    void Strike(const Card& striker, Card& victim);
    bool Hurt(Card& victim, int amount);
    void Draw(Seat seat);
    void Settle();
    bool BuryTheDead();

    // Abilities.cpp: the vocabulary.
    void Fire(Trigger when, const Source& source);
    void FireOnDesk(Trigger when, int number);
    std::vector<int> Reached(Reach reach, const Source& source);
    std::vector<int> Sample(std::vector<int> numbers, int count);
    void Show(Visual visual, const Source& source, const std::vector<int>& targets);
    void ApplyToCard(const Ability& ability, const Source& source, Card& card);
    void ApplyToOwner(const Ability& ability, const Source& source);
    void Grant(Card& card, Keyword keyword);

    const CardSet* cards_;
    Table table_;
    support::Random random_;
    bool giftIsDue_ = false;      // The second player's hand was dealt, not given.
    std::vector<int> irritated_;  // Creatures that were hurt and have not reacted yet.
};

std::vector<int> Numbers(const std::vector<Card>& row);

}  // namespace standin::duel
