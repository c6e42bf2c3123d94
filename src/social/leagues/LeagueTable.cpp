/*
 * Fills the first two tabs of the leaderboard from the one board that GUI_LeaderBoard holds: a
 * panel with rank, prospects and time left, and a table of players. Both DisplayLeague methods
 * read that shared board and do without it while it is missing. The panel then counts down frame
 * by frame; when the time is used up it drops the board and asks for a new one, so the next
 * DisplayLeague starts the count again. The table is rebuilt from its row template at each
 * display, and a touched row opens that player's profile.
 */
#include "social/leagues/LeagueTable.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ReadingDirection.h"
#include "protocol/session/Network.h"
#include "social/leagues/GUI_LeaderBoard.h"
#include "social/leagues/LeagueName.h"
#include "social/profile/Popup_ProfileSummary.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

using support::ToInt;

// Keys into GameStringTable. Each of these texts is filled with one value: a rank, a time or the
// name of a league.
constexpr int rankText = 101801;
constexpr int timeLeftText = 101803;
constexpr int climbingText = 101804;
constexpr int fallingText = 101805;
constexpr int stayingText = 101806;

// How long to leave a server alone that has said that no time is left: it is busy closing the period.
constexpr int closingPauseSeconds = 15;

// The board gives the player's rank but not their state, so the state is taken from the row with
// the same rank. The search runs from the end, so if several rows share the rank, the last one
// counts. A player who is not in the list is taken as Stable.
PeriodicLeaguePlayerState OwnState(const PeriodicLeagueLeaderBoard& standings) {
    const auto& players = standings.MyLeagueInfo.PlayersInfo;
    const auto own =
        std::ranges::find(players.rbegin(), players.rend(), standings.Rank, &PeriodicLeaguePlayerInfo::Rank);
    return own == players.rend() ? PeriodicLeaguePlayerState::Stable : own->State;
}

// A smaller index is a higher step of the ladder. At index 4, a climbing player is shown the name
// of step 3, a falling one that of step 5, and one who stays that of step 4 itself.
std::string Prospects(const PeriodicLeagueLeaderBoard& standings) {
    const int index = Player::ComputeLeagueIndex(standings.PeriodicLeagueNumber, standings.PeriodicSubleagueNumber);
    switch (OwnState(standings)) {
        case PeriodicLeaguePlayerState::Falling: return GameStringTable::Get(fallingText, true, LeagueName(index + 1));
        case PeriodicLeaguePlayerState::Climbing:
            return GameStringTable::Get(climbingText, true, LeagueName(index - 1));
        default: return GameStringTable::Get(stayingText, true, LeagueName(index));
    }
}

// Measures of one row. lostHeight is what the row gives up of the template's minimum height, so a
// larger value makes a lower row.
struct RowLook {
    float rankPlace;
    float rankSize;
    float nameSize;
    float scoreSize;
    float lostHeight;
};

// The index counts from zero. The first three places shrink step by step: index 0 has a rank size
// of 70 and loses no height, index 2 has 60 and loses 14. From index 3 on, the rows share one
// look, which loses 30.
RowLook LookOfPlace(int index) {
    const auto step = static_cast<float>(index);
    if (index < 3) return {100, 70 - 5 * step, 60 - 5 * step, 45 - 3 * step, 7 * step};
    return {60, 50, 40, 30, 30};
}

}  // namespace

DESCRIBE_COMPONENT(UILeagueInformation, Base) {
    FIELDS(leagueImage, playerRank, remainedTime, playerState);
    OPERATIONS(DisplayLeague);
}

DESCRIBE_COMPONENT(UILeaderBoardItem, Base) {
    FIELDS(background, cup, rank, nickname, score, state, cupSprites, stateSprites, backgrounds);
    OPERATIONS(OnTouche);
}

DESCRIBE_COMPONENT(UILeaguePlayerList, Base) {
    FIELDS(itemProtoform, titles, noPlayerText, container);
    OPERATIONS(DisplayLeague);
}

// totalRemainedTime starts at zero, so until this has run with a board, OnFrame goes to
// FetchNextPeriod, which does nothing while there is no board.
void UILeagueInformation::DisplayLeague() {
    const auto& standings = GUI_LeaderBoard::LeagueBoard();
    if (GUI_LeaderBoard::IsInHistoryTab() || !standings) return;
    DisplayLeagueInfo(GUI_LeaderBoard::IsInTopLeagueTab());
    totalRemainedTime = ToInt(standings->TotalRemainedSeconds);
}

// Needs a board, since value() throws without one; DisplayLeague checks that first. The top
// league's tab changes the badge to that of league 1, while rank and prospects remain the player's
// own.
void UILeagueInformation::DisplayLeagueInfo(bool isTopLeague) {
    const PeriodicLeagueLeaderBoard& standings = GUI_LeaderBoard::LeagueBoard().value();
    const int league = isTopLeague ? 1 : ToInt(standings.PeriodicLeagueNumber);
    GetComponentInParent<GUI_LeaderBoard>()->ShowBadge(*leagueImage, league);
    playerRank->SetText(GameStringTable::Get(rankText, true, standings.Rank));
    GeneralEM::SetText(*playerState, Prospects(standings));
}

