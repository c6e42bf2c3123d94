/*
 * Holds the lookups by which the rules find a card from its number or code. Locate searches both
 * sides and the two versions of Find build on it, so numbers must be unique across the whole
 * board.
 */
#include "standin/server/duel/rules/Board.h"

#include <algorithm>
#include <utility>

namespace standin::duel {

namespace {

std::optional<int> IndexOf(const std::vector<Card>& row, int number) {
    const auto found = std::ranges::find(row, number, &Card::number);
    return found == row.end() ? std::nullopt : std::optional(static_cast<int>(found - row.begin()));
}

}  // namespace

// Only the address of the printed card is kept, so the card set must outlive every card made from
// it.
Card::Card(const CardSpec& printed, int inGameNumber)
    : spec(&printed),
      number(inGameNumber),
      energy(printed.energy),
      damage(printed.damage),
      health(printed.health),
      maxHealth(printed.health) {}

std::optional<Place> Board::Locate(int number) const {
    for (const Seat seat : {0, 1}) {
        const Side& side = sides[seat];
        // For a hero the index stays 0 and means nothing.
        if (side.hero.number == number) return Place{seat, Zone::Hero};
        if (const auto index = IndexOf(side.hand, number)) return Place{seat, Zone::Hand, *index};
        if (const auto index = IndexOf(side.desk, number)) return Place{seat, Zone::Desk, *index};
    }
    return std::nullopt;
}

const Card* Board::Find(int number) const {
    const auto place = Locate(number);
    if (!place) return nullptr;
    const Side& side = sides[place->seat];
    if (place->zone == Zone::Hero) return &side.hero;
    // This points into a vector, so it is good only until that row gains or loses a card.
    return &(place->zone == Zone::Hand ? side.hand : side.desk)[place->index];
}

Card* Board::Find(int number) {
    // Casting const away is sound here because this overload is called on a board that is not
    // const.
    return const_cast<Card*>(std::as_const(*this).Find(number));
}

int Board::NumberOf(Seat seat, std::string_view code) const {
    for (const auto* row : {&sides[seat].desk, &sides[seat].hand}) {
        for (const Card& card : *row) {
            if (card.spec->code == code) return card.number;
        }
    }
    return 0;
}

}  // namespace standin::duel
