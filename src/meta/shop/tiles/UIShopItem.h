#pragma once

#include "app/Base.h"
#include "meta/shop/ShopItemManager.h"

// The parts of a shop tile. Each shows one side of a package, which it gets through the message "UpdateData"; a tile
// carries whichever of them it needs.
namespace Lumo::Tarvelund {

// The title, the mark of a new package, and what a touch does.
class UIShopItem : public Base {
public:
    Ref<Label> title;
    Ref<SceneItem> newNotificon;  // Optional.
    ShopPackage marketData;

    void UpdateData(ShopPackage package);
    // A look is previewed; anything else is bought.
    virtual void OnTouch();

private:
    void OnEnable() override { ShowMark(); }
    void ShowMark();
};

// The picture, the main price and the free extra.
class UIShopItemForSale : public Base {
public:
    Ref<Label> mainPrice;
    Ref<Label> extraFee;      // Optional.
    Ref<SceneItem> pictures;  // Optional; the package picks one of its children.

    void UpdateData(ShopPackage package);
    // Despite its name: whether the package costs real money.
    bool IsFree() const { return isFree_; }

private:
    bool isFree_ = false;
};

class UIShopItemDiscounted : public Base {
public:
    Ref<Label> discountedPrice;
    Ref<Label> discountedPercent;

    void UpdateData(ShopPackage package);
};

// A ribbon such as "Best value".
class UIShopItemSpecialLabel : public Base {
public:
    Ref<SceneItem> specialContent;

    void UpdateData(ShopPackage package);
};

// The countdowns to the end of an offer and to the end of a lock. Either asks for a new catalogue when it runs out.
class UIShopItemTimer : public Base {
public:
    bool usePrefix = true;
    Ref<Label> activeTimer;
    Ref<Label> inactiveTimer;
    // All three are optional.
    Ref<SceneItem> lockScreen;
    Ref<SceneItem> unlockScreen;
    Ref<SceneItem> ownedMark;

    void UpdateData(ShopPackage package);

private:
    void OnFrame() override;
    void CountDown(int& total, Label& label, int format) const;

    int totalActiveTime = 0;
    int totalInactiveTime = 0;
};

// The first few stickers of a pack.
class UIShopItemChat : public Base {
public:
    std::vector<Ref<Label>> previews;
    ShopPackage marketData;

    void UpdateData(ShopPackage package);
    void OnTouch();
};

}  // namespace Lumo::Tarvelund
