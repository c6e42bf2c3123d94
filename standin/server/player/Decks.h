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

// A new account has the starter deck of every hero, as deck 1.
struct DeckBox {
    static constexpr std::string_view key = "decks";

    std::vector<Deck> decks;
    HeroType hero = HeroType::Hunter;  // The choice for the next duel.
    int number = 1;                    // A number that no deck has means the hero's starter deck.
    Asset heroPicture = Asset::Null;
    Asset cardBack = Asset::Null;
};
DESCRIBE_RECORD(DeckBox, decks, hero, number, heroPicture, cardBack);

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
    // Puts basic cards in the place of those that the player no longer owns.
    void Mend(Account& account) const;
    // The account's decks as the profile lists them.
    std::string Listing(const Account& account) const;

    void OnAccountCreated(Account& account) override;

private:
    void Save(Request& request, int number, std::size_t cardsFrom);
    void Choose(Request& request);
    void Check(const Deck& deck, const Account& account) const;
};

}  // namespace standin
