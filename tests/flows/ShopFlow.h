/*
 * Takes the player from the main menu into the shop, finds a package's tile and presses it, and
 * reads the resulting stock from the server's side. EnterShop comes first, because the tile
 * lookups go through the live GUI_Shop instance.
 */
#pragma once

#include "meta/shop/GUI_Shop.h"
#include "meta/shop/tiles/UIShopItem.h"
#include "standin/server/player/Inventory.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {

// A flow that goes shopping. The ids are those of standin/content/shop.yaml.
class ShopFlow : public Flow {
protected:
    static void Enrich(standin::Account& made) { made.Edit<standin::Inventory>().Give(Asset::Stone_0, 2000); }

    // From the main menu, and on to a stall if one is named.
    void EnterShop(const std::string& stall = {}) {
        robot.Press("GUI_MainMenu/Shop");
        WaitForPage("GUI_Shop");
        if (!stall.empty()) robot.Press("Stalls/" + stall);
    }

    static std::vector<Ref<UIShopItem>> TilesOf(std::string_view packageId) {
        auto tiles = GUI_Shop::Instance()->GetComponentsInChildren<UIShopItem>(true);
        std::erase_if(tiles, [&](Ref<UIShopItem> tile) { return tile->marketData->PackageId != packageId; });
        return tiles;
    }

    Ref<SceneItem> Tile(std::string_view packageId) {
        // Zero or two matching tiles both keep the wait going, so once it succeeds front() has
        // exactly one tile to take.
        robot.WaitUntil([&] { return !ShopItemManager::IsDownloading && TilesOf(packageId).size() == 1; }, "a tile");
        return TilesOf(packageId).front()->sceneItem().Find("Button");
    }

    void PressTile(std::string_view packageId) {
        robot.ScrollTo(Tile(packageId));
        // Looked up afresh after the scroll, so the press again waits for downloads to end and for
        // a single match.
        robot.Press(Tile(packageId));
    }

    int OnServer(Asset asset) { return server.Read<standin::Inventory>(account.id).Count(asset); }
};

}  // namespace Lumo::Tarvelund
