#pragma once

#include "app/navigation/GUI_Page.h"
#include "meta/shop/ShopItemManager.h"

namespace Lumo::Tarvelund {

// The shop: a menu of six groups, each of which opens a strip of tiles made from the catalogue.
class GUI_Shop : public GUI_Page {
public:
    struct ItemProtoform {
        Ref<SceneItem> protoform;
        Ref<SceneItem> protoformDiscounted;
    };

    struct ItemGroup {
        Ref<SceneItem> tab;
        Ref<SceneItem> container;
    };

    Ref<SceneItem> menu;
    Ref<SceneItem> syncingPrice;  // The spinner of a price that is being fetched.
    ItemProtoform freeProtoform, pack1Protoform, pack2Protoform, boostProtoform, elixirProtoform, stoneProtoform,
        chatProtoform, cardBackProtoform, heroPicProtoform;
    // The groups 1 to 6. The free one ends with four tiles of its own, which stay.
    ItemGroup freeItems, cardPackItems, boostItems, chatItems, cardBackItems, heroPicItems;
    int currGroupIndex = 0;

    static Ref<GUI_Shop> Instance();

    // Builds all tiles anew, over the next frames.
    void ShowPackages();
    // Does nothing for a package that has no place in the shop.
    void CreateMarketItem(const ShopPackage& package);
    // 0 is the menu.
    void OnSelectGroup(int index);
    // From a group to the menu, and from there out of the shop.
    void Back() override;

    void OnCheckMarket();
    void OnGiftCodeTouched();
    void OnAdvisorTouched();
    void OnDailyRewardsTouched();

private:
    void OnStart() override;
    Routine DoShowPackages();
    const ItemProtoform* ProtoformFor(const MarketPackageItem& package) const;

    RoutineHandle building_;
};

DESCRIBE_RECORD(GUI_Shop::ItemProtoform, protoform, protoformDiscounted);
DESCRIBE_RECORD(GUI_Shop::ItemGroup, tab, container);

}  // namespace Lumo::Tarvelund
