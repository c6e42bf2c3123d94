#pragma once

#include "support/Describe.h"

namespace Lumo::Tarvelund {

// A side of the duel. As whose turn it is, None means that the player has just ended it.
enum class CompetSide { Own, Opp, None };
DESCRIBE_ENUM(CompetSide, Own, Opp, None);

}  // namespace Lumo::Tarvelund
