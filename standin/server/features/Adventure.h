#pragma once

#include <string_view>

#include "support/Describe.h"

namespace standin {

// How far a player has come on the adventure map. The client offers the daily reward only once domination is above 0.
struct AdventureProgress {
    static constexpr std::string_view key = "adventure";

    int passed = 0;
    int domination = 0;
};
DESCRIBE_RECORD(AdventureProgress, passed, domination);

}  // namespace standin
