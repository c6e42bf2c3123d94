/*
 * Answers questions about the current ticket league and keeps the player's own row up to date
 * between replies from the server. The methods work on the manager's snapshot through
 * CurrentLeague(), and most find the player through OwnRow(), which can be null. Changes made here
 * after a battle or a purchase stay in memory until the manager saves the snapshot, and the next
 * reply replaces them.
 */
#include <algorithm>

#include "app/helpers/Stored.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "framework/storage/Timer.h"
#include "protocol/session/Network.h"
#include "social/ticket/TicketLeagueManager.h"
#include "support/Format.h"
#include "support/Log.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

using Helper = TicketLeagueManager::Helper;
using Item = TicketLeagueLeaderboardItemModel;
using Quorix::Timer;

// The sum is formed in double, which holds the sum of two ints exactly, so the addition cannot
// overflow before it is cut back to an int.
void Add(int& count, int more) {
    count = support::TruncateToInt(1.0 * count + more);
}

// Near the end, the table changes too fast for a snapshot to serve those who are in the race.
bool IsRushTime() {
    const TicketLeagueModel& league = TicketLeagueManager::CurrentLeague();
    const Item* own = Helper::OwnRow();
    const bool isEnding =
        league.IsStarted() && Helper::StartedRemainingSeconds() < Network::TicketLeagueRushTimeDurationSeconds.Get();
    // Twice the shown length counts as in the race: with a limit of 50, rank 99 is in and rank 100
    // is not. The long long factor keeps the doubling from overflowing.
    const bool isInTheRace = own && own->Rank < 2LL * league.TopProfilesToShowLimit;
    return (isEnding && isInTheRace) || Network::TicketLeagueForceRushTime.Get();
}

bool HasUnclaimedRewards() {
    const auto& rewards = TicketLeagueManager::DataModel()->AggregatedFinishedLeagueRewards;
    return rewards && rewards->Counts && !rewards->Counts->empty();
}

}  // namespace

int Helper::PreStartRemainingSeconds() {
    return Timer::GetRemainSeconds(PreStartTimerId, static_cast<float>(CurrentLeague().PreStartRemainingDuration));
}

int Helper::StartedRemainingSeconds() {
    return Timer::GetRemainSeconds(StartedTimerId, static_cast<float>(CurrentLeague().StartedRemainingDuration));
}

int Helper::DayNumberFromStartLeague() {
    constexpr int secondsPerDay = 24 * 60 * 60;
    if (!CurrentLeague().IsStarted()) return 0;
    // Whole days left are subtracted. For a league of 7 days, 6 days and an hour left give 7 - 6 =
    // day 1, and less than a day left gives day 7. A result of 0 above stands for a league that is
    // not running.
    return TicketLeagueModel::LeagueTotalDays - StartedRemainingSeconds() / secondsPerDay;
}

void Helper::SetPreStartTimer() {
    Timer::Set(PreStartTimerId, static_cast<float>(CurrentLeague().PreStartRemainingDuration));
}

void Helper::SetStartedTimer() {
    Timer::Set(StartedTimerId, static_cast<float>(CurrentLeague().StartedRemainingDuration));
}

// The row is looked up by nickname at each call. The pointer leads into the leaderboard itself, so
// fetch it again after the rows have been sorted or the snapshot replaced.
Item* Helper::OwnRow() {
    return CurrentLeague().GetPlayer(game().player.NickName());
}

const Item* Helper::GetPlayer(const TicketLeagueRows& items, std::string_view nickname) {
    const auto found = std::ranges::find(items, nickname, &Item::Nickname);
    return found == items.end() ? nullptr : &*found;
}

bool Helper::CanGoToBattle(int minAllowedTicketCount) {
    const TicketLeagueModel& league = CurrentLeague();
    const Item* own = OwnRow();
    // The check of the row comes first because the later conditions dereference it. The ticket
    // count must exceed the minimum: with a minimum of 0, one ticket is enough.
    return own && league.IsDuringDailyTimeConstraints() && league.IsStarted() &&
           game().player.Ticket() > minAllowedTicketCount &&
           !own->MaximumDailyPlayConstraintReached(league, DayNumberFromStartLeague()) &&
           !own->MaximumPlayConstraintReached(league);
}

bool Helper::RewardIsInGameAsset() {
    const Item* own = OwnRow();
    // The enum lists the ranks whose reward lies outside the game. A player without a row counts
    // as having an in-game reward.
    return !own || !support::IsEnumMember(static_cast<NoneInGameAssetRewards>(own->Rank));
}

