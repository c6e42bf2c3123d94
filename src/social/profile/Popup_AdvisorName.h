#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// Asks a newcomer who invited them, for a reward. The server always gets an answer: an empty name declines.
class Popup_AdvisorName : public GUI_Popup {
public:
    Ref<InputField> nickName;

    void OnOk() { SendNickname(); }
    void Back() override;
    // The popup closes when the reply comes, whatever that says.
    void SendNickname();
};

}  // namespace Lumo::Tarvelund
