#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/DateTime.h"
#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

enum class TicketLeagueState { NotActive, PreStart, Started, Finished };
DESCRIBE_ENUM(TicketLeagueState, NotActive, PreStart, Started, Finished);

struct TicketLeagueModel;

// One row of the ticket league's table.
struct TicketLeagueLeaderboardItemModel {
    static constexpr int NoRank = 2147483647;

    int Rank = 0;
    std::string Nickname;
    int WinCount = 0;
    int LoseCount = 0;
    int PurchasedTicketCount = 0;

    bool IsCurrentPlayer(std::string_view currentPlayerNickname) const { return Nickname == currentPlayerNickname; }
    int PlayedGamesCount() const;
    int Score(const TicketLeagueModel& league) const;
    int Chance(const TicketLeagueModel& league) const;
    bool RankIsValid(const TicketLeagueModel& league) const;
    bool RankIsTop3(const TicketLeagueModel& league) const { return RankIsValid(league) && Rank <= 3; }
    bool MinimumPlayConstraintReached(const TicketLeagueModel& league) const;
    bool MaximumPlayConstraintReached(const TicketLeagueModel& league) const;
    bool MaximumDailyPlayConstraintReached(const TicketLeagueModel& league, int dayNumber) const;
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
    using Item = TicketLeagueLeaderboardItemModel;

    static constexpr int InitTicketCount = 8;
    static constexpr int StartHour = 12;
    static constexpr int UnlockLeagueLevel = 6;
    static constexpr int LeagueTotalDays = 15;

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

    bool IsActive() const { return State != TicketLeagueState::NotActive; }
    bool IsPreStart() const { return State == TicketLeagueState::PreStart; }
    bool IsStarted() const { return State == TicketLeagueState::Started; }
    bool IsFinished() const { return State == TicketLeagueState::Finished; }

    // How many games are allowed from the start up to and including that day, which counts from 1.
    static std::optional<int> DailyGameConstraints(int dayNumber);
    std::optional<support::TimeSpan> DailyStartTimeConstraint() const;
    std::optional<support::TimeSpan> DailyEndTimeConstraint() const;
    // False, with an error in the log, for a window that crosses midnight.
    bool IsDuringDailyTimeConstraints(support::TimeSpan timeOfDay = support::DateTime::Now().TimeOfDay()) const;

    // The first band or row that fits counts. Without one these give null, -1, 1 and null.
    const TicketLeagueRewardModel* GetRewardByRank(int rank) const;
    int GetRewardImageIdByRank(int rank) const;
    int GetRankCoefficient(int rank) const;
    Item* GetPlayer(std::string_view nickName);
    bool PlayerExist(std::string_view nickName) { return GetPlayer(nickName) != nullptr; }
    // Those with enough games to be ranked.
    std::vector<Item> GetLeaderboardItemsEnteredLeaderBoard(std::span<const Item> items) const;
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
