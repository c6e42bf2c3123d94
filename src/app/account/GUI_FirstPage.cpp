/*
 * Runs the start page, which tries the stored account when it starts and otherwise leads to the
 * login, registration, guest or recovery path, and the terms popup, which reports back once
 * accepted.
 */
#include "app/account/GUI_FirstPage.h"

#include "app/account/Popup_AccountRecovery.h"
#include "app/account/Popup_UserPass.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(GUI_FirstPage, GUI_Page) {
    FIELDS(guestButton, recoverButton);
    OPERATIONS(OnLoginButton, OnRegisterButton, OnGuestButton, OnRecoverButton);
}

DESCRIBE_COMPONENT(Popup_TermsOfUse, GUI_Popup) {
    OPERATIONS(Accept);
}

void GUI_FirstPage::OnStart() {
    Game::Door().Open(0);
    // A guest would be refused as well, behind the shut curtain.
    const bool isRefused = Game::AwaitsPlayersLogin();
    // Exactly one of the two buttons shows, since both follow the same flag.
    guestButton->SetActive(!isRefused);
    recoverButton->SetActive(isRefused);
    if (!isRefused) network().Login();
}

void GUI_FirstPage::OnLoginButton() {
    Popup_UserPass::Open(Popup_UserPass::DialogMode::LOGIN);
}

void GUI_FirstPage::OnRegisterButton() {
    Popup_UserPass::Open(Popup_UserPass::DialogMode::REGISTER);
}

void GUI_FirstPage::OnGuestButton() {
    // The login waits until the door has shut. The delay belongs to this page, so it lapses if the
    // page is destroyed first.
    DelayCall(Game::Door().Close(), [] { network().Login(); });
}

void GUI_FirstPage::OnRecoverButton() {
    guiManager().OpenPopup<Popup_AccountRecovery>();
}

void GUI_FirstPage::Back() {
    const auto onAnswer = [](bool yes) {
        if (yes) Loop::RequestQuit();
    };
    MessageBoxManager::ShowConfirmBox(102018, onAnswer, 500, 200);
}

void Popup_TermsOfUse::Accept() {
    // The base class is named because this popup's own Back() does nothing; a plain call would
    // leave it open.
    GUI_Popup::Back();
    if (callback) callback();
}

}  // namespace Lumo::Tarvelund
