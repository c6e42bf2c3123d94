/*
 * Asks the server for a lost account by name and proof, and logs in with the user name and
 * password that the reply brings. type_ decides what the proof is: at first the device's id, and
 * after a reply that recovers nothing, the text of the second input. SetType keeps that input and
 * the send button in step with it. The reply handler is static and carries the type that was sent,
 * so it can start the login even when the popup has gone.
 */
#include "app/account/Popup_AccountRecovery.h"

#include "app/account/AccountManager.h"
#include "app/content/GameStringTable.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/helpers/GeneralEM.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Core.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "protocol/session/Network.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

const GameStringTable::LocString PasswordOrTokenIsNeededString{
    .fa = "شما برای ورود به حساب کاربری خود\nنیاز به وارد کردن اطلاعات بیشتری دارید.",
    .en = "To enter your account,\nyou need to tell us a little more."};
const GameStringTable::LocString TryAgainString{.fa = "مشکلی پیش آمده است، لطفا دوباره تلاش کنید.",
                                                .en = "Something went wrong. Please try again."};
const GameStringTable::LocString AccountNotFoundedString{
    .fa =
        "\nاطلاعات حساب کاربری یافت نشد!\nاز درست وارد کردن اطلاعات اطمینان حاصل کنید.\n"
        " در صورت عدم بازیابی به پشتیبانی مراجعه فرمایید.",
    .en = "No such account was found!\nCheck what you have entered.\nIf it still fails, please contact support."};

void Say(const GameStringTable::LocString& message) {
    Popup_MessageBox::Show(Base::PersianText(message.text()), 500, 200);
}

void LogIn(const AccountRecoveryModel& account) {
    const auto onReply = [](std::optional<Error> error) {
        if (AccountManager::IsLoginSuccess(error)) Game::Door().Close();
    };
    AccountManager::LoginWithUserPass(account.Username, account.Password, onReply, true);
}

}  // namespace

DESCRIBE_COMPONENT(Popup_AccountRecovery, GUI_Popup) {
    FIELDS(usernameOrNicknameInput, passwordOrTokenInput, sendButton);
    OPERATIONS(UpdateSendButton, OnSend);
}

void Popup_AccountRecovery::OnCreate() {
    GUI_Popup::OnCreate();
    Setup();
}

void Popup_AccountRecovery::SetType(AccountRecoveryType type) {
    type_ = type;
    passwordOrTokenInput->sceneItem().SetActive(type == AccountRecoveryType::PasswordOrToken);
    // Has to follow the change of type_, on which the button's rule depends: a name with an empty
    // second input enables it for DeviceId and disables it for PasswordOrToken.
    UpdateSendButton();
}

void Popup_AccountRecovery::UpdateSendButton() {
    const bool hasProof =
        type_ == AccountRecoveryType::DeviceId || !support::Trim(passwordOrTokenInput->Text()).empty();
    GeneralEM::SetEnable(*sendButton, hasProof && !support::Trim(usernameOrNicknameInput->Text()).empty());
}

void Popup_AccountRecovery::OnSend() {
    PlaySound("");
    Game::SetShowLoader(true);
    const std::string proof =
        type_ == AccountRecoveryType::DeviceId ? Core::DeviceId : support::Trim(passwordOrTokenInput->Text());
    // The type travels as its number, DeviceId as 0 and PasswordOrToken as 1, so reordering the
    // enumerators would change the request.
    network().GetRecoveredAccountInformation(
        static_cast<int>(type_), support::Trim(usernameOrNicknameInput->Text()), proof,
        {Id(), "RecoverAccount", std::bind_front(AccountRecoveryResponse, Ref(this), type_)});
}

bool Popup_AccountRecovery::AccountRecoveryResponse(Ref<Popup_AccountRecovery> popup, AccountRecoveryType type,
                                                    NetRequest& request, const ParseResult& reply) {
    Game::SetShowLoader(false);
    // Null covers a failed reply as well as one without a model. The popup then keeps its type,
    // and the player can send the same again.
    const auto* account = reply.Succeeded() ? reply.Value<AccountRecoveryModel>() : nullptr;
    if (!account) {
        Say(TryAgainString);
    } else if (account->IsRecovered) {
        LogIn(*account);
    } else if (type == AccountRecoveryType::PasswordOrToken) {
        Say(AccountNotFoundedString);
    } else if (popup) {
        // A popup that closed during the request has no input to reveal, so the message that asks
        // for more is left out with it.
        popup->SetType(AccountRecoveryType::PasswordOrToken);
        Say(PasswordOrTokenIsNeededString);
    }
    return request.Return(std::nullopt, NetRequest::Result::Handled);
}

}  // namespace Lumo::Tarvelund
