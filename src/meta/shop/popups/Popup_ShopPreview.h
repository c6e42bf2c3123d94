#pragma once

#include "app/navigation/GUI_Page.h"
#include "meta/shop/ShopItemManager.h"

namespace Lumo::Tarvelund {

// What the previews share: a package's name and price, and the button that buys it.
class Popup_ShopPreview : public GUI_Popup {
public:
    Ref<Button> buyButton;
    Ref<Label> title;
    Ref<Label> price;

    void OnBuyButton();

protected:
    // Gives the package's asset.
    Asset Present(ShopPackage package);

    ShopPackage pack;
};

// A card design on two cards, which a finger turns round.
class Popup_ShopPreviewCardBack : public Popup_ShopPreview {
public:
    Ref<SceneItem> leftObject;
    Ref<SceneItem> rightObject;

    void Setup(ShopPackage package);

private:
    void OnFrame() override;
    void Turn(Vec3& angles) const;

    Vec3 leftRotation{0};
    Vec3 rightRotation{0};
    Ref<SceneItem> selectedObject;
};

// A hero's second look. The shop's tiles are hidden behind it.
class Popup_ShopPreviewHeroPic : public Popup_ShopPreview {
public:
    Ref<SceneItem> container;

    Ref<Popup_ShopPreviewHeroPic> Setup(ShopPackage package);

private:
    void OnEnable() override;
    void OnDisable() override;
};

// All the stickers of a pack.
class Popup_ShopPreviewSticker : public Popup_ShopPreview {
public:
    Ref<SceneItem> container;

    void Setup(ShopPackage package);
};

}  // namespace Lumo::Tarvelund
