#pragma once

#include "app/dialogs/Popup_MessageBox.h"

namespace Lumo::Tarvelund {

// After a defeat, offers for a few seconds to buy the lost league score back. However it ends, the result page goes on.
class Popup_ScoreShieldConfirm : public Popup_MessageBox {
public:
    Ref<Label> priceText;
    float lifeTime = 5;

    Ref<Popup_ScoreShieldConfirm> SetDefaults(int curStone, int curScore, int price);
    void OnOk();
    void Back() override;

private:
    // What the player has once it closes.
    int score = 0;
    int stone = 0;
};

}  // namespace Lumo::Tarvelund
