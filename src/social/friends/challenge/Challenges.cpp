// The part of GUI_Friendly that leads from a challenge to the duel.

#include "app/dialogs/Popup_MessageBox.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "battle/screens/matchmaking/GUI_FindOpponent.h"
#include "battle/screens/matchmaking/GUI_SelectHero.h"
#include "engine/scene/Scene.h"
#include "protocol/session/Network.h"
#include "social/friends/GUI_Friendly.h"
#include "social/friends/challenge/Popup_FriendlyWait.h"
#include "social/friends/challenge/UIFriendRequestFight.h"
#include "social/tournament/GUI_Tournament.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int waitingForFriendText = 101701;
constexpr int waitingForAnswerText = 101702;
constexpr int rejectedText = 101703;

void StartWaiting() {
    // Used twice: at once, to clear the way for the waiting popup, and again when the time for an
    // answer has run out.
    const auto closePopups = [] { Base::guiManager().ClosePopup(true); };
    closePopups();
    const auto popup = Base::guiManager().OpenPopup<Popup_FriendlyWait>();
    popup->Setup(waitingForAnswerText, ConstantVariables::FriendFightAcceptTime(), closePopups);
}

void StopWaiting() {
    // CloseMe is needed here, because Back does nothing on this popup.
    for (const auto popup : Scene::FindAll<Popup_FriendlyWait>()) popup->CloseMe();
}

// Runs behind the closed curtain.
void SendReady(int challengeId) {
    // The banner's countdown for preparing ends here, as the player has chosen a hero.
    if (const auto banner = UIFriendRequestFight::started) banner->RemoveMe();
    const auto onReply = [](NetRequest& request, const ParseResult& reply) {
        // When the time to prepare ran out, the duel may have begun without waiting for this.
        if (Game::IsInMenu() && reply.Succeeded()) GUI_FindOpponent::Open(waitingForFriendText);
        // After a refusal the curtain opens again, or the player would be left behind it.
        if (Game::IsInMenu() && !reply.Succeeded()) Game::Door().Open(0);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    Base::network().ReadyForChallenge(challengeId, static_cast<int>(ChallengeState::Accepted),
                                      {NetRequest::NoCaller, "ReadyForChallenge", onReply});
}

}  // namespace

void GUI_Friendly::OnRequestFight(const FriendEntry& entry) {
    Game::SetShowLoader(true);
    const auto onReply = [](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        const auto* id = reply.Value<std::string>();
        // The text is the number of the new challenge. A missing text or a number such as 0 means
        // that there is none, and no waiting starts.
        if (reply.Succeeded() && id && ConvertToInt(*id, 0) > 0) StartWaiting();
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().ChallengePlayer(entry->profileID, {Id(), "OnRequestFight", onReply});
}

Ref<UIFriendRequestFight> GUI_Friendly::Challenged(const ParseResult& message) {
    const auto* challenge = message.Value<Challenge>();
    // Once a duel is being prepared, further challenges get no banner.
    if (UIFriendRequestFight::started || !Game::IsInMenu() || !message.Succeeded() || !challenge) return nullptr;
    if (guiManager().CurrentPage<GUI_Tournament>()) return nullptr;
    // The countdown runs from the arrival of the message: if it is handled 4 seconds late, the
    // banner offers 4 seconds less.
    return UIFriendRequestFight::Create(*challenge, message.ReceivedAt);
}

// Serves the server's message to the challenger as well as the reply to the player who accepted,
// which UIFriendRequestFight passes on. States other than Rejected and Accepted change nothing.
void GUI_Friendly::SetChallengeStateResponse(const ParseResult& message) {
    if (!Game::IsInMenu()) return;
    const auto* challenge = message.Value<Challenge>();
    if (!message.Succeeded() || !challenge) {
        StopWaiting();
        // New banners are put at the front, so this removes the latest one.
        if (!UIFriendRequestFight::allItem.empty()) UIFriendRequestFight::allItem.front()->RemoveMe();
    } else if (challenge->State == ChallengeState::Rejected) {
        StopWaiting();
        Popup_MessageBox::Show(rejectedText, 500, 200);
    } else if (challenge->State == ChallengeState::Accepted) {
        // No StopWaiting is needed in this branch, since GoToSelectHero closes the popups itself.
        GoToSelectHero(*challenge);
        // The player who accepted normally has a started banner by now. The challenger has none,
        // so one is made to show the time left to prepare.
        if (!UIFriendRequestFight::started) UIFriendRequestFight::Create(*challenge)->StartFight();
    }
}

void GUI_Friendly::GoToSelectHero(const Challenge& challenge) {
    Game::matchType = MatchType::Friendly;
    // A challenge can be accepted on the ticket league's pages, which the duel must not lead back to.
    Game::gameModeType = GameModeType::PeriodicLeague;
    guiManager().ClosePopup(true);
    // The number is copied, because the page is set up in a callback that may run after the
    // challenge itself is gone.
    guiManager().OpenPage<GUI_SelectHero>([id = challenge.ChallengeID](Ref<GUI_SelectHero> page) {
        page->Setup({
            .selectableHeros = game().player.UnlockedHeros(),
            .selectedHero = game().player.CurrentHero(),
            .enableCampButton = true,
            .callbackOnBattleClick = [id] { SendReady(id); },
            .callbackOnBack = [] { return false; },
        });
    });
}

}  // namespace Lumo::Tarvelund
