/*
 * Shows a past week of the ladder, with a row for each league and its best players. DisplayLeague
 * draws the archive that GUI_LeaderBoard holds, or requests the chosen week if there is none.
 * Changing the week just sends a request; drawing is left to a later DisplayLeague or
 * DisplayHistory. Each row keeps a copy of its players, so that a touch can open the right
 * profile.
 */
#include "social/leagues/UILeagueHistory.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/TransformEM.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/leagues/GUI_LeaderBoard.h"
#include "social/profile/Popup_ProfileSummary.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int weekText = 101820;
constexpr int noHistoryText = 101821;
constexpr int weeksKept = 5;

}  // namespace

DESCRIBE_COMPONENT(UILeagueHistoryItem, Base) {
    FIELDS(leagueImage, leagueName, players);
    OPERATIONS(OnTouch);
}

DESCRIBE_COMPONENT(UILeagueHistory, Base) {
    FIELDS(title, container, itemProtoform);
    OPERATIONS(DisplayLeague, ChangeWeek);
}

void UILeagueHistoryItem::UpdateVisual(const PeridicLeague& league) {
    GetComponentInParent<GUI_LeaderBoard>()->ShowBadge(*leagueImage, support::ToInt(league.LeagueNumber));
    leagueName->SetText(Player::GetLeagueString(league.LeagueNumber, league.LeagueSubNumber, false));
    playersInfo = league.Players;
    // Stops at the shorter of the two lists. With three pairs of labels and two players, the third
    // pair keeps the template's text.
    for (size_t i = 0; i < std::min(players.size(), playersInfo.size()); ++i) {
        players[i].nickName->SetText(PlayerName(playersInfo[i].Nickname));
        players[i].score->SetText(PersianText(playersInfo[i].Score));
    }
}

// The index is checked against the players received and not against the labels, so a touch on a
// place that nobody fills does nothing. Nor does one on a player without a name.
void UILeagueHistoryItem::OnTouch(int index) {
    if (index < 0 || index >= std::ssize(playersInfo)) return;
    const std::string& name = playersInfo[index].Nickname;
    if (!name.empty()) Popup_ProfileSummary::Display(name, name != game().player.NickName());
}

void UILeagueHistory::DisplayLeague() {
    if (!GUI_LeaderBoard::IsInHistoryTab()) return;
    const auto& archive = GUI_LeaderBoard::LeagueArchive();
    archive ? DisplayHistory(*archive) : RequestWeek();
}

void UILeagueHistory::DisplayHistory(const ArchieveOfLeaderBoard& archive) {
    if (archive.Periodics.empty()) return title->SetText(GameStringTable::Get(noHistoryText, true));
    const Periodic& week = archive.Periodics.front();
    TransformEM::RemoveChildren(*container);
    title->SetText(GameStringTable::Get(weekText, true, week.PeriodicNumber));
    const auto leagues = static_cast<int>(GetComponentInParent<GUI_LeaderBoard>()->leagueSprites.size());
    for (const PeridicLeague& league : week.PeriodicLeagues) {
        // The league number also picks the badge, so a league beyond the page's sprites gets no
        // row.
        if (IsInRange(support::ToInt(league.LeagueNumber), 1, leagues))
            Instantiate(itemProtoform, container)->UpdateVisual(league);
    }
}

void UILeagueHistory::ChangeWeek(int step) {
    // Weeks run from 1 to 5. A step of -1 from week 1 is clamped back to 1, and as nothing has
    // changed, no request goes out.
    const int week = std::clamp(weekIndex + step, 1, weeksKept);
    if (std::exchange(weekIndex, week) != week) RequestWeek();
}

void UILeagueHistory::RequestWeek() {
    GetComponentInParent<GUI_LeaderBoard>()->RequestLeaderBoardArchive(weekIndex);
}

}  // namespace Lumo::Tarvelund
