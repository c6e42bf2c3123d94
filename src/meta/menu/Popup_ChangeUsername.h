#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

class UIFieldNote;

// Asks for a nickname, and stays open until the server accepts one. A name that is not taken is said under the field.
// The first naming and every rename later go through it.
class Popup_ChangeUsername : public GUI_Popup {
public:
    Ref<InputField> nickName;
    Ref<UIFieldNote> note;
    Ref<SceneItem> backButton;

    void SendNickName();

private:
    void OnCreate() override;
    void OnStart() override;
    static bool OnSendNickNameRespond(Ref<Popup_ChangeUsername> popup, const std::string& name, NetRequest& request,
                                      const ParseResult& reply);
};

}  // namespace Lumo::Tarvelund
