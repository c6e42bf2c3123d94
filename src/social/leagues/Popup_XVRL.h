#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// Sends the player to a league that is run outside the game, with their id on the clipboard.
class Popup_XVRL : public GUI_Popup {
public:
    float openDelay = 2;
    Ref<Button> copyButton;
    Ref<RectTransform> inProgress;
    Ref<Label> id;

    static Ref<Popup_XVRL> Display();

    // Only copying closes it.
    void Back() override {}

private:
    void OnStart() override;
    void Copy();
    Routine Leave();
};

// The menu's way to that league. Whether it shows is settled when it is created.
class UiXVRLLeagueButton : public Component {
public:
    Ref<SceneItem> spells;  // Takes its place while no league is offered.

    static bool XVRLLeagueEnable();

private:
    void OnCreate() override;
};

}  // namespace Lumo::Tarvelund
