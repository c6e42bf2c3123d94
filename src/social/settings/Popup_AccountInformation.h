#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// Shows the credentials of the account, so that the player can keep them somewhere else than on this phone.
class Popup_AccountInformation : public GUI_Popup {
public:
    Ref<Label> username;
    Ref<Label> password;
    Ref<Button> share;

    void SetupButtons();
    void SetupUsernameAndPassword();
    void RevealPassword(bool reveal);
    void Share();
    static void SavePopupIsSeenByPlayer();

    void OnCreate() override;

private:
    void OnStart() override;
};

}  // namespace Lumo::Tarvelund
