#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// Changes the password of a player who knows the present one.
class Popup_ChangePass : public GUI_Popup {
public:
    Ref<InputField> currentPassword;
    Ref<InputField> newPassword;
    Ref<SceneItem> wrongPassword;
    Ref<Button> sendButton;

    void OnCurrentPassword();
    void OnSend();

private:
    void OnStart() override;
    void OnFrame() override;

    bool knowsPassword_ = false;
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
