/*
 * Runs a duel from the deal to its end. The constructor deals, Swap may then exchange opening
 * cards, Begin starts the first turn, and Play carries out one move at a time for the side whose
 * turn it is. Effects only leave marks: low health, the doomed flag and the numbers in irritated_.
 * Settle then works through these marks until nothing is left to do and decides whether the duel
 * is over, so a move must end with it.
 */
#include "standin/server/duel/rules/Duel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace standin::duel {

namespace {

constexpr int firstPlayersHand = 3;
constexpr int secondPlayersHand = 4;
constexpr std::string_view secondPlayersGift = "E007";  // Makes up for moving later.

}  // namespace

// Loops go over this copy because the abilities they set off can change the row itself.
std::vector<int> Numbers(const std::vector<Card>& row) {
    std::vector<int> numbers(row.size());
    std::ranges::transform(row, numbers.begin(), &Card::number);
    return numbers;
}

Duel::Duel(const CardSet& cards, const DuelSetup& setup, std::uint64_t seed) : cards_(&cards), random_(seed) {
    // The turn has to be settled before the deal, since Deal gives three cards to the side that
    // begins and four to the other.
    table_.board.turn = setup.first.value_or(random_.Next(2));
    table_.board.heroAbilities = setup.heroAbilities;
    for (const Seat seat : {0, 1}) SideOf(seat).hero = table_.NewCard(cards.Hero(setup.sides[seat].hero));
    for (const Seat seat : {0, 1}) Deal(seat, setup.sides[seat], setup.shuffle);
    // The gift belongs to a dealt opening hand. If the setup names the second player's hand, even
    // an empty one, no gift is added.
    giftIsDue_ = !setup.sides[Other(State().turn)].hand;
}

void Duel::Deal(Seat seat, const SideSetup& setup, bool shuffle) {
    if (std::ssize(setup.desk) > deskSlots || (setup.hand && std::ssize(*setup.hand) > handLimit)) {
        throw std::invalid_argument("The setup has more cards than fit a row");
    }
    Side& side = SideOf(seat);
    side.hero.health = side.hero.maxHealth = std::clamp(setup.health, 1, largestValue);
    side.hero.armor = std::clamp(setup.armor, 0, largestValue);
    // BeginTurn adds one before the first turn, so a setup with energy 1 is stored as 0 here and
    // the player starts with 1.
    side.capacity = std::clamp(setup.energy, 1, energyLimit) - 1;
    side.draws = setup.draws;

    for (const auto& code : setup.deck.empty() ? cards_->Hero(setup.hero).starterDeck : setup.deck) {
        // Cards are drawn from the back. Inserting at the front puts the first code of the list
        // last, so an unshuffled deck is drawn in the order in which it was written.
        side.deck.insert(side.deck.begin(), &cards_->Card(code));
    }
    if (shuffle) random_.Shuffle(side.deck);

    if (setup.hand) {
        for (const auto& code : *setup.hand) side.hand.push_back(table_.NewCard(cards_->Card(code)));
    } else {
        const int count = seat == State().turn ? firstPlayersHand : secondPlayersHand;
        for (; std::ssize(side.hand) < count && !side.deck.empty(); side.deck.pop_back()) {
            side.hand.push_back(table_.NewCard(*side.deck.back()));
        }
    }
    for (const auto& code : setup.desk) {
        Card& card = side.desk.emplace_back(table_.NewCard(cards_->Card(code)));
        // Keywords apply on the desk only, so cards that start there get them now, while those in
        // the hand start with none.
        card.keywords = card.spec->keywords;
    }
}

void Duel::Swap(Seat seat, const std::vector<int>& numbers) {
    Side& side = SideOf(seat);
    std::vector<const CardSpec*> returned;
    // The list is taken before the first exchange, so replacements are not looked at again.
    // Numbers that are not in this hand have no effect.
    for (const int number : Numbers(side.hand)) {
        if (std::ranges::count(numbers, number) == 0 || side.deck.empty()) continue;
        returned.push_back(table_.Remove(number).spec);
        side.hand.push_back(table_.NewCard(*side.deck.back()));
        side.deck.pop_back();
    }
    // The returned cards go back only after all replacements are drawn, so nobody gets back a card
    // just given away.
    for (const CardSpec* card : returned) {
        // The added 1 allows a place behind the last card too, which makes the returned card the
        // next to be drawn.
        side.deck.insert(side.deck.begin() + random_.Next(static_cast<int>(side.deck.size()) + 1), card);
    }
}

void Duel::Begin() {
    table_.board.phase = Phase::Playing;
    BeginTurn(State().turn);
    // The first draw can already hurt a hero if the deck is empty, so the state is settled here
    // too.
    Settle();
}

void Duel::Play(const Move& move) {
    // Checked before anything changes, so a refused move leaves the duel as it was.
    if (Check(State(), State().turn, move) != Error::NoError || LacksTarget(State(), move)) {
        throw std::invalid_argument("The move is not legal");
    }
    if (move.kind == Move::Kind::EndTurn) {
        EndTurn();
    } else if (move.kind == Move::Kind::Attack) {
        Attack(move);
    } else if (State().Find(move.card)->IsHero()) {
        UseHeroAbility(move);
    } else {
        PlayCard(move);
    }
    Settle();
}

