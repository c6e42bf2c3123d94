#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

enum class TicketLeagueState { NotActive, PreStart, Started, Finished };
DESCRIBE_ENUM(TicketLeagueState, NotActive, PreStart, Started, Finished);

// One row of the ticket league's table.
struct TicketLeagueLeaderboardItemModel {
    int Rank = 0;  // The largest int marks a row without a rank.
    std::string Nickname;
    int WinCount = 0;
    int LoseCount = 0;
    int PurchasedTicketCount = 0;
};
DESCRIBE_RECORD(TicketLeagueLeaderboardItemModel, Rank, Nickname, WinCount, LoseCount, PurchasedTicketCount);

// The prize of the ranks from HighRank (the better one) to LowRank. Counts run parallel to Assets.
struct TicketLeagueRewardModel {
    int HighRank = 0;
    int LowRank = 0;
    int ClientImageID = 0;
    std::optional<std::vector<int>> Assets;
    std::optional<std::vector<int>> Counts;
};
DESCRIBE_RECORD(TicketLeagueRewardModel, HighRank, LowRank, ClientImageID, Assets, Counts);

// What the tickets of a band of ranks are multiplied by to give a player's chance.
struct TicketLeagueRankCoefficientModel {
    int HighRank = 0;
    int LowRank = 0;
    int Coefficient = 0;
};
DESCRIBE_RECORD(TicketLeagueRankCoefficientModel, HighRank, LowRank, Coefficient);

// The prizes of finished leagues that have not been claimed, summed.
struct TicketLeagueAggregatedFinishedLeagueRewardModel {
    std::optional<std::vector<int>> Assets;
    std::optional<std::vector<int>> Counts;
};
DESCRIBE_RECORD(TicketLeagueAggregatedFinishedLeagueRewardModel, Assets, Counts);

// One season. Durations are seconds as of the reply; the daily window is in seconds after local midnight.
struct TicketLeagueModel {
    std::string LeagueTitle;
    TicketLeagueState State = TicketLeagueState::NotActive;
    double PreStartRemainingDuration = 0;
    double StartedRemainingDuration = 0;
    double FinishedElapsedDuration = 0;
    std::optional<double> DailyStartTimeConstraintRaw;
    std::optional<double> DailyEndTimeConstraintRaw;
    int WinScore = 0;
    int LoseScore = 0;
    int MaxAllowedGames = 0;
    int TopProfilesToShowLimit = 0;
    int MinimumGamePlayedConstraint = 0;
    int MaximumChance = 0;
    std::optional<std::vector<TicketLeagueLeaderboardItemModel>> LeaderboardItems{std::in_place};
    std::optional<std::vector<TicketLeagueRewardModel>> Rewards{std::in_place};
    std::optional<std::vector<TicketLeagueRankCoefficientModel>> RankCoefficients{std::in_place};
};
DESCRIBE_RECORD(TicketLeagueModel, LeagueTitle, State, PreStartRemainingDuration, StartedRemainingDuration,
                FinishedElapsedDuration, DailyStartTimeConstraintRaw, DailyEndTimeConstraintRaw, WinScore, LoseScore,
                MaxAllowedGames, TopProfilesToShowLimit, MinimumGamePlayedConstraint, MaximumChance, LeaderboardItems,
                Rewards, RankCoefficients);

struct TicketLeagueMetaModel {
    std::optional<TicketLeagueModel> CurrentLeague{std::in_place};
    std::optional<TicketLeagueAggregatedFinishedLeagueRewardModel> AggregatedFinishedLeagueRewards{std::in_place};
};
DESCRIBE_RECORD(TicketLeagueMetaModel, CurrentLeague, AggregatedFinishedLeagueRewards);

// A snapshot of the ticket league, and for how many seconds it may be used.
struct TicketLeagueCacheModel {
    float ExpirationDuration = 0;
    std::optional<TicketLeagueMetaModel> Data;
};
DESCRIBE_RECORD(TicketLeagueCacheModel, ExpirationDuration, Data);

}  // namespace Lumo::Tarvelund::GameClient
