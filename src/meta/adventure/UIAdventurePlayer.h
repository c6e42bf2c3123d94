#pragma once

#include "app/Base.h"
#include "protocol/payloads/AdventureRecords.h"

namespace Lumo::Tarvelund {

class UIAdventureList;
class UIPathNode;

// The player's token. The server times a trip and tells of one path at a time; the token glides along that path and
// asks for the next one at its end. Where the player is outlives the map.
class UIAdventurePlayer : public Base {
public:
    enum class AnimationType { Null, Beat, Appear };

    static inline std::optional<AdventurerLocation> location;
    static inline support::DateTime locationReceivedTime;
    static inline bool Teleported = false;  // The last trip was ended by a boost.

    Ref<UIAdventureList> adventureList;
    std::shared_ptr<Adventure> target;  // Where it stands, or where it is going.

    // In seconds; 0 or less once the player has arrived.
    static int RemainedTravelTime() {
        return location ? GetRemainedSecounds(locationReceivedTime, location->RemainingSeconds) : 0;
    }
    // The boosters that it takes to end the trip now.
    static int TotalGemsForUseBoost();

    // Either callback runs only while the token, and so its page, is still there.
    void GetAdventureLocation(Callback callback = {}, Callback onFailure = {});
    void UpdateData();
    void SetViewAtPlayer();
    std::string TargetName(bool shaped = true) const;
    void PlayAnimation(AnimationType type);

private:
    void OnFrame() override;
    void Place();

    Ref<UIPathNode> nextNode;
    float distanceToNext = 0;  // From 0 at that node to 1 at its parent.
    float deltaDistance = 0;   // Per second.
    bool isWaiting = true;
};

}  // namespace Lumo::Tarvelund
