#pragma once

#include "meta/collection/trade/SellingCell.h"

namespace Lumo::Tarvelund {

// A card that came out of a pack. It glides to wherever it is sent, and after a moment offers to sell a spare copy.
class UICardParent_Pack : public SellingCell {
public:
    Ref<Button> frontButton;
    Ref<SceneItem> backLight;
    Ref<SceneItem> rarityLight;  // Carries a UIColorAnimation.

    int index = 0;  // Its place in the pack.
    Vec3 destPosition{0};
    Vec3 destScale{1};

    // Also adds the copy to the collection.
    void UpdateData(std::string_view cardcode);
    void SellCard();
    void OnTouch() { GoAway(); }
    void GoAway();

private:
    void OnCreate() override;
    void OnFrame() override;
    void EnableButton();
    bool HasSpare() const;
    Ref<Component> Screen() const override;
    void OnSold() override;

    int rarity = 0;
    bool offered = false;  // The sell button is up, and this copy is not being sold.
};

}  // namespace Lumo::Tarvelund
