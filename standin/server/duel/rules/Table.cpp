/*
 * Changes the board in small steps and queues, for each seat, the events that describe them.
 * Setters cut a value to its range, compare it with the old one and tell only a real difference.
 * Moves between rows are built from Lift and an insertion, and the text is written from the card
 * in its new place. Card numbers come from a queue: NewCard takes the front one and Remove puts a
 * number back at the end. Ready marks depend on the whole board, so RefreshReadiness has to run
 * after other changes.
 */
#include "standin/server/duel/rules/Table.h"

#include <algorithm>
#include <utility>

#include "standin/server/duel/rules/Moves.h"

namespace standin::duel {

namespace {

// Where the server puts a creature when no player chose a slot. A client counts dying cards among its slots for a
// while, and this is the one slot that means the same to both all the same.
constexpr int leftmost = 0;

// The events that switch a mark on and off. Marks without the second are only ever wiped, all at once.
struct MarkEvents {
    Keyword keyword;
    Action gained;
    std::optional<Action> lost;
};
// A mark without a loss event must also be named in the wipe condition of SetKeywords, or taking
// it away would throw there.
constexpr MarkEvents markEvents[]{
    {Keyword::Frozen, Action::Freeze, Action::UnFreezed},
    {Keyword::Shield, Action::GiveCounterStrike, Action::LossCounterStrike},
    {Keyword::Vanguard, Action::GiveDefender, Action::LossDefender},
    {Keyword::Ambush, Action::GiveHidden, Action::LossHidden},
    {Keyword::Poison, Action::GivePoison, std::nullopt},
    {Keyword::Dual, Action::GiveWindFury, std::nullopt},
};

// The same creature under another number, as new to the desk as any other.
Card Twin(const Card& model, int number) {
    // Damage, lost health, cost and marks come along from the model; only what belongs to its
    // turns on the desk is reset below.
    Card twin = model;
    twin.number = number;
    twin.attacks = 0;
    twin.justArrived = true;
    twin.thawing = false;
    return twin;
}

}  // namespace

Table::Table() {
    for (int number = 1; number <= largestValue; ++number) freeNumbers_.push_back(number);
}

void Table::Tell(Seat seat, Action action, std::string body) {
    events_[seat].push_back({action, std::move(body)});
}

void Table::TellBoth(Action action, const std::string& body) {
    TellSides(0, action, action, body);
}

void Table::TellSides(Seat seat, Action own, Action opponents, const std::string& body) {
    Tell(seat, own, body);
    Tell(Other(seat), opponents, body);
}

Events Table::TakeEvents(Seat seat) {
    // Leaves an empty list behind, so an event is handed out once.
    return std::exchange(events_[seat], {});
}

Card Table::NewCard(const CardSpec& spec) {
    // Throws when all numbers are in use, before anything has changed.
    const Card card(spec, freeNumbers_.at(0));
    freeNumbers_.pop_front();
    return card;
}

void Table::Change(const Card& card, int& value, int to, Action fall, Action rise) {
    // Cutting comes before comparing, so a change that is cut away entirely stays silent. Damage 2
    // set to -1 becomes 0 and is told as a fall to 0; set to -1 again, it tells nothing. The event
    // carries the new value, not the difference.
    to = std::clamp(to, 0, largestValue);
    if (to != value) TellBoth(to < value ? fall : rise, Pairs({card.number, to}));
    value = to;
}

void Table::SetDamage(Card& card, int damage) {
    Change(card, card.damage, damage, Action::DecreaseCardDamage, Action::IncreaseCardDamage);
}

void Table::SetHealth(Card& card, int health) {
    // Healing stops at the maximum: a creature at 5 of 7 that is set to 9 ends at 7.
    Change(card, card.health, std::min(health, card.maxHealth), Action::DecreaseCardHelath, Action::IncreaseCardHealth);
}

void Table::SetMaxHealth(Card& card, int maxHealth) {
    // Health goes down before the maximum does, so neither the board nor a client ever has it
    // above the maximum on the way. From 5 of 7 to a maximum of 4, the events are health 4 and
    // then maximum 4. A higher maximum leaves health alone.
    SetHealth(card, std::min(card.health, maxHealth));
    Change(card, card.maxHealth, maxHealth, Action::DecreaseCardMaxHealth, Action::IncreaseCardMaxHealth);
}

void Table::SetArmor(Card& card, int armor) {
    Change(card, card.armor, armor, Action::DecreaseArmor, Action::AddArmor);
}

void Table::SetCost(Card& card, int energy) {
    Change(card, card.energy, std::min(energy, energyLimit), Action::DecreaseCardEnergy, Action::IncreaseCardEnegry);
}

void Table::SetValues(Card& card, int damage, int health) {
    // The same action is passed for fall and rise, so the direction does not show. Health is set
    // directly, without the cut in SetHealth: 2 of 5 set to 3 becomes 3 of 3.
    Change(card, card.damage, damage, Action::SetDamage, Action::SetDamage);
    Change(card, card.maxHealth, health, Action::SetMaxHealth, Action::SetMaxHealth);
    Change(card, card.health, health, Action::SetHealth, Action::SetHealth);
}

void Table::SetKeywords(Card& card, Keywords keywords) {
    const std::string number = Pairs({card.number});
    // Follows what the clients show while the events go out. The events below are the differences
    // between this and the wanted keywords.
    Keywords shown = card.keywords;
    const auto gains = [&](Keyword keyword) { return keywords.Has(keyword) && !shown.Has(keyword); };
    const auto loses = [&](Keyword keyword) { return shown.Has(keyword) && !keywords.Has(keyword); };

    // The wipe leaves only Silenced on the clients, and the marks that stay are then given again.
    // Going from Poison and Shield to Shield alone sends Disable, GiveEnable and
    // GiveCounterStrike.
    if (gains(Keyword::Silenced) || loses(Keyword::Poison) || loses(Keyword::Dual) || loses(Keyword::Ward)) {
        TellBoth(Action::Disable, number);
        shown = Keywords().With(Keyword::Silenced);
    }
    if (loses(Keyword::Silenced)) TellBoth(Action::GiveEnable, number);
    for (const MarkEvents& mark : markEvents) {
        if (gains(mark.keyword)) TellBoth(mark.gained, number);
        // The value is there: the marks without a loss event were wiped above, so they no longer
        // count as lost.
        if (loses(mark.keyword)) TellBoth(mark.lost.value(), number);
    }
    // After a wipe, a Rush that the card keeps counts as gained and is told again.
    const bool spurred = gains(Keyword::Rush);
    if (spurred) TellBoth(Action::GiveCharge, number);  // The client marks it ready; RefreshReadiness may undo that.
    // Ready is taken from the card and from Rush, whatever the caller's set says about it.
    card.keywords = keywords.With(Keyword::Ready, spurred || card.Has(Keyword::Ready));
}

void Table::Chill(Card& card) {
    SetKeywords(card, card.keywords.Without(Keyword::Silenced));
    // Set directly, because SetKeywords would send Freeze instead of the Freezed event told below.
    card.keywords = card.keywords.With(Keyword::Frozen);
    card.thawing = false;
    TellBoth(Action::Freezed, Pairs({card.number}));
}

bool Table::IsReady(Seat seat, const Card& card) const {
    if (!board.IsTurnOf(seat)) return false;
    // Energy plays no part here: a hero stays ready even when its ability costs too much at the
    // moment.
    if (card.IsHero()) return board.heroAbilities && !board.sides[seat].abilityUsed;
    return CheckAttacker(card) == Error::NoError;
}

void Table::RefreshReadiness() {
    for (const Seat seat : {0, 1}) {
        const auto refresh = [&](Card& card) {
            const bool ready = IsReady(seat, card);
            // Runs over both sides, so the marks of the side that is not in turn go out as well.
            // Marks that are already right cause no event.
            if (ready == card.Has(Keyword::Ready)) return;
            card.keywords = card.keywords.With(Keyword::Ready, ready);
            TellBoth(Action::CanAttackOnThisTurn, Pairs({card.number}) + FieldText(ready));
        };
        std::ranges::for_each(board.sides[seat].desk, refresh);
        refresh(board.sides[seat].hero);
    }
}

void Table::Change(Seat seat, int& value, int to, Action own, Action opponents) {
    to = std::clamp(to, 0, energyLimit);
    if (to != value) TellSides(seat, own, opponents, Pairs({to}));
    value = to;
}

void Table::SetEnergy(Seat seat, int energy) {
    int& value = board.sides[seat].energy;
    // An equal value takes the second branch, where Change finds no difference and stays silent.
    if (energy < value) {
        Change(seat, value, energy, Action::DecreaseCommanderEnergy, Action::OpponentDecreaseEnergy);
    } else {
        Change(seat, value, energy, Action::IncreaseCommanderEnergy, Action::OpponentIncreaseEnegry);
    }
}

void Table::SetCapacity(Seat seat, int capacity) {
    Side& side = board.sides[seat];
    // The clients are told the next turn's energy, not the capacity. The old figure must be read
    // before the capacity changes; Change then compares the two and writes only to this local
    // copy.
    int next = side.NextEnergy();
    side.capacity = std::min(capacity, energyLimit);
    Change(seat, next, side.NextEnergy(), Action::SetNextTurnEnergy, Action::OpponentSetNextTurnEnergy);
}

void Table::SetLocked(Seat seat, int locked) {
    Change(seat, board.sides[seat].locked, locked, Action::SetAccumulatedEnergy, Action::OpponentSetAccumulatedEnergy);
}

void Table::SetOverload(Seat seat, int overload) {
    Change(seat, board.sides[seat].overload, overload, Action::SetOverLoad, Action::OpponentSetOverLoad);
}

const CardSpec& Table::TakeFromDeck(Seat seat) {
    auto& deck = board.sides[seat].deck;
    // The top card is the last in the vector, and the deck must not be empty. The deck holds
    // pointers, so this reference outlives the pop.
    const CardSpec& top = *deck.back();
    deck.pop_back();
    TellSides(seat, Action::DecreaseOwnDeckCount, Action::DecreaseOppDeckCount);
    return top;
}

void Table::AddToHand(Seat seat, const CardSpec& spec) {
    const Card& card = board.sides[seat].hand.emplace_back(NewCard(spec));
    TellSides(seat, Action::CreateCard, Action::OpponentCreateCard, CardRecord(card));
}

Card Table::Lift(int number) {
    const Place place = board.Locate(number).value();
    Side& side = board.sides[place.seat];
    // Any zone but the hand is read as the desk, so a hero's number must not come here. The card's
    // number stays in use; only Remove frees it.
    auto& row = place.zone == Zone::Hand ? side.hand : side.desk;
    const Card card = row.at(place.index);
    row.erase(row.begin() + place.index);
    return card;
}

Card& Table::PutOnDesk(Seat seat, Card card, int slot) {
    // Set without an event of its own; RefreshReadiness later tells only what differs from it.
    card.keywords = card.keywords.With(Keyword::Ready, IsReady(seat, card));
    auto& desk = board.sides[seat].desk;
    return *desk.insert(desk.begin() + slot, card);
}

void Table::PlaceFromHand(int number, int slot) {
    const Seat seat = board.Locate(number).value().seat;
    // With one creature on the desk, slot 3 becomes 1, the right end.
    slot = std::min(slot, static_cast<int>(board.sides[seat].desk.size()));
    Card card = Lift(number);
    card.keywords = card.spec->keywords;
    TellSides(seat, Action::PlaceCard, Action::OpponentPlacedCard, DeskReference(PutOnDesk(seat, card, slot), slot));
}

void Table::Summon(Seat seat, const CardSpec& spec) {
    Card card = NewCard(spec);
    card.keywords = spec.keywords;
    TellSides(seat, Action::SummonCard, Action::OpponentSummonCard,
              DeskRecord(PutOnDesk(seat, card, leftmost), leftmost));
}

void Table::SummonCopy(Seat seat, const Card& enemy) {
    // NewCard is called for its number alone. The model stands on the other side's desk, so
    // inserting here does not move it.
    const Card& copy = PutOnDesk(seat, Twin(enemy, NewCard(*enemy.spec).number), leftmost);
    TellSides(seat, Action::SummonCardFromOpponentCard, Action::OpponentSummonCardFromMyCard,
              DeskRecord(copy, leftmost));
}

void Table::ReturnToHand(int number) {
    const Seat seat = board.Locate(number).value().seat;
    // The client keeps the card as it is, so what happened to it on the desk is undone first.
    Card& card = *board.Find(number);
    // Refers to the specification and not into the row, so it still holds after Lift, when `card`
    // no longer does.
    const CardSpec& spec = *card.spec;
    SetKeywords(card, {});
    SetValues(card, spec.damage, spec.health);
    SetCost(card, spec.energy);

    Lift(number);
    // Built afresh under its old number, which the clients go on using for this card.
    board.sides[seat].hand.emplace_back(spec, number);
    TellBoth(Action::BackToHand, Pairs({number}));
}

void Table::Conquer(int number) {
    const Seat seat = Other(board.Locate(number).value().seat);
    auto& desk = board.sides[seat].desk;
    // Lift erases from the other side's desk, so the position in this one stays valid. Ready comes
    // along as it was, for RefreshReadiness to correct.
    const Card& card = *desk.insert(desk.begin() + leftmost, Twin(Lift(number), number));
    TellSides(seat, Action::ConquestCard, Action::OpponentConquestCard, DeskReference(card, leftmost));
}

void Table::Steal(int number) {
    const Seat seat = Other(board.Locate(number).value().seat);
    // The stolen card starts anew from its specification under a new number. The old number joins
    // the end of the queue first, so it comes back at once only if no other is free.
    const Card& card = board.sides[seat].hand.emplace_back(NewCard(*Remove(number).spec));
    TellSides(seat, Action::StealCard, Action::StealCardOppenent, Pairs({number}) + CardRecord(card));
}

void Table::Transform(Card& card, const CardSpec& into) {
    // Replaced in place: number and slot stay, while changed values and marks are lost.
    card = Card(into, card.number);
    card.keywords = into.keywords;
    TellBoth(Action::SetCard, Pairs({card.number}) + DeskRecord(card, board.Locate(card.number)->index));
}

void Table::Mimic(Card& card, const Card& model) {
    const bool ready = card.Has(Keyword::Ready);  // The one mark that the client does not copy.
    card = Twin(model, card.number);
    card.keywords = card.keywords.With(Keyword::Ready, ready);
    // Two numbers are enough, as the clients copy the values from their own model.
    TellBoth(Action::CopyCard, Pairs({card.number, model.number}));
}

Card Table::Remove(int number) {
    freeNumbers_.push_back(number);
    return Lift(number);
}

}  // namespace standin::duel
