/*
 * Turns the text of a ticket league reply into nested models, and writes rows, rewards and bands
 * back as text. Reading starts at GetTicketLeagueCache, and each reader cuts at its own separator
 * and hands the pieces one level further in. Fields are taken strictly in the order of the calls,
 * so the statements of a reader are the layout of the text and cannot be swapped. Writers use the
 * same field order as the readers, so a change to one side needs the same change on the other.
 */
#include "protocol/payloads/TicketLeagueCodecs.h"

#include <fmt/format.h>

#include "protocol/payloads/parsers/Fields.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

using support::Trim;

// Stands for an absent value, for an empty field would be dropped and shift those behind it.
constexpr std::string_view Null = "NULL";

// Rows, bands and rewards are entries of their own: one that cannot be read costs the others nothing. The assets of a
// reward and their counts go together, and so stay whole.
template <class Reader>
auto ReadRows(std::string_view text, Reader readRow, const char* what) {
    // An empty list becomes nullopt, so callers see one form of "no rows" and need not test for an
    // empty vector as well.
    return NonEmpty(ReadEntries(Trim(text), "$", readRow, what, DropEmpty));
}

}  // namespace

TicketLeagueCacheModel GetTicketLeagueCache(std::string_view text) {
    Fields parts(text, "@@", DropEmpty);
    TicketLeagueCacheModel cache;
    // Reading it also moves on to the duration behind it, so the call has to stay although its
    // result is dropped.
    parts.Next<double>();  // Of no use to us, but it must be a number.
    parts.Read(cache.ExpirationDuration);
    cache.Data = TicketLeagueMetaDtoExtention::CustomDeserializer(Trim(parts.Next()));
    return cache;
}

std::optional<TicketLeagueMetaModel> TicketLeagueMetaDtoExtention::CustomDeserializer(std::string_view text) {
    Fields parts(text, "$$$", DropEmpty);
    // Being at the end before anything was taken means that the text held no part at all.
    if (parts.AtEnd()) return std::nullopt;
    TicketLeagueMetaModel meta;
    meta.CurrentLeague = TicketLeagueDtoExtension::CustomDeserializer(parts.Next());
    // The compact reader returns a plain value, so this optional is filled even when both of its
    // lists are absent.
    meta.AggregatedFinishedLeagueRewards =
        TicketLeagueRewardDtoExtention::CustomRewardCompactDeserializer(parts.Next());
    return meta;
}

namespace TicketLeagueDtoExtension {

// Cutting at "$$" leaves a single "$" alone, so a whole table arrives as one field:
// "A#1#8#5#3$B#2#8#4#4" is cut into its two rows only later, by the reader of the leaderboard.
std::optional<TicketLeagueModel> CustomDeserializer(std::string_view text) {
    Fields fields(text, "$$", DropEmpty);
    if (fields.AtEnd()) return std::nullopt;
    TicketLeagueModel league;
    league.LeagueTitle = Trim(fields.Next());
    league.State = Parse(fields.Next());
    fields.Read(league.PreStartRemainingDuration, league.StartedRemainingDuration, league.FinishedElapsedDuration,
                league.WinScore, league.LoseScore, league.MaxAllowedGames, league.TopProfilesToShowLimit,
                league.MinimumGamePlayedConstraint);
    // The bounds of the daily window may be absent, so they go through a reader that knows "NULL"
    // instead of joining the plain numbers above.
    league.DailyStartTimeConstraintRaw = CustomDoubleDeserializer(fields.Next());
    league.DailyEndTimeConstraintRaw = CustomDoubleDeserializer(fields.Next());
    fields.Read(league.MaximumChance);
    league.LeaderboardItems = LeaderboardDtoExtention::CustomDeserializer(fields.Next());
    league.Rewards = TicketLeagueRewardDtoExtention::CustomRewardDeserializer(fields.Next());
    league.RankCoefficients = TicketLeagueRankCoefficientDtoExtention::CustomDeserializer(fields.Next());
    return league;
}

// Accepts a state by name in any case or by number: "Started", "started" and "2" all give Started.
// A text that is no number yields no value to compare, so it can match by name only. Something
// like "7" fits no member and throws.
TicketLeagueState Parse(std::string_view text) {
    for (const auto& [name, value] : DescribeEnum(TicketLeagueState{})) {
        if (support::EqualsIgnoreCase(Trim(text), name) || support::TryParse<int>(text) == value)
            return static_cast<TicketLeagueState>(value);
    }
    throw support::FormatError("Cannot Parse the enum: TicketLeagueState");
}

// "NULL" must be in capitals here, while SplitInternal takes it in any case. Any other text has to
// be a number.
std::optional<double> CustomDoubleDeserializer(std::string_view text) {
    if (support::IsBlank(text) || Trim(text) == Null) return std::nullopt;
    return ReadValue<double>(text);
}

// Nullopt is written as "NULL", which CustomDoubleDeserializer turns back into nullopt.
std::string CustomDoubleSerializer(std::optional<double> value) {
    return value ? support::FormatReal(*value) : std::string(Null);
}

}  // namespace TicketLeagueDtoExtension

