#pragma once

#include "standin/server/Account.h"

namespace standin {

class World;

// The player's place in the periodic league's table of their step, the made-up rivals included, as the league page
// shows it. The profile tells the same number.
int PeriodicLeagueRank(World& world, const Account& account);

}  // namespace standin
