/*
 * Runs the settings popup of a duel: its links, the report of a nickname, and the way out of a
 * match or a lesson. In training, playback stands still while the popup is open and goes on when
 * it closes. Both ways out share one question and one handler, and playback is paused again until
 * the player answers. Each path that sets the pause therefore needs a matching one that lifts it.
 */
#include "battle/screens/hud/Popup_Settings.h"

#include "app/dialogs/MessageBoxManager.h"
#include "app/hints/Popup_TrainingBox.h"
#include "app/root/Game.h"
#include "app/sharing/SocialAndSharing.h"
#include "battle/board/Board.h"
#include "battle/commands/CommandManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "meta/menu/UINotificon.h"
#include "protocol/session/Network.h"
#include "social/settings/UISettings.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int reportQuestion = 102016;
constexpr int surrenderQuestion = 102017;
constexpr int leaveTrainingQuestion = 102018;

// One shared flag with no count: a single false resumes playback, however many times it was
// paused.
void PausePlayback(bool paused) {
    CommandManager::Instance()->stopUpdate = paused;
}

}  // namespace

DESCRIBE_COMPONENT(Popup_Settings, GUI_Popup) {
    FIELDS(discord, twitch, reddit, telegramSupport, telegramChannel, instageram, facebook, settingsContainer,
           surrenderButton, exitTrainingButton, reportBadNameButton);
    OPERATIONS(OnSurrending, OnExitTraining, ReportNickName);
}

void Popup_Settings::OnStart() {
    // Not through Back, which would resume a playback that the lesson has paused.
    if (Game::IsFinishing() || (Game::IsTraining() && Scene::FindFirst<Popup_TrainingBox>())) return GUI_Popup::Back();

    const bool isAgainstStranger = Game::IsInChallenge() || Game::IsInTournament();
    // One of the two exit buttons is shown, depending on whether this is training.
    surrenderButton->sceneItem().SetActive(!Game::IsTraining());
    exitTrainingButton->sceneItem().SetActive(Game::IsTraining());
    // Offered against strangers, and hidden when the remembered name equals this opponent's, so
    // the same name is not reported twice in a row.
    reportBadNameButton->sceneItem().SetActive(isAgainstStranger &&
                                               ReportedBadName.Get() != game().opponent.NickName());
    if (Game::IsTraining()) PausePlayback(true);
    SetUpLinks();
}

void Popup_Settings::SetUpLinks() {
    using namespace SocialAndSharing;
    // Each row pairs a button with whether its link exists, what opens it and, for some, a
    // notification mark. The two Telegram rows share one mark, and the last two rows have none.
    const UISettings::Link links[] = {
        {discord, HaveDiscord(), OpenDiscord, &UINotificon::DiscordExist},
        {twitch, HaveTwitch(), OpenTwitch, &UINotificon::TwitchExist},
        {reddit, HaveReddit(), OpenReddit, &UINotificon::RedditExist},
        {telegramSupport, HaveTelegramSupport(), OpenTelegramSupport, &UINotificon::TelegramExist},
        {telegramChannel, HaveTelegramChannel(), OpenTelegramChannel, &UINotificon::TelegramExist},
        {instageram, HaveInstagram(), OpenInstagram},
        {facebook, HaveFacebook(), OpenFacebook},
    };
    for (const auto& link : links) link.SetUp();
}

// A turn that the player has ended is still the player's until the server hands it on; should the server never do so,
// giving up is the player's way out. So the match can be left until its end is taken.
void Popup_Settings::OnFrame() {
    const auto duel = Board::Instance();
    // Outside a running game, or without a board, the buttons keep the state they had.
    if (!Game::IsInGame() || !duel) return;
    const bool mayLeave = (duel->IsPlayerTurn() || duel->IsNoneTurn()) && !Board::IsOver();
    surrenderButton->interactable = !Game::IsTraining() && mayLeave;
    exitTrainingButton->interactable = Game::IsTraining() && mayLeave;
}

void Popup_Settings::Back() {
    GUI_Popup::Back();
    // A normal match is not paused by opening the popup, so there is nothing to resume here.
    if (Game::IsTraining()) PausePlayback(false);
}

void Popup_Settings::OnSurrending() {
    AskToWithdraw(surrenderQuestion);
}

void Popup_Settings::OnExitTraining() {
    AskToWithdraw(leaveTrainingQuestion);
}

void Popup_Settings::AskToWithdraw(int question) {
    // Back has to come first: in training it resumes playback, which would undo the pause if the
    // two lines were swapped. The pause also holds in a normal match while the question is open.
    Back();
    PausePlayback(true);
    MessageBoxManager::ShowConfirmBox(question, DoOnSurrending, 500, 200);
}

void Popup_Settings::DoOnSurrending(bool onYes) {
    // The pause ends on either answer. On a yes, the waiting commands are dropped before the
    // withdrawal is sent, so they are not played out after it.
    PausePlayback(false);
    if (!onYes) return;
    CommandManager::Instance()->ClearAllCommand();
    network().Withdraw();
}

void Popup_Settings::ReportNickName() {
    // The answer can come after the popup has closed, so the lambda holds the button itself and
    // tests it before hiding it.
    auto onAnswer = [button = reportBadNameButton](bool yes) {
        if (!yes) return;
        const std::string nickname = game().opponent.NickName();
        // Remembering the name here is what keeps the button hidden when the popup is next opened
        // against the same opponent.
        ReportedBadName.Set(nickname);
        network().ReportBadName(ReportType::BadName, nickname, nickname);
        if (button) button->sceneItem().SetActive(false);
    };
    MessageBoxManager::ShowConfirmBox(reportQuestion, onAnswer, 500, 200);
}

}  // namespace Lumo::Tarvelund
