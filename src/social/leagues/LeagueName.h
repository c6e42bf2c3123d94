#pragma once

#include <algorithm>

#include "app/content/GameStringTable.h"

namespace Lumo::Tarvelund {

// These name a step of the ladder, such as "Wolf 2", for use inside another text. Unlike Player::GetLeagueString they
// are not shaped, for a text is shaped only once, when it is whole.

inline std::string LeagueName(int league, int subLeague) {
    constexpr int beforeFirstName = 100030;
    return GameStringTable::Get(beforeFirstName + std::clamp(league, 1, 6), false) + " " + std::to_string(subLeague);
}

// An index beyond the ladder names its nearer end.
inline std::string LeagueName(int index) {
    index = std::clamp(index, 0, 17);
    return LeagueName(index / 3 + 1, index % 3 + 1);
}

}  // namespace Lumo::Tarvelund
