/*
 * Turns the snapshot into its stored text and back. The general JSON mapping works with the
 * records' field names, while the stored text has names of its own, so both directions pass
 * through Renamed with the same table: Write maps first and renames after, Read renames first and
 * maps after.
 */
#include "social/ticket/TicketLeagueJson.h"

#include "support/JsonMapping.h"

namespace Lumo::Tarvelund::TicketLeagueJson {
namespace {

using support::Json;

// The pair has no direction; the caller of Renamed chooses it by passing the two members in one
// order or the other.
struct Name {
    std::string_view field;
    std::string_view stored;
};

// Of all the records, in the order in which they are stored.
constexpr Name names[]{
    {"ExpirationDuration", "expirationDuration"},
    {"Data", "data"},

    {"CurrentLeague", "currentLeague"},
    {"AggregatedFinishedLeagueRewards", "aggregatedFinishedRewards"},

    {"LeagueTitle", "title"},
    {"State", "ticketLeagueState"},
    {"PreStartRemainingDuration", "preStartRemainingSeconds"},
    {"StartedRemainingDuration", "startedRemainingSeconds"},
    {"FinishedElapsedDuration", "finishedRemainingSeconds"},
    {"DailyStartTimeConstraintRaw", "startTimeConstraint"},
    {"DailyEndTimeConstraintRaw", "endTimeConstraint"},
    {"WinScore", "winScore"},
    {"LoseScore", "loseScore"},
    {"MaxAllowedGames", "maxAllowedGame"},
    {"TopProfilesToShowLimit", "topToShowLimit"},
    {"MinimumGamePlayedConstraint", "minimumGamePlayedConstraint"},
    {"MaximumChance", "maximumChance"},
    {"LeaderboardItems", "leaderboard"},
    {"Rewards", "rewards"},
    {"RankCoefficients", "coefficients"},

    {"Nickname", "nickname"},
    {"Rank", "rank"},
    {"PurchasedTicketCount", "purchasedTicketCount"},
    {"WinCount", "winCount"},
    {"LoseCount", "loseCount"},

    {"HighRank", "highRank"},
    {"LowRank", "lowRank"},
    {"Coefficient", "coefficient"},
    {"ClientImageID", "clientImageID"},
    {"Assets", "assets"},
    {"Counts", "counts"},
};

// Rebuilds the tree with new names at every depth. It walks the table instead of the object, so
// the output follows the table's order and a member without an entry is dropped: {"rank": 3, "x":
// 1, "nickname": "a"} becomes {"Nickname": "a", "Rank": 3}. A new field in a record therefore
// needs an entry, or it is lost in both directions. A field name has one stored name, whichever
// record it occurs in.
Json Renamed(const Json& json, std::string_view Name::* from, std::string_view Name::* to) {
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.Items()) items.push_back(Renamed(item, from, to));
        return items;
    }
    if (!json.IsObject()) return json;
    Json::Object members;
    for (const Name& name : names) {
        if (const Json* member = json.Find(name.*from)) members.emplace_back(name.*to, Renamed(*member, from, to));
    }
    return members;
}

}  // namespace

std::string Write(const std::optional<TicketLeagueCacheModel>& snapshot) {
    return Renamed(support::ToJsonValue(snapshot), &Name::field, &Name::stored).ToString();
}

std::optional<TicketLeagueCacheModel> Read(std::string_view text) try {
    std::optional<TicketLeagueCacheModel> snapshot;
    support::ReadJson(Renamed(Json::Parse(text), &Name::stored, &Name::field), snapshot);
    // A state that no league can be in means that the text was damaged.
    const auto* data = snapshot && snapshot->Data ? &*snapshot->Data : nullptr;
    // A snapshot without data or without a league has no state to check and is passed on as it is.
    if (data && data->CurrentLeague && !support::IsEnumMember(data->CurrentLeague->State)) return std::nullopt;
    return snapshot;
} catch (const support::FormatError&) {
    // To the caller, damaged text looks the same as no snapshot, and the manager then asks the
    // server.
    return std::nullopt;
}

}  // namespace Lumo::Tarvelund::TicketLeagueJson
