#pragma once

#include <string>
#include <vector>

#include "standin/server/Feature.h"
#include "support/Describe.h"

namespace standin {

inline constexpr int deckSize = 30;

struct Deck {
    HeroType hero = HeroType::Hunter;
    int number = 1;
    std::vector<std::string> cards;  // Codes.
};
DESCRIBE_RECORD(Deck, hero, number, cards);

// What a player takes into a duel.
struct Loadout {
    HeroType hero = HeroType::Hunter;
    std::vector<std::string> cards;
    Asset heroPicture = Asset::Null;
    Asset cardBack = Asset::Null;
};

// The players' decks, and which of them each player has chosen to duel with.
class Decks : public Feature {
public:
    explicit Decks(World& owner);

    // Always a full deck: the Hunter's until the player chooses.
    Loadout Chosen(const Account& account) const;
    // The deck that every account starts with for this hero.
    std::vector<std::string> Starter(HeroType hero) const;
    // The account's decks as the profile lists them.
    std::string Listing(const Account& account) const;

    void OnAccountCreated(Account& account) override;

private:
    void Save(Request& request);
    void Choose(Request& request);
    void Check(const Deck& deck, const Account& account) const;
};

}  // namespace standin