void Duel::End(std::optional<Seat> winner) {
    table_.board.phase = Phase::Over;
    table_.board.winner = winner;
    table_.RefreshReadiness();
}

void Duel::BeginTurn(Seat seat) {
    Board& board = table_.board;
    board.turn = seat;
    board.round += 1;
    for (const Seat viewer : {0, 1}) {
        const std::string whose = viewer == seat ? "0" : "1";
        // The opening turn is announced in a single message that holds the side, the time and the
        // round.
        if (board.round == 1) {
            table_.Tell(viewer, Action::TurnTimeRound, Fields("$", whose, turnSeconds, board.round));
            continue;
        }
        // The turn comes last: a client that got it with no time left would hand it straight back.
        table_.Tell(viewer, Action::Round, FieldText(board.round));
        table_.Tell(viewer, Action::BeginTurn, FieldText(turnSeconds));
        table_.Tell(viewer, Action::Turn, whose);
    }

    Side& side = SideOf(seat);
    side.cardsPlayed = 0;
    side.abilityUsed = false;
    // Only the side that begins its turn is refreshed. Creatures already frozen are marked for
    // thawing, and EndTurn frees them once they have missed this turn.
    for (Card& card : side.desk) {
        card.attacks = 0;
        card.justArrived = false;
        card.thawing = card.Has(Keyword::Frozen);
    }
    // The order matters, as each step reads what the one before it set. With capacity 3 and
    // overload 2, capacity and energy become 4 and 2 of that is locked, which leaves 2 to spend.
    // The overload is cleared only after it has been copied.
    table_.SetCapacity(seat, side.capacity + 1);
    table_.SetEnergy(seat, side.capacity);
    table_.SetLocked(seat, std::min(side.overload, side.capacity));
    table_.SetOverload(seat, 0);
    table_.RefreshReadiness();
    // Round 2 is the second player's first turn. The gift comes before the draw, so it takes its
    // place in the hand first; with a full hand it is left out.
    if (board.round == 2 && giftIsDue_ && !side.HandIsFull()) table_.AddToHand(seat, cards_->Card(secondPlayersGift));
    if (side.draws) Draw(seat);
}

void Duel::EndTurn() {
    const Seat seat = State().turn;
    // These abilities run before the thaw, so a creature that one of them freezes again has lost
    // its thawing mark and stays frozen.
    for (const int number : Numbers(SideOf(seat).desk)) FireOnDesk(Trigger::TurnEnd, number);
    for (Card& card : SideOf(seat).desk) {
        if (std::exchange(card.thawing, false)) table_.SetKeywords(card, card.keywords.Without(Keyword::Frozen));
    }
    // Abilities at the end of the turn can kill a hero. Settling first keeps a new turn from
    // starting in a duel that is already over.
    Settle();
    if (State().phase == Phase::Playing) BeginTurn(Other(seat));
}

void Duel::PlayCard(const Move& move) {
    // A copy, because the card leaves the hand below and a pointer into that row would no longer
    // be good.
    const Card card = *State().Find(move.card);
    const Source source{State().turn, card.number, card.spec, move.target};
    Side& side = SideOf(source.seat);

    // The price is the card's current one, which effects may have changed, while the overload is
    // always the printed one.
    table_.SetEnergy(source.seat, side.energy - card.energy);
    table_.SetOverload(source.seat, side.overload + card.spec->overload);
    // The card leaves the hand before its abilities work. A creature can thus reach itself on the
    // desk, and magic played from a full hand of eight frees a place for a card it draws.
    if (move.kind == Move::Kind::Place) {
        table_.PlaceFromHand(card.number, move.slot);
    } else {
        AnnounceMagic(source);
        table_.Remove(card.number);
    }
    Fire(Trigger::Play, source);
    // The count is raised after the comparison: the first card of a turn sees 0 and sets off no
    // combo, the second sees 1 and does.
    if (side.cardsPlayed++ > 0) Fire(Trigger::Combo, source);
}

void Duel::AnnounceMagic(const Source& source) {
    const std::string number = Pairs({source.number});
    if (std::ranges::count(source.spec->abilities, Verb::Ascend, &Ability::verb) > 0) {
        return table_.TellSides(source.seat, Action::ReplaceHero, Action::OpponentReplaceHero, number);
    }
    // The card can glow only while the client still has it, and choosing a target has already used it up there.
    if (source.chosen == 0) {
        table_.Tell(source.seat, Action::Ability, Pairs({source.number, 0, static_cast<int>(Visual::Pose)}));
    }
    table_.TellSides(source.seat, Action::UseMagic, Action::OpponentUseMagic, number);
}

