#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/wire/Error.h"

namespace Lumo::Tarvelund {

class UIFieldNote;

// Asks for a user name and a password: to register them, to log in with them, or to confirm a reset of the profile.
// A name is an e-mail address or a number, and a number's password is a number too.
class Popup_UserPass : public GUI_Popup {
public:
    enum class DialogMode { REGISTER, LOGIN, RESET_PROFILE };

    // Set before the popup opens.
    static inline DialogMode mode = DialogMode::REGISTER;

    Ref<Label> title;
    Ref<Label> desc;
    Ref<InputField> userEmail;
    Ref<InputField> userPassword;
    // Each says under its field that the field's limit kept out some of what was typed.
    Ref<UIFieldNote> userNote;
    Ref<UIFieldNote> passwordNote;
    Ref<Button> sendButton;
    Ref<Button> forgotButton;

    static Ref<Popup_UserPass> Open(DialogMode dialogMode);
    // What a login sends of a password typed for that user name.
    static std::string PasswordAsSent(std::string_view username, std::string_view password);

    void OnSend();
    // Confirms a reset by the user name alone.
    void OnSendJustUsername();
    void OnForgot();

private:
    void OnCreate() override;
    void OnStart() override;
    void Send(const std::string& username, const std::string& password);
    static void OnLoginRespond(Ref<Popup_UserPass> popup, std::optional<Error> error);
    static bool OnRegisterRespond(Ref<Popup_UserPass> popup, const std::pair<std::string, std::string>& pair,
                                  NetRequest& request, const ParseResult& reply);
    // The profile's id of the account that the run shows, empty before its profile came.
    static std::string ShownAccount();
    static bool OnRegisteredAccount(Ref<Popup_UserPass> popup, const std::pair<std::string, std::string>& pair,
                                    const std::string& shown, NetRequest& request, const ParseResult& reply);

    float sendButtonPositionX = 0;
};

}  // namespace Lumo::Tarvelund
