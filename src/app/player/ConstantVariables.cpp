/*
 * Keeps the last record of constants from the server and answers questions about levels, features,
 * heroes and rewards from it. UpdateData replaces the record and derives the level bands and the
 * ticket price, which the other functions read. Before the first record the defaults hold, the
 * band table is empty and ComputeLevel gives 0.
 */
#include "app/player/ConstantVariables.h"

#include <algorithm>
#include <climits>

#include "engine/core/Loop.h"
#include "protocol/payloads/ConstantRecords.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund::ConstantVariables {
namespace {

// Total experience from min to max, both included. The default max leaves the highest level open
// at the top.
struct LevelDesc {
    int min = 0;
    int max = INT_MAX;
};

// What holds until the server has sent its own.
const ConstantVariable defaults{
    .ShopVideoRewardBase = 5, .ShopVideoRewardStep = 5, .ShopVideoRewardMax = 40, .ShopVideoRewardTimeout = 5};
ConstantVariable constants = defaults;
std::vector<LevelDesc> levelDesc;
int stonesPerFriendlyTicket = 0;
bool hasArrived = false;

// Each start closes the band before it: "0", "100", "250" give 0 to 99, 100 to 249, and 250
// upwards. Empty texts are skipped and take up no level.
std::vector<LevelDesc> ReadLevels(const std::vector<std::string>& startingXps) {
    std::vector<LevelDesc> levels;
    for (const std::string& text : startingXps) {
        if (text.empty()) continue;
        const int start = support::ParseInt(text);
        // The lower bound keeps the subtraction from overflowing when a start is INT_MIN.
        if (!levels.empty()) levels.back().max = std::max(start, INT_MIN + 1) - 1;
        levels.push_back({start});
    }
    return levels;
}

// Empty means that no level is known for the feature, which is not the same as a level of 0.
std::optional<int> MinimumLevel(AccessLevels feature) {
    const auto index = static_cast<size_t>(feature);
    if (!constants.AccessLevels || index >= constants.AccessLevels->size()) return std::nullopt;
    return (*constants.AccessLevels)[index];
}

}  // namespace

void UpdateData(const ConstantVariable& record) {
    constants = record;
    hasArrived = true;
    const auto exchanges = record.Exchanges.value_or(std::vector<AssetExchange>());
    const auto chips = std::ranges::find_if(exchanges, [](const AssetExchange& exchange) {
        return exchange.In == Asset::Stone_0 && exchange.Out == Asset::FriendlyChip_30;
    });
    // A record without this exchange leaves the earlier price standing.
    if (chips != exchanges.end()) stonesPerFriendlyTicket = support::RoundToInt(chips->Price);
    levelDesc = ReadLevels(record.Xps.value_or(std::vector<std::string>()));
}

// With bands from 0, 100 and 250, an xp of 120 gives level 2, leaves 20 in xp and sets range to
// 149. Without bands the level and range are 0 and xp stays as it was.
int ComputeLevel(float& xp, float& range) {
    const auto band =
        std::ranges::find_if(levelDesc, [&](LevelDesc level) { return static_cast<float>(level.max) >= xp; });
    range = 0;
    if (band == levelDesc.end()) return 0;
    xp -= static_cast<float>(band->min);
    // Taken in 64 bits, as INT_MAX less a negative start does not fit an int.
    range = static_cast<float>(std::int64_t{band->max} - band->min);
    return static_cast<int>(band - levelDesc.begin()) + 1;
}

int AccessLevel(AccessLevels feature) {
    return MinimumLevel(feature).value_or(0);
}

// An unknown feature is closed here at any level, although the overload above gives 0 for it;
// comparing with that 0 would open it.
bool AccessLevel(AccessLevels feature, int level) {
    const auto minimum = MinimumLevel(feature);
    return minimum && level >= *minimum;
}

// With the defaults, index 0 gives 5, index 3 gives 20, and index 7 and beyond give 40. The sum is
// made in 64 bits so that a large index cannot overflow before the cap.
int GetStonesPerVideoOnShop(int index) {
    const std::int64_t stones = ShopVideoRewardBase() + std::int64_t{index} * ShopVideoRewardStep();
    if (stones < ShopVideoRewardBase()) return ShopVideoRewardBase();
    return static_cast<int>(std::min<std::int64_t>(stones, ShopVideoRewardMax()));
}

bool IsHeroAvailable(HeroType heroType) {
    const auto index = static_cast<size_t>(heroType);
    if (index >= constants.AvailableHero.size()) return false;
    return constants.AvailableHero[index] == HeroStatus::Available ||
           constants.AvailableHero[index] == HeroStatus::Unlock;
}

int ShopVideoRewardBase() {
    return constants.ShopVideoRewardBase;
}

int ShopVideoRewardStep() {
    return constants.ShopVideoRewardStep;
}

int ShopVideoRewardMax() {
    return constants.ShopVideoRewardMax;
}

int ShopVideoRewardTimeout() {
    return constants.ShopVideoRewardTimeout;
}

int AdvisorAward() {
    return constants.InvitationStone;
}

int AdventureBoostSeconds() {
    return constants.AdventureBoostSeconds;
}

// A fixed time, but 0 until a record has arrived.
int FriendFightAcceptTime() {
    return hasArrived ? 20 : 0;
}

int FriendFightPrepareTime() {
    return hasArrived ? 120 : 0;
}

int StonesPerFriendlyTicket() {
    return stonesPerFriendlyTicket;
}

int TwiceStoneChance() {
    return constants.TapSellShowProbability;
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    constants = defaults;
    levelDesc.clear();
    stonesPerFriendlyTicket = 0;
    hasArrived = false;
});

}  // namespace

}  // namespace Lumo::Tarvelund::ConstantVariables