void Duel::UseHeroAbility(const Move& move) {
    const Seat seat = State().turn;
    Side& side = SideOf(seat);
    side.abilityUsed = true;
    table_.SetEnergy(seat, side.energy - side.hero.energy);
    table_.TellSides(seat, Action::UseAbility, Action::OpponentUseAbility);

    const Source source{seat, side.hero.number, side.hero.spec, move.target};
    Fire(Trigger::Play, source);
    // A hero that has taken a new form uses the same ability a second time, at the same chosen
    // target and for a single payment.
    if (side.form) Fire(Trigger::Play, source);
}

void Duel::Attack(const Move& move) {
    Card& attacker = *table_.board.Find(move.card);
    Card& target = *table_.board.Find(move.target);
    attacker.attacks += 1;
    table_.SetKeywords(attacker, attacker.keywords.Without(Keyword::Ambush));
    table_.TellBoth(Action::AttackCard, Pairs({move.card, move.target}));
    // Both blows always fall. A target brought to 0 health still strikes back, because the dead
    // stay on the desk until Settle.
    Strike(attacker, target);
    Strike(target, attacker);
}

void Duel::Strike(const Card& striker, Card& victim) {
    // Poison and Frost need a wound: a blow stopped by a shield or wholly by armor passes on
    // neither. Heroes are immune to both.
    if (!Hurt(victim, striker.damage) || victim.IsHero()) return;
    if (striker.Has(Keyword::Poison)) victim.doomed = true;
    if (striker.Has(Keyword::Frost) && victim.IsAlive()) table_.Chill(victim);
}

// Whether the victim lost health.
bool Duel::Hurt(Card& victim, int amount) {
    if (amount <= 0) return false;
    // A shield takes one blow of whatever size and is then gone, before armor or health is
    // touched.
    if (victim.Has(Keyword::Shield)) {
        table_.SetKeywords(victim, victim.keywords.Without(Keyword::Shield));
        return false;
    }
    // A blow of 5 against armor 3 removes the armor and 2 health. A blow of 3 removes only the
    // armor, and the result is then false.
    const int absorbed = std::min(amount, victim.armor);
    table_.SetArmor(victim, victim.armor - absorbed);
    table_.SetHealth(victim, victim.health - (amount - absorbed));
    // Noted even if armor took it all. A creature hit twice is listed twice and reacts twice if it
    // lives; the reactions wait for Settle.
    if (!victim.IsHero()) irritated_.push_back(victim.number);
    return amount > absorbed;
}

// Each of the three notices stops the player's board until it is read, so each is given once.
void Duel::Draw(Seat seat) {
    Side& side = SideOf(seat);
    if (side.deck.empty()) {
        if (++side.fatigue == 1) table_.Tell(seat, Action::NoCardRemains);
        // Each draw from an empty deck hurts one point more than the last: 1, 2, 3, so three of
        // them cost 6.
        Hurt(side.hero, side.fatigue);
        return;
    }
    // The card leaves the deck even when the hand is full, and is then lost.
    const CardSpec& card = table_.TakeFromDeck(seat);
    if (!side.HandIsFull()) {
        table_.AddToHand(seat, card);
    } else if (!std::exchange(side.warnedOfFullHand, true)) {
        table_.Tell(seat, Action::CardsLimitInHand);
    }
    if (side.deck.empty()) table_.Tell(seat, Action::CommanderWillBeHittedNextTurn);
}

// Lets everything that a move set off run its course, and sees whether the duel is decided.
void Duel::Settle() {
    do {
        // The list is emptied before the loop, so creatures hurt by these reactions gather for the
        // next pass. Those about to die do not react, as FireOnDesk skips them.
        for (const int number : std::exchange(irritated_, {})) FireOnDesk(Trigger::Irritate, number);
    } while (BuryTheDead() || !irritated_.empty());

    // The heroes are looked at only after everything has run its course, so both can fall to the
    // same move, and then there is no winner.
    const bool firstStands = SideOf(0).hero.IsAlive();
    const bool secondStands = SideOf(1).hero.IsAlive();
    if (firstStands && secondStands) return table_.RefreshReadiness();
    End(firstStands == secondStands ? std::nullopt : std::optional<Seat>(firstStands ? 0 : 1));
}

// Whether there were any. All leave the desks before the first of their Death abilities works.
bool Duel::BuryTheDead() {
    std::vector<std::pair<Seat, Card>> dead;
    // The side whose turn it is comes first, each desk from the left, and Death abilities work in
    // that same order.
    for (const Seat seat : {State().turn, Other(State().turn)}) {
        for (const int number : Numbers(SideOf(seat).desk)) {
            if (State().Find(number)->IsAlive()) continue;
            table_.TellBoth(Action::Destroy, Pairs({number}));
            // The removed card is kept by value, since its ability still needs the number and the
            // printed card after it has left. Clearing the desks first also frees slots for
            // creatures that these abilities summon.
            dead.emplace_back(seat, table_.Remove(number));
        }
    }
    for (const auto& [seat, card] : dead) {
        if (!card.abilitiesLost) Fire(Trigger::Death, {seat, card.number, card.spec});
    }
    return !dead.empty();
}

}  // namespace standin::duel
