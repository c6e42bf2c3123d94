#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

class UISandGlass;

// The challenger's wait for an answer. The player cannot close it.
class Popup_FriendlyWait : public GUI_Popup {
public:
    Ref<Label> timer;
    Ref<Label> desc;
    Ref<UISandGlass> sandGlass;

    // The callback runs when the time is up, after the popup has closed.
    void Setup(int messageId, int waitSeconds, Callback onTimeout);
    void CloseMe() { GUI_Popup::Back(); }
    void Back() override {}

private:
    void OnFrame() override;
    void OnTimeout();

    Callback callback;
    int timeOut = 0;
    support::DateTime timeSource = support::DateTime::Now();
};

}  // namespace Lumo::Tarvelund
