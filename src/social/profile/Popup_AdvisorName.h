#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

class UIFieldNote;

// Asks a newcomer who invited them, for a reward. The server always gets an answer: an empty name declines.
class Popup_AdvisorName : public GUI_Popup {
public:
    Ref<InputField> nickName;
    Ref<UIFieldNote> note;

    // A name that can be nobody's is not sent, and the note under the field says why.
    void OnOk();
    void Back() override;
    // The popup closes when the reply comes, whatever that says.
    void SendNickname();

private:
    void OnCreate() override;
};

}  // namespace Lumo::Tarvelund