void UILeagueInformation::OnFrame() {
    if (totalRemainedTime <= 0) return FetchNextPeriod();
    const int remaining = GUI_LeaderBoard::GetActiveSeconds(totalRemainedTime);
    // Zero seconds are still displayed. Below that the stored time becomes zero, which sends the
    // next frame to FetchNextPeriod.
    if (remaining < 0) {
        totalRemainedTime = 0;
    } else {
        remainedTime->SetText(GameStringTable::Get(timeLeftText, true, GetTimeFromSeconds(remaining, true)));
    }
}

void UILeagueInformation::FetchNextPeriod() {
    const auto& standings = GUI_LeaderBoard::LeagueBoard();
    const auto page = guiManager().CurrentPage<GUI_LeaderBoard>();
    if (!standings || !page) return;
    const bool cameWithNoTime = ToInt(standings->TotalRemainedSeconds) <= 0;
    // A board that arrived with time on it is replaced as soon as that runs out. One that arrived
    // with none waits out the pause first, or every such reply would set off the next request at
    // once.
    if (cameWithNoTime && GUI_LeaderBoard::GetActiveSeconds(closingPauseSeconds) > 0) return;
    // Dropping the board comes before the requests: the following frames then stop at the check
    // above instead of asking again while the reply is on its way.
    GUI_LeaderBoard::SetLeagueBoard(std::nullopt);
    network().GetProfile();
    page->RequestLeaderBoard();
}

void UILeaderBoardItem::UpdateData(const PeriodicLeaguePlayerInfo& player, int index, bool isPlayer) {
    playerInfo = player;
    rank->SetText(PersianText(player.Rank));
    nickname->SetText(PlayerName(player.NickName));
    score->SetText(PersianText(player.PeriodicScore));
    // A state without a sprite leaves the template's picture in place. A negative value turns into
    // a very large one in the cast and is caught by the same test.
    if (const auto heading = static_cast<size_t>(player.State); heading < stateSprites.size())
        state->sprite = stateSprites[heading];
    SetBackground(index % 2, isPlayer);

    const bool hasCup = index < std::ssize(cupSprites);
    cup->sceneItem().SetActive(hasCup);
    if (hasCup) cup->sprite = cupSprites[index];

    const RowLook look = LookOfPlace(index);
    // The rank is placed from the side where reading starts, so its offset changes sign: the first
    // row has 100 from left to right and -100 from right to left.
    const float inwards = ReadingDirection::IsRightToLeft() ? -1 : 1;
    rank->rectTransform()->SetAnchoredPosition({inwards * look.rankPlace, 0});
    rank->SetFontSize(look.rankSize);
    nickname->SetFontSize(look.nameSize);
    score->SetFontSize(look.scoreSize);
    const auto element = GetComponent<LayoutElement>();
    element->SetMinHeight(element->MinHeight() - look.lostHeight);
}

void UILeaderBoardItem::SetBackground(int index, bool isPlayer) {
    // Entry 2 is the player's own and goes before the even and odd ones. at() throws if the
    // template has fewer entries than are asked for.
    const Background& look = backgrounds.at(isPlayer ? 2 : index);
    background->sprite = look.sprite;
    background->color = look.color;
}

void UILeaderBoardItem::OnTouche() {
    Popup_ProfileSummary::Display(playerInfo.NickName, !UILeaguePlayerList::IsCurrentPlayer(playerInfo));
}

void UILeaguePlayerList::DisplayLeague() {
    // The old rows go before anything is checked, so a missing board or the history tab leaves an
    // empty table and not that of another tab.
    TransformEM::RemoveChildren(*container);
    const auto& standings = GUI_LeaderBoard::LeagueBoard();
    if (!standings) return;
    if (GUI_LeaderBoard::IsInTopLeagueTab()) DisplayPlayersList(standings->TopLeagueInfo);
    if (GUI_LeaderBoard::IsInMyLeagueTab()) DisplayPlayersList(standings->MyLeagueInfo);
}

void UILeaguePlayerList::DisplayPlayersList(const LeagueInfo& leagueInfo) {
    titles->SetActive(!leagueInfo.PlayersInfo.empty());
    noPlayerText->SetActive(leagueInfo.PlayersInfo.empty());
    TransformEM::SetAnchordPositionY(*container->rectTransform(), 0);
    // The index is the place in the list, counted from zero, and not the player's rank. It decides
    // the cup, the sizes and the alternating background.
    for (int index = 0; const PeriodicLeaguePlayerInfo& player : leagueInfo.PlayersInfo)
        Instantiate(itemProtoform, container)->UpdateData(player, index++, IsCurrentPlayer(player));
}

bool UILeaguePlayerList::IsCurrentPlayer(const PeriodicLeaguePlayerInfo& player) {
    return player.NickName == game().player.NickName();
}

}  // namespace Lumo::Tarvelund
