#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// Victory or defeat. It leads on to the offer of the score shield, to the rewards, or straight back.
class GUI_WinLoss : public GUI_Page {
public:
    Ref<SceneItem> title;
    Ref<SceneItem> winScreen;
    Ref<SceneItem> lossScreen;
    Ref<SceneItem> backToBattle;
    Ref<SceneItem> backToDefault;
    Ref<SceneItem> continueButton;

    // Moves on.
    void Back() override;
    void UpdateScoreStone(int finalStone, int finalScore);
    void BackToBattle();
    void BackToDefault();

private:
    void OnStart() override;
    void Leave(bool goToBattle);
};

}  // namespace Lumo::Tarvelund
