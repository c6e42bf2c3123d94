#include "meta/collection/packs/UICardParent_Pack.h"

#include "app/content/CardManager.h"
#include "app/navigation/GUIManager.h"
#include "app/widgets/UIColorAnimation.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "meta/collection/GUI_OpenCardPack.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UICardParent_Pack, SellingCell) {
    FIELDS(frontButton, backLight, rarityLight);
    OPERATIONS(SellCard, OnTouch, GoAway);
}

void UICardParent_Pack::OnCreate() {
    destScale = transform().LocalScale();
    sellButton->sceneItem().SetActive(false);
}

void UICardParent_Pack::UpdateData(std::string_view cardcode) {
    Schedule("EnableButton", 2, [self = Ref(this)] { self->EnableButton(); });
    ShowCard(cardcode);
    ++cardData->count;
    ShowPrice(1);
    frontButton->interactable = false;

    rarity = CardManager::GetRarityFromCode(cardcode);
    backLight->SetActive(rarity > 3);
    rarityLight->SetActive(rarity > 1);
    rarityLight->GetComponent<UIColorAnimation>()->multiply = CardManager::GetColorByRarityCode(rarity);
}

void UICardParent_Pack::OnFrame() {
    const auto rect = rectTransform();
    const float share = Time::Delta() * 5;
    rect->SetAnchoredPosition3D(Lerp(rect->AnchoredPosition3D(), destPosition, share));
    rect->SetLocalScale(Lerp(rect->LocalScale(), destScale, share));
    // Another copy from the same pack may have been sold meanwhile, and then this one is no longer spare.
    if (offered && !HasSpare()) {
        offered = false;
        sellButton->sceneItem().SetActive(false);
    }
}

bool UICardParent_Pack::HasSpare() const {
    return cardData->count > (rarity < 4 ? 2 : 1);
}

void UICardParent_Pack::EnableButton() {
    offered = HasSpare();
    sellButton->sceneItem().SetActive(offered);
    frontButton->interactable = true;
}

void UICardParent_Pack::SellCard() {
    offered = false;
    Sell(1, "PreviewCard");
}

void UICardParent_Pack::GoAway() {
    destPosition = {0, 1000, 0};
    Destroy(sceneItem(), 0.3f);
}

Ref<Component> UICardParent_Pack::Screen() const {
    return guiManager().CurrentPage<GUI_OpenCardPack>();
}

void UICardParent_Pack::OnSold() {
    Schedule("GoAway", 1, [self = Ref(this)] { self->GoAway(); });
}

}  // namespace Lumo::Tarvelund
