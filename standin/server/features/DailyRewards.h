#pragma once

#include <string>
#include <vector>

#include "standin/server/Feature.h"
#include "standin/server/player/Inventory.h"

namespace standin {

// One reward for each day (UTC) on which the player asks. A missed day, or the calendar's end, starts it again.
class DailyRewards : public Feature {
public:
    explicit DailyRewards(World& owner);

    // The calendar as a payload field, with that many days marked as received.
    std::string Calendar(int received) const;

private:
    void Claim(Request& request);

    std::vector<Goods> days_;
};

}  // namespace standin
