#include "app/account/Popup_UserPass.h"

#include "app/account/AccountManager.h"
#include "app/account/PasswordPopups.h"
#include "app/content/GameStringTable.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "app/widgets/UIFieldNote.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "protocol/session/Network.h"
#include "protocol/wire/StringUtilities.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int incompleteText = 100311;

struct Wording {
    int title, description, caption, passwordHint;
};

// By DialogMode.
constexpr std::array<Wording, 3> wordings{{
    {100301, 100304, 100307, 100310},
    {100300, 100303, 100306, 100309},
    {100302, 100305, 100308, 100309},
}};

std::string ReduceToDigits(InputField& field) {
    field.SetText(StringUtilities::KeepDigitsOnly(field.Text()));
    return field.Text();
}

}  // namespace

DESCRIBE_COMPONENT(Popup_UserPass, GUI_Popup) {
    FIELDS(title, desc, userEmail, userPassword, userNote, passwordNote, sendButton, forgotButton);
    OPERATIONS(OnSend, OnSendJustUsername, OnForgot);
}

Ref<Popup_UserPass> Popup_UserPass::Open(DialogMode dialogMode) {
    mode = dialogMode;
    return guiManager().OpenPopup<Popup_UserPass>();
}

std::string Popup_UserPass::PasswordAsSent(std::string_view username, std::string_view password) {
    const std::string trimmed = support::Trim(password);
    return StringUtilities::IsEmail(support::Trim(username)) ? trimmed : StringUtilities::KeepDigitsOnly(trimmed);
}

void Popup_UserPass::OnCreate() {
    GUI_Popup::OnCreate();
    sendButtonPositionX = sendButton->rectTransform()->AnchoredPosition().x;
}

void Popup_UserPass::OnStart() {
    // The account that the device holds, but cannot log in to by itself, is the one to log in to.
    userEmail->SetText(mode == DialogMode::LOGIN && Game::AwaitsPlayersLogin() ? game().player.Username() : "");
    userPassword->SetText({});
    forgotButton->sceneItem().SetActive(false);

    const Wording& wording = wordings.at(static_cast<size_t>(mode));
    title->SetText(GameStringTable::Get(wording.title, true));
    GeneralEM::SetText(*desc, GameStringTable::Get(wording.description, true));
    GeneralEM::SetCaption(*sendButton, GameStringTable::Get(wording.caption, true));
    userPassword->placeholder->GetComponent<Label>()->SetText(GameStringTable::Get(wording.passwordHint, true));
    TransformEM::SetAnchordPositionX(*sendButton->rectTransform(), mode == DialogMode::LOGIN ? sendButtonPositionX : 0);
}

// A text that the field's limit cut is not what the player meant: it is neither judged nor reduced, and the note under
// the field says why.
void Popup_UserPass::OnSend() {
    PlaySound("");
    const bool isNameCut = userNote->SaysOverflow();
    if (passwordNote->SaysOverflow() || isNameCut) return;
    std::string username = support::Trim(userEmail->Text());
    std::string password = support::Trim(userPassword->Text());
    const bool wasTypedValid = StringUtilities::UsernameAndPasswordStringsAreValid(username, password);
    if (!StringUtilities::IsEmail(username)) {
        username = ReduceToDigits(*userEmail);
        password = ReduceToDigits(*userPassword);
    }
    // What is sent must hold as well: "alice" and "secret" have no digits to keep.
    const bool isValid = wasTypedValid && StringUtilities::UsernameAndPasswordStringsAreValid(username, password);

    const bool isOwnPair = username == game().player.Username() && password == game().player.Password();
    if (mode == DialogMode::RESET_PROFILE && !(isValid && isOwnPair)) {
        UINotificationBox::Show(Error::InvalidUsernameOrPassword);
    } else if (!isValid) {
        UINotificationBox::Show(incompleteText);
    } else {
        Send(username, password);
    }
}

void Popup_UserPass::OnSendJustUsername() {
    PlaySound("");
    if (userNote->SaysOverflow()) return;
    std::string username = support::Trim(userEmail->Text());
    if (!StringUtilities::IsEmail(username)) username = ReduceToDigits(*userEmail);

    if (mode != DialogMode::RESET_PROFILE) {
        if (username.empty()) UINotificationBox::Show(incompleteText);
    } else if (username.empty() || username != game().player.Username()) {
        UINotificationBox::Show(Error::InvalidUsernameOrPassword);
    } else {
        Send(username, game().player.Password());
    }
}

