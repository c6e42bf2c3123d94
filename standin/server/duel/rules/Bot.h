#pragma once

#include <vector>

#include "standin/server/duel/rules/Duel.h"

// The computer player. It tries each legal move on a copy of the duel and weighs the boards that come of them.
namespace standin::duel {

inline constexpr int fullSkill = 100;

// The next move for the side whose turn it is; EndTurn when nothing improves its lot. `skill` is the percentage of
// choices in which it takes the best move. Otherwise it takes any that does it no harm, ending the turn included.
Move BotMove(const Duel& duel, support::Random& random, int skill = fullSkill);

// The cards of its opening hand that it would swap.
std::vector<int> BotSwap(const Side& side);

}  // namespace standin::duel
