#pragma once

#include <string_view>

#include "protocol/payloads/TicketLeagueRecords.h"

// The texts of the ticket league's replies, grouped by the model they fill. From the outside in, the separators are
// "@@", "$$$", "$$", "$" between rows, "#" between their fields and "^" between numbers. Fields are trimmed.
// Readers throw support::FormatError; a text without any part or row gives nothing.
namespace Lumo::Tarvelund::GameClient {

using TicketLeagueLeaderboard = std::vector<TicketLeagueLeaderboardItemModel>;

TicketLeagueCacheModel GetTicketLeagueCache(std::string_view text);

namespace TicketLeagueMetaDtoExtention {
std::optional<TicketLeagueMetaModel> CustomDeserializer(std::string_view text);
}

namespace TicketLeagueDtoExtension {
std::optional<TicketLeagueModel> CustomDeserializer(std::string_view text);
TicketLeagueState Parse(std::string_view text);
std::optional<double> CustomDoubleDeserializer(std::string_view text);
std::string CustomDoubleSerializer(std::optional<double> value);
}  // namespace TicketLeagueDtoExtension

namespace LeaderboardDtoExtention {
std::optional<TicketLeagueLeaderboard> CustomDeserializer(std::string_view text);
TicketLeagueLeaderboardItemModel SingleCustomDeserializer(std::string_view text);
std::string CustomSerializer(const TicketLeagueLeaderboard& rows);
std::string SingleCustomSerializer(const TicketLeagueLeaderboardItemModel& row);
}  // namespace LeaderboardDtoExtention

namespace TicketLeagueRewardDtoExtention {
std::optional<std::vector<TicketLeagueRewardModel>> CustomRewardDeserializer(std::string_view text);
TicketLeagueRewardModel SingleCustomRewardDeserializer(std::string_view text);
TicketLeagueAggregatedFinishedLeagueRewardModel CustomRewardCompactDeserializer(std::string_view text);
std::optional<std::vector<int>> SplitInternal(std::string_view text);
std::string CustomRewardSerializer(const TicketLeagueRewardModel& reward);
std::string CustomRewardCompactSerializer(const TicketLeagueAggregatedFinishedLeagueRewardModel& rewards);
std::string JoinInternal(const std::optional<std::vector<int>>& numbers);
}  // namespace TicketLeagueRewardDtoExtention

namespace TicketLeagueRankCoefficientDtoExtention {
std::optional<std::vector<TicketLeagueRankCoefficientModel>> CustomDeserializer(std::string_view text);
TicketLeagueRankCoefficientModel SingleCustomDeserializer(std::string_view text);
std::string SingleCustomSerializer(const TicketLeagueRankCoefficientModel& band);
}  // namespace TicketLeagueRankCoefficientDtoExtention

}  // namespace Lumo::Tarvelund::GameClient