namespace LeaderboardDtoExtention {

std::optional<TicketLeagueLeaderboard> CustomDeserializer(std::string_view text) {
    return ReadRows(text, SingleCustomDeserializer, "a row of the ticket league");
}

// The order in the text is not that of the struct: "A#3#8#5#2" is player A at rank 3 with 8
// tickets, 5 wins and 2 losses.
TicketLeagueLeaderboardItemModel SingleCustomDeserializer(std::string_view text) {
    TicketLeagueLeaderboardItemModel row;
    Fields(text, "#").Read(row.Nickname, row.Rank, row.PurchasedTicketCount, row.WinCount, row.LoseCount);
    row.Nickname = Trim(row.Nickname);
    return row;
}

// A table without rows gives an empty text, which comes back from CustomDeserializer as nullopt
// and not as an empty table.
std::string CustomSerializer(const TicketLeagueLeaderboard& rows) {
    std::vector<std::string> texts;
    std::ranges::transform(rows, std::back_inserter(texts), SingleCustomSerializer);
    return support::Join(texts, "$");
}

std::string SingleCustomSerializer(const TicketLeagueLeaderboardItemModel& row) {
    return fmt::format("{}#{}#{}#{}#{}", row.Nickname, row.Rank, row.PurchasedTicketCount, row.WinCount, row.LoseCount);
}

}  // namespace LeaderboardDtoExtention

namespace TicketLeagueRewardDtoExtention {

std::optional<std::vector<TicketLeagueRewardModel>> CustomRewardDeserializer(std::string_view text) {
    return ReadRows(text, SingleCustomRewardDeserializer, "a prize of the ticket league");
}

// For example, "1#3#12#5^7#10^20" is the prize of ranks 1 to 3 with image 12: asset 5 with count
// 10 and asset 7 with count 20.
TicketLeagueRewardModel SingleCustomRewardDeserializer(std::string_view text) {
    Fields fields(text, "#");
    TicketLeagueRewardModel reward;
    fields.Read(reward.HighRank, reward.LowRank, reward.ClientImageID);
    reward.Assets = SplitInternal(fields.Next());
    reward.Counts = SplitInternal(fields.Next());
    return reward;
}

TicketLeagueAggregatedFinishedLeagueRewardModel CustomRewardCompactDeserializer(std::string_view text) {
    Fields fields(text, "#");
    // Initialisers in braces are evaluated from left to right, so Assets surely takes the first
    // field and Counts the second. The arguments of an ordinary function call would not promise
    // that order.
    return {.Assets = SplitInternal(fields.Next()), .Counts = SplitInternal(fields.Next())};
}

// Nullopt stands for an absent list, be it blank or "NULL". Otherwise "5^7" gives 5 and 7.
std::optional<std::vector<int>> SplitInternal(std::string_view text) {
    const std::string list = Trim(text);
    if (list.empty() || support::EqualsIgnoreCase(list, Null)) return std::nullopt;
    return ReadList<int>(list, "^", DropEmpty);
}

std::string CustomRewardSerializer(const TicketLeagueRewardModel& reward) {
    return fmt::format("{}#{}#{}#{}#{}", reward.HighRank, reward.LowRank, reward.ClientImageID,
                       JoinInternal(reward.Assets), JoinInternal(reward.Counts));
}

std::string CustomRewardCompactSerializer(const TicketLeagueAggregatedFinishedLeagueRewardModel& rewards) {
    return JoinInternal(rewards.Assets) + '#' + JoinInternal(rewards.Counts);
}

// Absent and empty lists are both written as "NULL", so an empty list is read back as nullopt.
std::string JoinInternal(const std::optional<std::vector<int>>& numbers) {
    return numbers && !numbers->empty() ? fmt::format("{}", fmt::join(*numbers, "^")) : std::string(Null);
}

}  // namespace TicketLeagueRewardDtoExtention

namespace TicketLeagueRankCoefficientDtoExtention {

// Without any band the result is nullopt, and GetRankCoefficient then gives 1 for every rank.
std::optional<std::vector<TicketLeagueRankCoefficientModel>> CustomDeserializer(std::string_view text) {
    return ReadRows(text, SingleCustomDeserializer, "a band of the ticket league");
}

// For example, "4#10#3" gives ranks 4 to 10 the coefficient 3.
TicketLeagueRankCoefficientModel SingleCustomDeserializer(std::string_view text) {
    TicketLeagueRankCoefficientModel band;
    Fields(text, "#").Read(band.HighRank, band.LowRank, band.Coefficient);
    return band;
}

std::string SingleCustomSerializer(const TicketLeagueRankCoefficientModel& band) {
    return fmt::format("{}#{}#{}", band.HighRank, band.LowRank, band.Coefficient);
}

}  // namespace TicketLeagueRankCoefficientDtoExtention
}  // namespace Lumo::Tarvelund::GameClient
