#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// Changes the password of a player who knows the present one. It takes only a password that a login elsewhere can
// send as it was typed, and says why it does not take another.
class Popup_ChangePass : public GUI_Popup {
public:
    Ref<InputField> currentPassword;
    Ref<InputField> newPassword;
    Ref<SceneItem> wrongPassword;
    Ref<Label> unusablePassword;
    Ref<Button> sendButton;

    void OnCurrentPassword();
    void OnNewPassword();
    void OnSend();

private:
    void OnStart() override;
    void OnFrame() override;

    bool knowsPassword_ = false;
    bool isUsable_ = true;
    bool isCut_ = false;  // The limit kept out some of the new password.
};

// Has the server write to the e-mail address of an account.
class Popup_ForgotPass : public GUI_Popup {
public:
    Ref<InputField> userEmail;
    Ref<Button> sendButton;

    void OnSend();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Lumo::Tarvelund