// Outside the rush the callback runs before this method returns, with the rows of the snapshot. In
// the rush it runs when the live rows arrive, and not at all if the request fails, so a caller
// should not count on being called.
void Helper::GetLeaderboardItems(std::function<void(const TicketLeagueRows&)> callback) {
    if (!IsRushTime()) return callback(CurrentLeague().LeaderboardItems.value_or(TicketLeagueRows()));

    Game::SetShowLoader(true);
    auto onReply = [callback](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        if (const auto* live = reply.Succeeded() ? reply.Value<TicketLeagueRows>() : nullptr) {
            TicketLeagueRows rows = *live;
            // The live table may leave the player out, in which case the row known here is added
            // at the end. This works on a copy, and the snapshot keeps its own rows.
            if (const Item* own = OwnRow(); own && !GetPlayer(rows, own->Nickname)) rows.push_back(*own);
            callback(rows);
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetTicketLeagueLeaderboard({Instance()->Id(), std::string(TicketLeagueSettingsStorePrimaryKey), onReply});
}

void Helper::UpdateWinLoseAndRank(bool isWinner) {
    if (!Game::IsInTicketLeagueMode() || !OwnRow()) return;
    Add(isWinner ? OwnRow()->WinCount : OwnRow()->LoseCount, 1);
    // Has to be read before the renumbering below overwrites it.
    const int rankBefore = OwnRow()->Rank;

    TicketLeagueModel& league = CurrentLeague();
    // Highest score first; rows with equal scores keep their order. After the sort a pointer taken
    // earlier would lead to whichever row now lies there, which is why OwnRow() is called anew.
    // With a limit of 100, a player ranked 250 whose row comes 101st in the list gets 250 back.
    std::ranges::stable_sort(*league.LeaderboardItems, std::greater(),
                             [&](const Item& item) { return item.Score(league); });
    for (int rank = 1; Item & item : *league.LeaderboardItems) item.Rank = rank++;
    // Below the top, the rows in between are unknown.
    if (rankBefore > league.TopProfilesToShowLimit) OwnRow()->Rank = rankBefore;
    UpdateMaximumChance();
}

void Helper::UpdateTicketPurchasedCount(int count) {
    if (Item* own = OwnRow()) Add(own->PurchasedTicketCount, count);
}

void Helper::UpdatePurchasedTicketCountByRewardCode(int count) {
    UpdateTicketPurchasedCount(count);
    UpdateMaximumChance();
}

void Helper::UpdateMaximumChance() {
    TicketLeagueModel& league = CurrentLeague();
    // The maximum only grows: a chance that has fallen, as it may after a loss, leaves it alone.
    if (const Item* own = OwnRow()) league.MaximumChance = std::max(league.MaximumChance, own->Chance(league));
}

void Helper::OnCurrentPlayerNickNameChanged(std::string_view oldNickName, std::string_view newNickName) {
    // OwnRow() searches by nickname, so without this it would no longer find the player after a
    // renaming.
    if (Item* own = CurrentLeague().GetPlayer(oldNickName)) own->Nickname = newNickName;
}

std::string Helper::TicketLeagueStartSettingsStoreKey() {
    // The title is part of the key, so a league with a new title shows its start popup again.
    return support::Format("{0}.{1}.StartPopup", TicketLeagueSettingsStorePrimaryKey, CurrentLeague().LeagueTitle);
}

void Helper::ShowPopupIfNeeded() {
    if (!DataModel() || CurrentLeague().IsPreStart()) return;
    const bool isUnlocked = game().player.Level() >= TicketLeagueModel::UnlockLeagueLevel;
    if (CurrentLeague().IsStarted()) {
        const Stored<int> wasShown{TicketLeagueStartSettingsStoreKey()};
        // In debug mode the mark is cleared first, so the popup opens on each call for an unlocked
        // player.
        if (Network::DebugMode()) wasShown.Set(0);
        if (!isUnlocked || wasShown.Get() == 1) return;
        guiManager().OpenPopup("Popup_TicketLeagueStart");
        wasShown.Set(1);
    } else if (isUnlocked && OwnRow() && (!RewardIsInGameAsset() || HasUnclaimedRewards())) {
        // Unlike the start popup, this one leaves no mark: it opens on each call as long as the
        // conditions hold.
        guiManager().OpenPopup("Popup_TicketLeagueFinish");
    }
}

void Helper::SendErrorMessage(std::string_view message) {
    support::Log::Error(support::Format("{0} - {1}", LogName, message));
}

}  // namespace Lumo::Tarvelund
