/*
 * Turns the state of a duel into the fixed-width text that the client reads. Small pieces build
 * larger ones: Pairs writes numbers, Record a card, SideText a side and SnapshotText the board.
 * Since most fields have no separators, a field of the wrong width would shift all that follow it.
 */
#include "standin/server/duel/rules/BoardText.h"

#include <algorithm>

#include <fmt/format.h>

namespace standin::duel {

namespace {

std::string Record(std::string_view code, const Card& card) {
    const std::string values =
        Pairs({card.number, card.armor, card.energy, card.spec->overload, card.maxHealth, card.health, card.damage});
    // The code is padded with spaces to five characters, so "E007" takes up one more than it has.
    return fmt::format("{:<5}{}0000", code, values);  // The client has no use for a text of abilities.
}

std::string SlotAndFlags(const Card& card, int slot) {
    // The slot has two decimal digits and the flags four hexadecimal ones: slot 3 with flags 0x1A
    // gives "03001A".
    return fmt::format("{:02}{:04X}", slot, card.keywords.FlagWord());
}

std::string SideText(const Side& side) {
    // The client takes the hero's health from its record. The side's own figure only tells it, by not being zero,
    // that the hero's ability is ready.
    const int readiness = side.hero.Has(Keyword::Ready) ? side.hero.health : 0;
    std::string text = Pairs({side.energy, readiness}) + "1" + Record(side.HeroCode(), side.hero);

    // Each row is preceded by its number of cards, which tells where the row ends.
    text += Digits(side.hand.size(), 2) + List("", side.hand, CardRecord) + Digits(side.desk.size(), 2);
    for (int slot = 0; const Card& card : side.desk) text += DeskRecord(card, slot++);
    return text + Pairs({static_cast<int>(side.deck.size()), side.overload, side.locked, side.NextEnergy()});
}

}  // namespace

std::string EventsText(const Events& events) {
    return List("#", events, [](const Event& event) { return Digits(event.action, 2) + event.body; });
}

std::string Pairs(const std::vector<int>& numbers) {
    // Clamping keeps the width at two digits: -3 becomes "00" and 120 becomes "99".
    return List("", numbers, [](int number) { return Digits(std::clamp(number, 0, largestValue), 2); });
}

std::string CardRecord(const Card& card) {
    return Record(card.spec->code, card);
}

std::string DeskRecord(const Card& card, int slot) {
    return CardRecord(card) + SlotAndFlags(card, slot);
}

std::string DeskReference(const Card& card, int slot) {
    return Pairs({card.number}) + SlotAndFlags(card, slot);
}

std::string SnapshotText(const Board& board, Seat viewer, const Bilingual& opponentName, int secondsLeft) {
    // The viewer's side comes first whatever its seat, and the leading "0" means that it is the
    // viewer's turn.
    const std::string status =
        (board.IsTurnOf(viewer) ? "0" : "1") + SideText(board.sides[viewer]) + SideText(board.sides[Other(viewer)]);
    return Fields("#", opponentName, secondsLeft, board.round, status);
}

}  // namespace standin::duel
