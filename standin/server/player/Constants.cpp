/*
 * Answers one request with a single "#"-separated record of figures that the client has to share
 * with the server. Apart from the reward calendar, which DailyRewards supplies, they come from the
 * constants header, the level formula and the small tables built here. The values are told by
 * position, so their order is part of the protocol.
 */
#include "standin/server/player/Constants.h"

#include <numeric>

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/features/DailyRewards.h"
#include "standin/server/player/Profile.h"

namespace standin {
namespace {

// An access level without a case here is open from level 1, so a new one that should open later
// needs its own.
int OpeningLevel(const support::EnumMember& feature) {
    using enum wire::AccessLevels;
    switch (static_cast<wire::AccessLevels>(feature.value)) {
        case Friendly:
        case League: return 2;
        case Clane:
        case Tournament:
        case TicketLeague: return 3;
        default: return 1;
    }
}

// Tells the client the game's constants.
class Constants : public Feature {
public:
    explicit Constants(World& owner) : Feature(owner) { Handle(ProcessCode::GetConstantVariables, &Constants::Tell); }

private:
    void Tell(Request& request) {
        using namespace constants;
        std::vector<int> levels(topLevel);
        // Yields 1 to 40, sent once as it is and once through XpOfLevel, where 1, 2, 3 become 0,
        // 100, 250.
        std::iota(levels.begin(), levels.end(), 1);
        std::vector heroes(static_cast<std::size_t>(HeroType::Count), wire::HeroStatus::Available);
        // Entry 0 stands for no playable hero.
        heroes.front() = wire::HeroStatus::UnAvailable;

        request.Answer(Fields("#", List("$", DescribeEnum(wire::AccessLevels{}), OpeningLevel), List("$", levels),
                              List("$", levels, XpOfLevel), invitationStones, adventureBoostSeconds,
                              Fields("^", Asset::Stone_0, Asset::FriendlyChip_30, stonesPerFriendlyChip),
                              doubleRewardChance, world.Get<DailyRewards>().Calendar(0), videoRewardBase,
                              videoRewardStep, videoRewardMax, videoPauseMinutes, List("@", heroes)));
    }
};

}  // namespace

STANDIN_FEATURE(Constants);

}  // namespace standin
