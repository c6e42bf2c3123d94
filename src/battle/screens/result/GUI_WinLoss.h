#pragma once

#include "battle/screens/result/ResultPage.h"

namespace Lumo::Tarvelund {

// Victory or defeat. It leads on to the offer of the score shield, to the rewards, or straight back.
class GUI_WinLoss : public ResultPage {
public:
    Ref<SceneItem> title;
    Ref<SceneItem> winScreen;
    Ref<SceneItem> lossScreen;
    Ref<SceneItem> continueButton;

    // Moves on.
    void Back() override;
    void UpdateScoreStone(int finalStone, int finalScore);

private:
    void OnStart() override;
};

}  // namespace Lumo::Tarvelund
