#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/wire/AccountEnums.h"
#include "protocol/wire/Asset.h"

namespace Lumo::Tarvelund::GameClient {

struct AssetExchange {
    Asset In{};
    Asset Out{};
    float Price = 0;
};
DESCRIBE_RECORD(AssetExchange, In, Out, Price);

// One day of the daily reward.
struct DailyReward {
    int NumOfDay = 0;
    GameClient::Asset Asset{};
    int Count = 0;
    bool IsReceived = false;
};
DESCRIBE_RECORD(DailyReward, NumOfDay, Asset, Count, IsReceived);

// Where the player stands in the run of daily rewards.
struct DailyRewardPackage {
    int TotalSecondsToNext = 0;
    int ConsecutiveDayCount = 0;
    std::vector<DailyReward> DailyRewardTable;
};
DESCRIBE_RECORD(DailyRewardPackage, TotalSecondsToNext, ConsecutiveDayCount, DailyRewardTable);

// The numbers by which the server tunes the game. A short payload leaves the later ones as they are here.
struct ConstantVariable {
    std::optional<std::vector<int>> AccessLevels;  // The level at which each feature opens.
    std::optional<std::vector<std::string>> Levels;
    std::optional<std::vector<std::string>> Xps;  // The experience at which each level starts.
    int InvitationStone = 0;
    int AdventureBoostSeconds = 0;
    std::optional<std::vector<AssetExchange>> Exchanges;
    int TapSellShowProbability = 0;  // In percent.
    std::optional<std::vector<DailyReward>> IntervalDailyRewards;
    int ShopVideoRewardBase = 0;
    int ShopVideoRewardStep = 0;
    int ShopVideoRewardMax = 0;
    int ShopVideoRewardTimeout = 0;
    std::vector<HeroStatus> AvailableHero = std::vector<HeroStatus>(9);
};
DESCRIBE_RECORD(ConstantVariable, AccessLevels, Levels, Xps, InvitationStone, AdventureBoostSeconds, Exchanges,
                TapSellShowProbability, IntervalDailyRewards, ShopVideoRewardBase, ShopVideoRewardStep,
                ShopVideoRewardMax, ShopVideoRewardTimeout, AvailableHero);

// The notice that a new version of the client is out.
struct Version {
    std::string NewVersion;
    bool ForceUpdate = false;
};
DESCRIBE_RECORD(Version, NewVersion, ForceUpdate);

}  // namespace Lumo::Tarvelund::GameClient
