#pragma once

#include "app/navigation/GUI_Page.h"
#include "meta/shop/ShopItemManager.h"

// The two ways of showing what a purchase has brought.
namespace Lumo::Tarvelund {

class UIShopPicture;

// A package's assets side by side, whose numbers count up one after another.
class Popup_ShopReceivedItems : public GUI_Popup {
public:
    struct ReceivedItem {
        Ref<UIShopPicture> picture;
        Ref<Label> countLabel;

        // A single item shows no number.
        Routine SetText(int count, float delay) const;
    };

    Ref<RectTransform> frame;
    Ref<Label> title;
    std::vector<ReceivedItem> items;

    void Setup(const ShopPackage& package);
};
DESCRIBE_RECORD(Popup_ShopReceivedItems::ReceivedItem, picture, countLabel);

// One of the card packs that fall onto the screen.
class UIShopCardPack : public Base {
public:
    // Packs lie in rows of up to five, each row on top of the one before.
    void Reset(Ref<SceneItem> container, int index, int count, float baseZ);
    void Drop();
};

// Lets the card packs that were bought fall into a heap.
class Popup_ShopPreviewCardPack : public GUI_Popup {
public:
    Ref<UIShopCardPack> cardPack1Protoform;
    Ref<UIShopCardPack> cardPack2Protoform;
    Ref<SceneItem> cardPackContainer;
    std::vector<Ref<UIShopCardPack>> packList;

    void Setup(int packCount, Asset asset);

private:
    Routine DropPacks(Ref<UIShopCardPack> protoform, int count);
};

}  // namespace Lumo::Tarvelund
