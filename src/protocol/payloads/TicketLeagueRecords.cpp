/*
 * Works out what the raw figures of the ticket league mean: games played, score, chance, the prize
 * of a rank, and whether play is open on a day or at an hour. A row holds only its own counts, so
 * its methods take the league for the rules that apply. Sums and products are made in double and
 * brought back to int in one place, and prizes and coefficients are found by one shared search
 * over bands of ranks.
 */
#include "protocol/payloads/TicketLeagueRecords.h"

#include <algorithm>
#include <array>
#include <climits>

#include "support/Log.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

using Item = TicketLeagueLeaderboardItemModel;
using support::TimeSpan;

// The figures are the server's, so their sums and products may not fit.
int Saturated(double value) {
    // Both limits of int are exact in a double, so the cast always gets a number that fits;
    // without the clamp, one out of range would be undefined behaviour. 2147483648 becomes
    // 2147483647.
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

// Both ends belong to the band, and HighRank is the smaller number: a band from 4 to 10 holds 4
// and 10 but not 11. The result points into the vector, so it lasts only until that list is
// changed or replaced.
template <class Band>
const Band* FindBand(const std::optional<std::vector<Band>>& bands, int rank) {
    if (!bands) return nullptr;
    const auto holdsRank = [rank](const Band& band) { return band.HighRank <= rank && rank <= band.LowRank; };
    const auto found = std::ranges::find_if(*bands, holdsRank);
    return found == bands->end() ? nullptr : &*found;
}

std::optional<TimeSpan> TimeOfDay(std::optional<double> seconds) {
    return seconds ? std::optional(TimeSpan::FromSeconds(*seconds)) : std::nullopt;
}

}  // namespace

int Item::PlayedGamesCount() const {
    // The factor 1.0 comes first so that the addition is done in double and cannot overflow an
    // int.
    return Saturated(1.0 * WinCount + LoseCount);
}

int Item::Score(const TicketLeagueModel& league) const {
    // With 3 points for a win and 1 for a loss, 5 wins and 2 losses give 5 * 3 + 2 * 1 = 17.
    return Saturated(1.0 * WinCount * league.WinScore + 1.0 * LoseCount * league.LoseScore);
}

// 8 tickets at coefficient 3 give 24. A rank outside the bands counts with 1, so the chance is
// then the number of tickets. MaximumChance is not applied here.
int Item::Chance(const TicketLeagueModel& league) const {
    return Saturated(1.0 * PurchasedTicketCount * league.GetRankCoefficient(Rank));
}

bool Item::RankIsValid(const TicketLeagueModel& league) const {
    // NoRank is a positive number, so the first test alone would let it through.
    return Rank > 0 && Rank != NoRank && MinimumPlayConstraintReached(league);
}

bool Item::MinimumPlayConstraintReached(const TicketLeagueModel& league) const {
    return PlayedGamesCount() >= league.MinimumGamePlayedConstraint;
}

bool Item::MaximumPlayConstraintReached(const TicketLeagueModel& league) const {
    return PlayedGamesCount() >= league.MaxAllowedGames;
}

bool Item::MaximumDailyPlayConstraintReached(const TicketLeagueModel& league, int dayNumber) const {
    // The cap is cumulative and is compared with all games of the season: on day 2 it is 120,
    // however many were played on day 1.
    return PlayedGamesCount() >= TicketLeagueModel::DailyGameConstraints(dayNumber).value_or(league.MaxAllowedGames);
}

std::optional<int> TicketLeagueModel::DailyGameConstraints(int dayNumber) {
    // The last holds for the rest of a month.
    static constexpr std::array caps{60, 120, 180, 240, 290, 340, 390, 425, 460, 480, 500, 510, 515, 520};
    // This comes before the conversion to size_t below, where a negative day would become huge and
    // take the last cap.
    if (dayNumber < 1 || dayNumber > 31) return std::nullopt;
    // Day 1 takes the first cap, 60; day 20 is held to 14, the length of the table, and takes the
    // last, 520.
    return caps[std::min<size_t>(dayNumber, caps.size()) - 1];
}

std::optional<TimeSpan> TicketLeagueModel::DailyStartTimeConstraint() const {
    return TimeOfDay(DailyStartTimeConstraintRaw);
}

std::optional<TimeSpan> TicketLeagueModel::DailyEndTimeConstraint() const {
    return TimeOfDay(DailyEndTimeConstraintRaw);
}

// A window that crosses midnight is the server's mistake. No battle can start in it, but every screen goes on.
bool TicketLeagueModel::IsDuringDailyTimeConstraints(TimeSpan timeOfDay) const {
    const auto start = DailyStartTimeConstraint();
    const auto end = DailyEndTimeConstraint();
    // Two absent bounds compare equal too, so no window at all and one with equal ends both leave
    // the whole day open.
    if (start == end) return true;
    if (start && end && *start > *end) {
        support::Log::Error("Cannot have StartTime greater than EndTime");
        return false;
    }
    // An absent bound is replaced by the time itself, so its comparison holds and only the other
    // bound limits play. Both ends belong to the window.
    return timeOfDay >= start.value_or(timeOfDay) && timeOfDay <= end.value_or(timeOfDay);
}

const TicketLeagueRewardModel* TicketLeagueModel::GetRewardByRank(int rank) const {
    return FindBand(Rewards, rank);
}

int TicketLeagueModel::GetRewardImageIdByRank(int rank) const {
    const auto* band = GetRewardByRank(rank);
    return band ? band->ClientImageID : -1;
}

int TicketLeagueModel::GetRankCoefficient(int rank) const {
    const auto* band = FindBand(RankCoefficients, rank);
    return band ? band->Coefficient : 1;
}

// The name must match exactly, case included. The row can be changed through the pointer, which is
// valid only while the list is left as it is.
Item* TicketLeagueModel::GetPlayer(std::string_view nickName) {
    if (!LeaderboardItems) return nullptr;
    const auto found = std::ranges::find(*LeaderboardItems, nickName, &Item::Nickname);
    return found == LeaderboardItems->end() ? nullptr : &*found;
}

std::vector<Item> TicketLeagueModel::GetLeaderboardItemsEnteredLeaderBoard(std::span<const Item> items) const {
    std::vector<Item> entered;
    std::ranges::copy_if(items, std::back_inserter(entered),
                         [this](const Item& item) { return item.MinimumPlayConstraintReached(*this); });
    return entered;
}

}  // namespace Lumo::Tarvelund::GameClient
