#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "support/Describe.h"

namespace standin {

// How far a player has come on the adventure map, and their latest trip.
struct AdventureProgress {
    static constexpr std::string_view key = "adventure";

    std::vector<int> passedLevels;
    int domination = 0;  // The client offers the daily reward only once this is above 0.

    // The trip began on the road of this level, so many milliseconds from it towards its parent.
    int road = 1;
    std::int64_t offset = 0;
    int target = 1;
    std::int64_t departure = 0;  // Milliseconds since 1970. A booster puts it back.
};
DESCRIBE_RECORD(AdventureProgress, passedLevels, domination, road, offset, target, departure);

}  // namespace standin
