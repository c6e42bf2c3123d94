#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// A start page that offers the ways in. It tries the stored account at once, and the profile's arrival replaces it
// with the main menu. Once the server has refused the stored pair as wrong, that is neither tried nor offered to play
// as a guest: the account is recovered in its place.
class GUI_FirstPage : public GUI_Page {
public:
    Ref<SceneItem> guestButton;
    Ref<SceneItem> recoverButton;

    void OnLoginButton();
    void OnRegisterButton();
    void OnGuestButton();
    void OnRecoverButton();
    // Asks whether to quit.
    void Back() override;

private:
    void OnStart() override;
};

// The terms of use, which only accepting them closes.
class Popup_TermsOfUse : public GUI_Popup {
public:
    void Setup(Callback onAccepted) { callback = std::move(onAccepted); }
    void Accept();
    void Back() override {}

private:
    Callback callback;
};

}  // namespace Lumo::Tarvelund
