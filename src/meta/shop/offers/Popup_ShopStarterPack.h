#pragma once

#include "app/navigation/GUI_Page.h"
#include "meta/shop/offers/OfferClock.h"

namespace Lumo::Tarvelund {

// The amount of one asset in a starter pack. It hides when the pack has none.
class UiStarterPackItem : public Base {
public:
    Asset type = Asset::Null;
    Ref<Label> count;

    void Setup(const MarketPackageItem& package);
    Asset Type() const { return type; }
    // 1500 is "1.5 K".
    static std::string GetSimplifiedCountText(int count);

private:
    static std::string ShapedCount(std::string_view text);
};

// One starter pack with its price.
class UiStarterPack : public Base {
public:
    std::vector<Ref<SceneItem>> pictures;
    std::vector<Ref<UiStarterPackItem>> items;
    Ref<Label> title, discountPercent, finalPrice, oldPrice;
    Ref<RectTransform> discountPercentBack;
    Ref<Button> purchaseButton;

    void Setup(const ShopPackage& package, Ref<GUI_Popup> parentPopup);
    // "-" for an unknown currency.
    static std::string GetDisplayPriceText(std::string_view price, PriceCurrency priceCurrency);
};

// A frame for so many packs. It closes its popup when the first one's offer, or the main menu, has gone.
class UiStarterPackPanel : public Base {
public:
    Ref<Button> closeButton;
    std::vector<Ref<UiStarterPack>> packs;
    Ref<Label> timer;

    void Setup(const ShopPackages& packages, Ref<GUI_Popup> parent);
    void Back();

private:
    void OnFrame() override;

    OfferClock clock_;
    Ref<GUI_Popup> parentPopup;
    Ref<GUI_Page> mainMenu;
};

// Offers a new player one pack, or two side by side.
class Popup_ShopStarterPack : public GUI_Popup {
public:
    Ref<UiStarterPackPanel> panel_1Pack;
    Ref<UiStarterPackPanel> panel_2Pack;

    Ref<Popup_ShopStarterPack> Setup(const ShopPackages& packages);
    void DeactivateAllPanels();
};

}  // namespace Lumo::Tarvelund
