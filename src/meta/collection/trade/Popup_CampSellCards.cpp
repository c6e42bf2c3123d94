#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "meta/collection/GUI_Camp.h"
#include "meta/collection/UICard.h"
#include "meta/collection/trade/SellingCell.h"

namespace Lumo::Tarvelund {

// Sells all spare copies of its card with one touch.
class UICardParent_Preview : public SellingCell {
public:
    void UpdateData(std::string_view cardcode) {
        ShowCard(cardcode);
        additionalCount = cardData->SpareCount();
        ShowPrice(additionalCount);
    }

    void SellCard() {
        Sell(additionalCount, "UICardParent_Preview", [] {
            if (const auto camp = guiManager().CurrentPage<GUI_Camp>()) camp->ChangeDisplayCards(0);
        });
    }

private:
    void OnStart() override {
        if (const auto card = GetComponentInChildren<UICard>()) UpdateData(card->code);
    }
    Ref<Component> Screen() const override { return guiManager().CurrentPopup(); }
    void OnElixirLanded() override { Destroy(sceneItem()); }

    int additionalCount = 0;
};

// Shown when elixir is short: the spare cards that could be sold for some, and the way to the shop.
class Popup_CampSellCards : public GUI_Popup {
public:
    Ref<SceneItem> title;
    Ref<Label> desc;
    Ref<RectTransform> frame;
    Ref<SceneItem> container;
    Ref<SceneItem> cardParentProtoform;

    void GotoShop(int groupIndex) override {
        guiManager().ClosePopup(true);
        Base::GotoShop(groupIndex);
    }

private:
    void OnStart() override {
        TransformEM::RemoveChildren(*container);
        const auto cards = game().playerCards->GetCardsForSell();
        title->SetActive(!cards.empty());
        if (cards.empty()) {
            TransformEM::SetAnchordHeight(*frame, 240);
            desc->SetAlignment({});
        }
        GeneralEM::SetText(*desc, GameStringTable::Get(cards.empty() ? 102314 : 102309, true));
        UICard::AddCardsToContainer(cards, container, 0.33f, cardParentProtoform);
    }
};

DESCRIBE_COMPONENT(UICardParent_Preview, SellingCell) {
    OPERATIONS(SellCard);
}

DESCRIBE_COMPONENT(Popup_CampSellCards, GUI_Popup) {
    FIELDS(title, desc, frame, container, cardParentProtoform);
}

}  // namespace Lumo::Tarvelund
