/*
 * Runs the page over the board: it shows the player's name, opens the settings, stickers and
 * profiles, and passes on the end of a turn. The button handlers check the page or the state of
 * the game before they open anything. Profile summaries are kept in the page, so a second look at
 * the same side needs no request.
 */
#include "battle/screens/hud/GUI_InGame.h"

#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/screens/hud/Popup_Sticker.h"
#include "battle/screens/hud/UIQuickHelp.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "social/profile/Popup_ProfileSummary.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(GUI_InGame, GUI_Page) {
    FIELDS(stickerButton, quickHelp, playerName);
    OPERATIONS(OnSettings, OnSticker, DisplayProfileSummery);
}

void GUI_InGame::OnStart() {
    playerName->SetText(PlayerName(game().player.NickName()));
    RestStickerButton(2);
}

void GUI_InGame::OnSettings() {
    if (IsOpen()) OpenSettings();
}

void GUI_InGame::OnSticker() {
    if (IsOpen() && !Game::IsTraining()) OpenSticker();
}

void GUI_InGame::OpenSticker() {
    Game::Wakeup();
    guiManager().OpenPopup<Popup_Sticker>();
    RestStickerButton(10);
}

// The button is blocked at once and freed by a delayed call: 2 seconds after the page starts, and
// 10 after the stickers are opened.
void GUI_InGame::RestStickerButton(float seconds) {
    stickerButton->interactable = false;
    DelayCall(seconds, [this] { stickerButton->interactable = true; });
}

void GUI_InGame::DisplayProfileSummery(bool opponentSide) {
    if (Game::IsInAdventure() || Game::IsFinishing()) return;
    // The bool is the index: false gives 0, the player, and true gives 1, the opponent.
    if (const auto& known = profileSummery[opponentSide])
        return guiManager().OpenPopup<Popup_ProfileSummary>()->Setup(*known, true);

    // The summary may arrive after the page is gone, so the callback holds a Ref and tests it
    // before storing. Until one arrives, the slot stays empty and another call asks again.
    const auto remember = [page = Ref(this), opponentSide](const ProfileSummary& summary) {
        if (page) page->profileSummery[opponentSide] = summary;
    };
    Popup_ProfileSummary::Display((opponentSide ? game().opponent : game().player).NickName(), true, remember);
}

void GUI_InGame::TurnEnded(std::string desc) {
    if (const auto duel = Board::Instance()) duel->EndTurn(desc);
}

}  // namespace Lumo::Tarvelund
