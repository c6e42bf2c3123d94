/*
 * Fetches the league standings or a past week's archive and shows them under three tabs. Opening
 * the page selects the player's own tab, which asks the server when no board is held;
 * OnServerResponse stores the answer and then broadcasts to the widgets, which can read it through
 * the static getters. Tab, board and archive are static, so they belong to no single page object,
 * and Back empties the last two.
 */
#include "social/leagues/GUI_LeaderBoard.h"

#include "app/content/GameStringTable.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/hints/Popup_Help.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "engine/core/Loop.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "meta/menu/UINotificon.h"
#include "protocol/session/Network.h"
#include "social/leagues/LeagueName.h"
#include "social/leagues/LeaguePopups.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int rewardsTitleText = 101808;

}  // namespace

DESCRIBE_COMPONENT(GUI_LeaderBoard, GUI_Page) {
    FIELDS(generalTab, historyTab, tabMarks, ladderNotification, leagueSprites);
    OPERATIONS(OnTabTouched, OnRewardChest, OnLadder);
}

void GUI_LeaderBoard::SetLeagueBoard(std::optional<PeriodicLeagueLeaderBoard> value) {
    leagueBoard = std::move(value);
    // GetActiveSeconds counts from this moment: a total of 3600, read ten seconds later, gives
    // 3590.
    receiveLeagueTime = support::DateTime::Now();
}

void GUI_LeaderBoard::ShowBadge(Image& image, int leagueNumber) const {
    // League numbers start at 1 and the sprites at 0, so league 3 takes leagueSprites[2].
    if (IsInRange(leagueNumber, 1, static_cast<int>(leagueSprites.size())))
        image.sprite = leagueSprites[leagueNumber - 1];
}

void GUI_LeaderBoard::OnStart() {
    Game::Door().Open(0);
    OnTabTouched(Tab::MyLeague);
    DelayCall(0.1f, CheckLeagueChange);
    UINotificon::SetLeagueChanged(false);
    ladderNotification->SetActive(UILeagueQuickHelp::ShowNotification.Get());
}

void GUI_LeaderBoard::CheckLeagueChange() {
    // When the hint is shown, the last league stays as it was, so a change can still be noticed at
    // a later opening.
    if (MessageBoxManager::ShowHintOnce(DialogType::Dialog_League)) return;
    Player& player = game().player;
    if (player.CurrentLeague() < player.LastLeague()) Popup_Help::Display(Popup_Help::Topics::LeagueChanged);
    player.SetLastLeague(player.CurrentLeague());
}

void GUI_LeaderBoard::OnTabTouched(Tab tab) {
    currentTab = tab;
    for (size_t i = 0; i < tabMarks.size(); ++i) tabMarks[i]->SetActive(tab == static_cast<Tab>(i));
    generalTab->SetActive(!IsInHistoryTab());
    historyTab->SetActive(IsInHistoryTab());
    // The first two tabs share one board. While it has yet to come the widgets are not told here,
    // for OnServerResponse does so.
    if (!IsInHistoryTab() && !leagueBoard) return RequestLeaderBoard();
    NotifyWidgets();
}

void GUI_LeaderBoard::RequestLeaderBoard() {
    Game::SetShowLoader(true);
    network().GetLeagueBoard({Id(), "hello", std::bind_front(OnServerResponse, Ref(this))});
}

void GUI_LeaderBoard::RequestLeaderBoardArchive(int week) {
    Game::SetShowLoader(true);
    network().GetLeagueArchive(std::to_string(week), {Id(), "hello", std::bind_front(OnServerResponse, Ref(this))});
}

// Serves both requests; the type of the payload tells which answer came. The page may be gone by
// now, so it is checked before use, while the loader is turned off in every case.
bool GUI_LeaderBoard::OnServerResponse(Ref<GUI_LeaderBoard> page, NetRequest& request, const ParseResult& reply) {
    Game::SetShowLoader(false);
    if (!reply.Succeeded()) {
        if (page) page->Back();
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    }
    if (const auto* standings = reply.Value<PeriodicLeagueLeaderBoard>()) SetLeagueBoard(*standings);
    if (const auto* archive = reply.Value<ArchieveOfLeaderBoard>()) leagueArchive = *archive;
    if (page && !page->isClosing) {
        page->NotifyWidgets();
        Game::Door().Open(0.5f);
    }
    return request.Return(Error::NoError, NetRequest::Result::Handled);
}

void GUI_LeaderBoard::OnRewardChest() {
    if (!leagueBoard) return;
    const bool isTop = IsInTopLeagueTab();
    const int description = (isTop ? leagueBoard->TopLeagueInfo : leagueBoard->MyLeagueInfo).Description;
    const Player& player = game().player;
    // Index 0 is the first step of league 1, which names the top table.
    const std::string league = isTop ? LeagueName(0) : LeagueName(player.CurrentLeague());
    const std::string rewards = description > 0 ? GameStringTable::Get(description, false) : "";
    guiManager().OpenPopup<Popup_LeagueRewards>()->Setup(GameStringTable::Get(rewardsTitleText, true, league),
                                                         support::Split(rewards, '\n'));
}

void GUI_LeaderBoard::OnLadder() {
    guiManager().OpenPopup<UILeagueQuickHelp>();
    // The popup's OnEnable clears the stored flag; this hides the mark on the page that is already
    // open.
    ladderNotification->SetActive(false);
}

void GUI_LeaderBoard::Back() {
    SetLeagueBoard(std::nullopt);
    leagueArchive.reset();
    network().GetProfile();
    GUI_Page::Back();
}

}  // namespace Lumo::Tarvelund
