#pragma once

#include "app/navigation/GUI_Page.h"
#include "meta/shop/offers/OfferClock.h"

namespace Lumo::Tarvelund {

class UIShopPicture;

// A special offer over the main menu. It closes by itself when the offer or the menu has gone.
class Popup_ShopPopup : public GUI_Popup {
public:
    // The line of one product.
    struct Titles {
        Ref<SceneItem> kickstand;
        Ref<Label> productCount, productTitle, extraFree;
    };

    Ref<Label> lable, description, activeTime, discountPercent, mainPrice, discountPrice;
    Ref<SceneItem> syncingPrice;
    // The burst behind the percentage, the stroke through the old price, and so on.
    std::vector<Ref<SceneItem>> discountParts;
    // In both lists the first slot serves a package of one product, and the others one of several.
    std::vector<Titles> titles;
    std::vector<Ref<UIShopPicture>> pictures;

    Ref<Popup_ShopPopup> Setup(ShopPackage package);
    void OnOK();
    // Despite its name: whether the offer costs real money.
    bool IsFree() const;

private:
    void OnFrame() override;
    void ShowProducts();
    void ShowPictures();

    ShopPackage pack;
    OfferClock clock_;
    Ref<GUI_Page> mainMenu;
};
DESCRIBE_RECORD(Popup_ShopPopup::Titles, kickstand, productCount, productTitle, extraFree);

}  // namespace Lumo::Tarvelund
