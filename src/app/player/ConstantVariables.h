#pragma once

#include "app/Tarvelund.h"
#include "protocol/wire/AccountEnums.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund::GameClient {
struct ConstantVariable;
}

// The numbers that the server sends after each login. Until then every level is 0 and every feature closed.
namespace Lumo::Tarvelund::ConstantVariables {

void UpdateData(const ConstantVariable& record);

// Gives the level for a total `xp`, which becomes the experience inside that level; `range` is the level's span.
int ComputeLevel(float& xp, float& range);

// The level at which a feature opens, and whether it is open at a level.
int AccessLevel(AccessLevels feature);
bool AccessLevel(AccessLevels feature, int level);

// Index 0 is the first video of a series.
int GetStonesPerVideoOnShop(int index);
bool IsHeroAvailable(HeroType heroType);

int ShopVideoRewardBase();
int ShopVideoRewardStep();
int ShopVideoRewardMax();
int ShopVideoRewardTimeout();  // Minutes.
int AdvisorAward();
int AdventureBoostSeconds();
int FriendFightAcceptTime();
int FriendFightPrepareTime();
int StonesPerFriendlyTicket();
int TwiceStoneChance();  // Percent.

}  // namespace Lumo::Tarvelund::ConstantVariables
