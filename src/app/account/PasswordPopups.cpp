#include "app/account/PasswordPopups.h"

#include "app/account/AccountManager.h"
#include "app/account/Popup_UserPass.h"
#include "app/content/GameStringTable.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/helpers/GeneralEM.h"
#include "app/root/Game.h"
#include "app/widgets/UIFieldNote.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "protocol/session/Network.h"
#include "protocol/wire/StringUtilities.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int digitsOnlyText = 200025;
constexpr int noSpaceAroundText = 200026;

// The phone keeps a new password as it was typed, but a login on another one reduces it first: this one alone could
// use a password that changes on the way.
std::optional<int> WhyUnusable(std::string_view username, const std::string& password) {
    if (Popup_UserPass::PasswordAsSent(username, password) == password) return std::nullopt;
    return StringUtilities::IsEmail(username) ? noSpaceAroundText : digitsOnlyText;
}

// Both popups end alike: they close on success, with a message, and stay open after a refusal.
bool Conclude(Ref<GUI_Popup> popup, int successText, NetRequest& request, const ParseResult& reply) {
    Game::SetShowLoader(false);
    const auto error = reply.ErrorType;
    if (reply.Succeeded()) {
        if (popup) popup->Back();
        Popup_MessageBox::Show(successText, 500, 200);
    } else if (error == Error::NotSuccessfull || error == Error::InvalidUsernameOrPassword) {
        Popup_MessageBox::Show(*error, 500, 200);
    }
    return request.Return(std::nullopt, NetRequest::Result::Handled);
}

}  // namespace

DESCRIBE_COMPONENT(Popup_ChangePass, GUI_Popup) {
    FIELDS(currentPassword, newPassword, wrongPassword, unusablePassword, sendButton);
    OPERATIONS(OnCurrentPassword, OnNewPassword, OnSend);
}

DESCRIBE_COMPONENT(Popup_ForgotPass, GUI_Popup) {
    FIELDS(userEmail, sendButton);
    OPERATIONS(OnSend);
}

void Popup_ChangePass::OnStart() {
    currentPassword->SetText({});
    newPassword->SetText({});
    OnCurrentPassword();
    OnNewPassword();
}

void Popup_ChangePass::OnFrame() {
    // The limit may bite without changing the text.
    if (newPassword->Overflowed() != isCut_) OnNewPassword();
    GeneralEM::SetEnable(*sendButton,
                         knowsPassword_ && isUsable_ && StringUtilities::PasswordStringIsValid(newPassword->Text()));
}

void Popup_ChangePass::OnCurrentPassword() {
    knowsPassword_ = currentPassword->Text() == game().player.Password();
    wrongPassword->SetActive(!knowsPassword_ && !currentPassword->Text().empty());
    newPassword->interactable = knowsPassword_;
}

// A password that the field cut is not the one that the player will type at the next login.
void Popup_ChangePass::OnNewPassword() {
    isCut_ = newPassword->Overflowed();
    const auto why = WhyUnusable(network().username, newPassword->Text());
    isUsable_ = !why && !isCut_;
    if (isCut_) {
        unusablePassword->SetText(UIFieldNote::LimitText(*newPassword));
    } else if (why) {
        unusablePassword->SetText(GameStringTable::Get(*why, true));
    }
    unusablePassword->sceneItem().SetActive(!isUsable_);
}

void Popup_ChangePass::OnSend() {
    PlaySound("");
    Game::SetShowLoader(true);
    auto onReply = [popup = Ref(this), password = newPassword->Text()](NetRequest& request, const ParseResult& reply) {
        if (reply.Succeeded()) AccountManager::UseCredentials(std::string(network().username), password);
        return Conclude(popup, 146, request, reply);
    };
    network().ChangePassword(newPassword->Text(), {Id(), "", onReply});
}

void Popup_ForgotPass::OnStart() {
    userEmail->SetText({});
}

void Popup_ForgotPass::OnFrame() {
    const std::string address = support::Trim(userEmail->Text());
    GeneralEM::SetEnable(*sendButton,
                         support::Length(address) > 5 && StringUtilities::IsEmail(address) && !userEmail->Overflowed());
}

void Popup_ForgotPass::OnSend() {
    PlaySound("");
    Game::SetShowLoader(true);
    network().ForgotPassword(support::Trim(userEmail->Text()), {Id(), "", std::bind_front(Conclude, Ref(this), 132)});
}

}  // namespace Lumo::Tarvelund
