#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// Asks for a nickname, and stays open until the server accepts one.
class Popup_ChangeUsername : public GUI_Popup {
public:
    Ref<InputField> nickName;
    Ref<SceneItem> backButton;

    void SendNickName();

private:
    void OnStart() override;
    static bool OnSendNickNameRespond(Ref<Popup_ChangeUsername> popup, const std::string& name, NetRequest& request,
                                      const ParseResult& reply);
};

}  // namespace Lumo::Tarvelund