void Popup_UserPass::OnForgot() {
    guiManager().OpenPopup<Popup_ForgotPass>();
}

void Popup_UserPass::Send(const std::string& username, const std::string& password) {
    Game::SetShowLoader(true);
    switch (mode) {
        case DialogMode::REGISTER:
            return network().Register(username, password,
                                      {Id(), "UserPassRegister",
                                       std::bind_front(OnRegisterRespond, Ref(this), std::pair(username, password))});
        case DialogMode::LOGIN:
            return AccountManager::LoginWithUserPass(username, password, std::bind_front(OnLoginRespond, Ref(this)),
                                                     true);
        case DialogMode::RESET_PROFILE: return AccountManager::ResetProfile({}, username, password);
    }
}

void Popup_UserPass::OnLoginRespond(Ref<Popup_UserPass> popup, std::optional<Error> error) {
    if (AccountManager::IsLoginSuccess(error)) {
        Game::Door().Close();
        return;
    }
    Game::SetShowLoader(false);
    if (error == Error::NotVerifiedAccount && popup) popup->Back();
}

// A registration that succeeds is the account from then on: its pair is the stored one, so that the next start, and a
// change of its password, use it. Where no account was logged in, as on the first page, the game goes on with it as
// after a login. In the run, the pair may be another account's, which it proves as a login would: what it names is
// asked first.
bool Popup_UserPass::OnRegisterRespond(Ref<Popup_UserPass> popup, const std::pair<std::string, std::string>& pair,
                                       NetRequest& request, const ParseResult& reply) {
    using enum Error;
    Game::SetShowLoader(false);
    const auto error = reply.ErrorType;
    if (error == NoError) AccountManager::UseCredentials(pair.first, pair.second);
    if (error == NoError && Game::AwaitsPlayersLogin()) {
        Game::SetShowLoader(true);
        AccountManager::LoginWithUserPass(pair.first, pair.second, std::bind_front(OnLoginRespond, popup), true);
        return request.Return(std::nullopt, NetRequest::Result::Handled);
    }
    if (error == NoError) {
        Game::SetShowLoader(true);
        const auto onProfile = std::bind_front(OnRegisteredAccount, popup, pair, ShownAccount());
        network().GetProfile({.tag = "UserPassRegister.Account", .callback = onProfile, .afterGiveUp = onProfile});
        return request.Return(std::nullopt, NetRequest::Result::Handled);
    }
    if (error == UsuccessfulRegister || error == UsernameAlreadyExist) Popup_MessageBox::Show(*error, 500, 200);
    if (error == UsernameRegisteredButNotVerified) Popup_MessageBox::Show(*error, 550, 200);
    if (popup && error == UsernameRegisteredButNotVerified) popup->Back();
    return request.Return(std::nullopt, NetRequest::Result::Handled);
}

std::string Popup_UserPass::ShownAccount() {
    const auto& profile = game().player.Profile();
    return profile ? profile->EncodedProfileId : "";
}

// The registration secured the account that the run shows, and it says so. A pair that names another account, which
// is now the stored one, takes the run to that account as a login of it would, to its main menu.
bool Popup_UserPass::OnRegisteredAccount(Ref<Popup_UserPass> popup, const std::pair<std::string, std::string>& pair,
                                         const std::string& shown, NetRequest& request, const ParseResult& reply) {
    if (!request.IsOwnReply(reply)) return false;
    const auto* profile = reply.Succeeded() ? reply.Value<GameClient::Profile>() : nullptr;
    if (profile && profile->EncodedProfileId != shown) {
        AccountManager::LoginWithUserPass(pair.first, pair.second, std::bind_front(OnLoginRespond, popup), true);
        return request.Return(std::nullopt, NetRequest::Result::Handled);
    }
    Game::SetShowLoader(false);
    if (!request.isGivenUp) Popup_MessageBox::Show(100313, 500, 200);
    if (popup) popup->Back();
    return request.Return(std::nullopt, NetRequest::Result::Handled);
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { Popup_UserPass::mode = Popup_UserPass::DialogMode::REGISTER; });

}  // namespace

}  // namespace Lumo::Tarvelund
