#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// What the pages after a match share: the two ways out of the battle scene, of which one is offered.
class ResultPage : public GUI_Page {
public:
    Ref<SceneItem> backToBattle;
    Ref<SceneItem> backToDefault;

    // On to the choice of a hero for another match.
    void BackToBattle() { Leave(true); }
    // To the page of the match's mode.
    void BackToDefault() { Leave(false); }

protected:
    void ShowExit(bool playAgain);

private:
    void Leave(bool goToBattle);
};

}  // namespace Lumo::Tarvelund
