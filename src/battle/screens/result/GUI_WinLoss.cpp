/*
 * Shows victory or defeat and decides what follows. A tournament leaves by itself, an offer to
 * restore the score goes through the shield popup, and the other cases settle stones and score in
 * UpdateScoreStone. That method ends at the rewards page, or at the exit buttons when there are no
 * rewards.
 */
#include "battle/screens/result/GUI_WinLoss.h"

#include "app/dialogs/MessageBoxManager.h"
#include "app/hints/Popup_Help.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "battle/screens/result/GUI_Rewards.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {
namespace {

using Rewards = GUI_Rewards::Rewards;

void PlayResultSound(bool won) {
    SoundManager::StopPlayers(SoundPlayer::AudioType::Sound);
    SoundManager::StopPlayers(SoundPlayer::AudioType::Ambient);
    SoundManager::PlaySound(won ? "Sounds/Victory1" : "Sounds/Defeat1");
    if (won && Game::IsTraining()) SoundManager::PlaySound("People/clap_lough_1", 1);
}

}  // namespace

DESCRIBE_COMPONENT(GUI_WinLoss, ResultPage) {
    FIELDS(title, winScreen, lossScreen, continueButton);
}

void GUI_WinLoss::OnStart() {
    const bool won = game().player.winLastMatch;
    if (!won && Game::matchType == MatchType::Campaign) UIHelpHeroInfo::heroIndex = 0;  // The hero stays locked.
    guiManager().ClosePopup(true);
    winScreen->SetActive(won);
    lossScreen->SetActive(!won);
    if (Game::IsInTournament()) {
        continueButton->SetActive(false);
        // With the continue button hidden, the page leaves by itself after two seconds.
        Schedule("BackToDefault", 2, [this] { BackToDefault(); });
    } else if (Rewards::NoRewardExist() && !Rewards::HasScoreArmor()) {
        // With neither rewards nor an offer to show, there is nothing to wait for, so the page
        // moves on at once.
        Back();
    }
    PlayResultSound(won);
}

void GUI_WinLoss::Back() {
    // Drops the timed departure of a tournament, as the player is already leaving.
    CancelScheduled();
    const Player& player = game().player;
    if (Game::IsInTournament()) {
        BackToDefault();
    } else if (Rewards::HasScoreArmor() && Game::IsInPeriodicLeagueMode()) {
        // The popup takes over from here. When it closes it clears the offer and calls
        // UpdateScoreStone, so the offer is not made again.
        MessageBoxManager::ShowScoreShield(player.Stone(), player.Score(), Rewards::scoreArmor);
    } else {
        UpdateScoreStone(player.Stone(), player.Score());
    }
}

void GUI_WinLoss::UpdateScoreStone(int finalStone, int finalScore) {
    // Both are new totals and not differences.
    game().player.SetStone(finalStone);
    game().player.SetScore(finalScore);
    title->SetActive(true);
    continueButton->SetActive(false);
    if (Rewards::NoRewardExist()) return ShowExit(Game::IsInChallenge());
    guiManager().OpenPage<GUI_Rewards>({}, false);
}

}  // namespace Lumo::Tarvelund
