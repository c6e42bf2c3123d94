#pragma once

#include <vector>

#include "standin/server/Protocol.h"
#include "standin/server/duel/rules/Board.h"

// What a player may do, and why not.
namespace standin::duel {

struct Move {
    enum class Kind {
        Place,  // A creature from the hand.
        Cast,   // A magic card, or the hero's ability when `card` is the hero's number.
        Attack,
        EndTurn
    };

    Kind kind = Kind::EndTurn;
    int card = 0;
    int target = 0;  // 0: none.
    int slot = 0;    // For Place: how many of the own creatures will stand to its left.

    bool operator==(const Move&) const = default;
};

// Why the move is refused, or NoError. A move that only lacks its target passes: see LacksTarget.
Error Check(const Board& board, Seat seat, const Move& move);

// Whether a move that passed the check must be made again with one of TargetsOf. Magic always needs its target;
// a creature does without when there is nothing to choose.
bool LacksTarget(const Board& board, const Move& move);

// What may be chosen for a card in a hand, or for a hero's ability.
std::vector<int> TargetsOf(const Board& board, int number);

// Every whole move of the side whose turn it is, EndTurn last. Creatures are listed for slot 0 only.
std::vector<Move> LegalMoves(const Board& board);

// Why the creature cannot attack in its owner's turn, whatever the target, or NoError.
Error CheckAttacker(const Card& creature);

}  // namespace standin::duel
