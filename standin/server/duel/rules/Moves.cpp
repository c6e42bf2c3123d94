/*
 * Judges moves against a board and lists the legal ones, without changing the board. Check settles
 * turn and ownership, hands the move to the test for its kind and returns the first reason for a
 * refusal. A move without a target passes, so a caller asks LacksTarget next and then picks from
 * TargetsOf. LegalMoves puts its candidates through the same Check, so the list and the verdicts
 * agree.
 */
#include "standin/server/duel/rules/Moves.h"

#include <algorithm>

namespace standin::duel {

namespace {

// Only the card's first ability counts: a card that summons with its second is not held back by a
// full desk.
bool Does(const CardSpec& card, std::initializer_list<Verb> verbs) {
    return !card.abilities.empty() && std::ranges::count(verbs, card.abilities.front().verb) > 0;
}

// A creature in Ambush cannot be attacked. If its Vanguard counted, the enemy could be left with
// no legal target at all.
bool HasVisibleVanguard(const Side& side) {
    return std::ranges::any_of(
        side.desk, [](const Card& card) { return card.Has(Keyword::Vanguard) && !card.Has(Keyword::Ambush); });
}

Error CheckChoice(const Board& board, const Move& move) {
    // Target 0 passes even where a target is needed, which is for LacksTarget to find out. A card
    // that offers no choice has an empty list, so any other number is refused for it.
    const bool allowed = move.target == 0 || std::ranges::count(TargetsOf(board, move.card), move.target) > 0;
    return allowed ? Error::NoError : Error::InvalidCardOrCardsNumber;
}

Error CheckPlace(const Board& board, const Place& from, const Move& move) {
    const Side& side = board.sides[from.seat];
    if (from.zone != Zone::Hand) return Error::CardsShouldBeInHand;
    // The index counts within the row of its zone, so the zone has to be tested first.
    const Card& card = side.hand[from.index];
    if (!card.spec->IsCreature()) return Error::InvalidCardOrCardsNumber;
    if (card.energy > side.Available()) return Error::NotEnoughEnergy;
    if (side.DeskIsFull()) return Error::MaxCardOnTheGroundExceeded;
    // A slot beyond the last creature passes; PlaceFromHand cuts it to the end of the row.
    if (move.slot < 0 || move.slot >= deskSlots) return Error::InvalidPosition;
    return CheckChoice(board, move);
}

Error CheckCast(const Board& board, const Place& from, const Move& move) {
    const Side& side = board.sides[from.seat];
    const Card& card = *board.Find(move.card);
    if (from.zone == Zone::Desk) return Error::CardsShouldBeInHand;
    if (card.spec->IsCreature() || (card.IsHero() && !board.heroAbilities)) return Error::InvalidCardOrCardsNumber;
    if (card.IsHero() && side.abilityUsed) return Error::CanUseMagic1TimeInARound;
    if (card.energy > side.Available()) return Error::NotEnoughEnergy;
    if (side.DeskIsFull() && Does(*card.spec, {Verb::Summon, Verb::Conquer, Verb::Reflect})) {
        return Error::MaxCardOnTheGroundExceeded;
    }
    // Asked of the hero only, since a magic card cast from a full hand is itself one of the cards
    // in it.
    if (side.HandIsFull() && card.IsHero() && Does(*card.spec, {Verb::Conjure})) return Error::MaxCardInHand;
    return CheckChoice(board, move);
}

Error CheckAttack(const Board& board, const Place& from, const Move& move) {
    const auto to = board.Locate(move.target);
    if (!to) return Error::InvalidCardOrCardsNumber;
    if (from.zone != Zone::Desk || to->zone == Zone::Hand) return Error::CardsShouldBeOnTheGround;
    if (to->seat == from.seat) return Error::SelectedCardsShouldBelongToDifferentPlayers;
    if (const Error error = CheckAttacker(*board.Find(move.card)); error != Error::NoError) return error;

    const Card& target = *board.Find(move.target);
    if (target.Has(Keyword::Ambush)) return Error::TargetIsHidden;
    if (!target.Has(Keyword::Vanguard) && HasVisibleVanguard(board.sides[to->seat])) {
        return Error::FirstAttackToDefender;
    }
    return Error::NoError;
}

void AddPlays(const Board& board, const Card& card, std::vector<Move>& moves) {
    Move move{card.spec->IsCreature() ? Move::Kind::Place : Move::Kind::Cast, card.number};
    if (Check(board, board.turn, move) != Error::NoError) return;
    // Magic that needs a target and finds none adds no move, because the loop below then has
    // nothing to run over. The targets need no second check: CheckChoice would look them up in
    // this same list.
    if (!LacksTarget(board, move)) return moves.push_back(move);
    for (const int target : TargetsOf(board, card.number)) {
        move.target = target;
        moves.push_back(move);
    }
}

void AddAttacks(const Board& board, const Card& attacker, std::vector<Move>& moves) {
    const auto consider = [&](const Card& target) {
        const Move move{Move::Kind::Attack, attacker.number, target.number};
        if (Check(board, board.turn, move) == Error::NoError) moves.push_back(move);
    };
    const Side& enemy = board.sides[Other(board.turn)];
    std::ranges::for_each(enemy.desk, consider);
    consider(enemy.hero);
}

}  // namespace

Error Check(const Board& board, Seat seat, const Move& move) {
    if (!board.IsTurnOf(seat)) return Error::WrongTurn;
    if (move.kind == Move::Kind::EndTurn) return Error::NoError;

    const bool attacks = move.kind == Move::Kind::Attack;
    const auto from = board.Locate(move.card);
    if (!from) return Error::InvalidCardOrCardsNumber;
    if (from->seat != seat) return attacks ? Error::AttackerCardShouldBeFromOwnCards : Error::InvalidCardOrCardsNumber;
    if (attacks) return CheckAttack(board, *from, move);
    return move.kind == Move::Kind::Place ? CheckPlace(board, *from, move) : CheckCast(board, *from, move);
}

bool LacksTarget(const Board& board, const Move& move) {
    if (move.target != 0 || move.kind == Move::Kind::EndTurn) return false;
    if (move.kind == Move::Kind::Place) return !TargetsOf(board, move.card).empty();
    return board.Find(move.card)->spec->target != Target::None;
}

std::vector<int> TargetsOf(const Board& board, int number) {
    // The number must be on the board, as neither lookup here is tested. Check locates the card
    // before any choice is looked at.
    const CardSpec& played = *board.Find(number)->spec;
    const Seat player = board.Locate(number)->seat;

    std::vector<int> targets;
    for (const Seat seat : {Other(player), player}) {
        const bool own = seat == player;
        // Ally skips the enemy's side and EnemyCreature the player's own; other kinds of target go
        // through both sides.
        if (played.target == Target::None || played.target == (own ? Target::EnemyCreature : Target::Ally)) continue;
        for (const Card& card : board.sides[seat].desk) {
            const bool hidden = card.Has(Keyword::Ambush) && !own;
            // Ward holds against magic and hero abilities of either side, but not against the
            // choice that comes with placing a creature. Ambush hides a creature from the enemy
            // only.
            const bool warded = card.Has(Keyword::Ward) && !played.IsCreature();
            if (!hidden && !warded) targets.push_back(card.number);
        }
        if (played.target == Target::Any) targets.push_back(board.sides[seat].hero.number);
    }
    return targets;
}

std::vector<Move> LegalMoves(const Board& board) {
    if (board.phase != Phase::Playing) return {};
    const Side& side = board.sides[board.turn];
    std::vector<Move> moves;
    for (const Card& card : side.hand) AddPlays(board, card, moves);
    AddPlays(board, side.hero, moves);
    for (const Card& card : side.desk) AddAttacks(board, card, moves);
    moves.push_back({Move::Kind::EndTurn});
    return moves;
}

Error CheckAttacker(const Card& creature) {
    // The order decides which reason is given: a frozen creature with damage 0 gets CantAttack.
    // Table::IsReady relies on this function too, so a new test here also changes the Ready marks.
    if (creature.Has(Keyword::Passive) || creature.damage == 0) return Error::CantAttack;
    if (creature.Has(Keyword::Frozen)) return Error::AttackerIsFreezed;
    if (creature.justArrived && !creature.Has(Keyword::Rush)) return Error::CanAttackAfterRoundPlaced;
    // After one attack a Dual creature may go again, as 1 < 2, while any other is done for the
    // turn.
    if (creature.Has(Keyword::Dual)) return creature.attacks < 2 ? Error::NoError : Error::CanAttack2TimesInAround;
    return creature.attacks < 1 ? Error::NoError : Error::CanAttack1TimeInARound;
}

}  // namespace standin::duel
