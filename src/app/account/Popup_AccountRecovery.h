#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// Finds a lost account and logs in to it: first on the strength of the device, then of a password or a mailed token.
class Popup_AccountRecovery : public GUI_Popup {
public:
    enum class AccountRecoveryType { DeviceId, PasswordOrToken };

    Ref<InputField> usernameOrNicknameInput;
    Ref<InputField> passwordOrTokenInput;
    Ref<Button> sendButton;

    // Goes back to asking for the name alone.
    void Setup() { SetType(AccountRecoveryType::DeviceId); }
    void UpdateSendButton();
    void OnSend();

private:
    void OnCreate() override;
    void SetType(AccountRecoveryType type);
    static bool AccountRecoveryResponse(Ref<Popup_AccountRecovery> popup, AccountRecoveryType type, NetRequest& request,
                                        const ParseResult& reply);

    AccountRecoveryType type_{};
};

}  // namespace Lumo::Tarvelund
