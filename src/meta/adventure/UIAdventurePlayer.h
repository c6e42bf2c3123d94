#pragma once

#include "app/Base.h"
#include "protocol/payloads/AdventureRecords.h"

namespace Lumo::Tarvelund {

// Where the player is on the adventure map.
class UIAdventurePlayer : public Base {
public:
    static inline std::optional<AdventurerLocation> location;
    static inline support::DateTime locationReceivedTime;

    // In seconds; 0 or less once the player has arrived.
    static int RemainedTravelTime() {
        return location ? GetRemainedSecounds(locationReceivedTime, location->RemainingSeconds) : 0;
    }
};

}  // namespace Lumo::Tarvelund
