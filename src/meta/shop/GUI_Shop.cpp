/*
 * Runs the shop page: it fills the strips of six groups with tiles from the catalogue and moves
 * between the menu and a group. The table of tabs ties a group's number to its packages, its
 * container, its hint and its counter of new items, and the other methods look things up there.
 * ShowPackages clears the strips and starts a routine that waits for the catalogue and then builds
 * tiles over several frames, the open group first. currGroupIndex links the two halves:
 * OnSelectGroup sets it, and the routine reads it while it builds.
 */
#include "meta/shop/GUI_Shop.h"

#include <algorithm>

#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/LumoEM.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "meta/collection/Popup_DailyReward.h"
#include "meta/shop/Purchasing.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int tilesPerFrame = 2;

// The member pointer lets one constant table serve whichever shop object is at hand. A null
// setNewCount means that the group has no counter to reset, and fixedTiles is the number of
// children at the container's end that do not come from the catalogue.
struct Tab {
    int index;
    MarketPackageGroup holds;
    GUI_Shop::ItemGroup GUI_Shop::* group;
    DialogType hint;
    void (*setNewCount)(int) = nullptr;
    int fixedTiles = 0;
};

using enum MarketPackageGroup;
const std::array<Tab, 6> tabs{{
    {1, Free, &GUI_Shop::freeItems, DialogType::Dialog_Shop_Free, nullptr, 4},
    {2, CardPack, &GUI_Shop::cardPackItems, DialogType::Dialog_Shop_Packs, ShopItemManager::SetNewCardPackCount},
    {3, Boost, &GUI_Shop::boostItems, DialogType::Dialog_Shop_Resrc, ShopItemManager::SetNewBoosterCount},
    {4, Stickers, &GUI_Shop::chatItems, DialogType::Dialog_Shop_Stickers, ShopItemManager::SetNewStickerPackCount},
    {5, CardBack, &GUI_Shop::cardBackItems, DialogType::Dialog_Shop_Backs, ShopItemManager::SetNewCardBackCount},
    {6, HeroPicture, &GUI_Shop::heroPicItems, DialogType::Dialog_Shop_Heros, ShopItemManager::SetNewHeroPicCount},
}};

// Gives null for a package whose group has no tab, such as Ticket.
const Tab* TabFor(const MarketPackageItem& package) {
    const auto tab = std::ranges::find(tabs, package.Group, &Tab::holds);
    return tab == tabs.end() ? nullptr : &*tab;
}

}  // namespace

DESCRIBE_COMPONENT(GUI_Shop, GUI_Page) {
    FIELDS(menu, syncingPrice, freeProtoform, pack1Protoform, pack2Protoform, boostProtoform, elixirProtoform);
    FIELDS(stoneProtoform, chatProtoform, cardBackProtoform, heroPicProtoform);
    FIELDS(freeItems, cardPackItems, boostItems, chatItems, cardBackItems, heroPicItems);
    OPERATIONS(OnSelectGroup, OnCheckMarket, OnGiftCodeTouched, OnAdvisorTouched, OnDailyRewardsTouched);
}

Ref<GUI_Shop> GUI_Shop::Instance() {
    return Scene::Single<GUI_Shop>();
}

void GUI_Shop::OnStart() {
    AnalyticsManager::Shop::SendOpenShop();
    Game::Door().Open(0);
    Game::SetShowLoader(false);
    ShowPackages();
    DelayCall(0.2f, [this] {
        // The player may have opened a group within the delay, and the menu's hint would then be
        // out of place.
        if (menu->ActiveInHierarchy()) MessageBoxManager::ShowHintOnce(DialogType::Dialog_Shop);
    });
}

void GUI_Shop::ShowPackages() {
    // A routine still at work would go on adding its tiles to the strips that are cleared here,
    // and packages would appear twice.
    building_.Stop();
    for (const Tab& tab : tabs) {
        const SceneItem& container = *(this->*tab.group).container;
        // The fixed tiles stand last, so the loop stops before them: of nine children in the free
        // group, 0 to 4 go and 5 to 8 stay. The indices hold because a destroyed child keeps its
        // place until the frame ends.
        for (int i = 0; i < container.ChildCount() - tab.fixedTiles; ++i) {
            container.Child(i)->SetActive(false);  // So that it takes no place in its last frame.
            Destroy(container.Child(i));
        }
    }
    building_ = StartRoutine(DoShowPackages());
}

// The tiles of the open group come first. Once the curtain is open they come all at once, so that a new catalogue
// makes the strip neither blink nor lose its place.
Routine GUI_Shop::DoShowPackages() {
    if (ShopItemManager::IsDownloading) {
        // The busy state lasts for this block, so it ends with the wait and does not cover the
        // building.
        const Game::Busy busy;
        co_await Until([] { return !ShopItemManager::IsDownloading; });
    }

    ShopPackages left = ShopItemManager::Packages();
    // This also guarantees that TabFor finds a tab for whatever is left, which isInOpenGroup
    // relies on when it reads the index.
    std::erase_if(left,
                  [&](const auto& package) { return !ShopItemManager::CanShowPackage(*package) || !TabFor(*package); });
    const auto isInOpenGroup = [this](const ShopPackage& package) { return TabFor(*package)->index == currGroupIndex; };
    for (int built = 0; !left.empty(); ++built) {
        const bool isAwaited = Game::Door().IsOpen() && std::ranges::any_of(left, isInOpenGroup);
        // With the curtain closed, the routine waits before tiles 0, 2, 4 and so on, which makes
        // two per frame. With it open, there is no wait until the open group is complete; the
        // other groups then follow at two per frame.
        if (built % tilesPerFrame == 0 && !isAwaited) co_await NextFrame();
        // Sorted again for every tile, because the player may open another group between frames.
        // The stable form keeps the catalogue's order within a group.
        std::ranges::stable_partition(left, isInOpenGroup);
        CreateMarketItem(left.front());
        left.erase(left.begin());
    }
}

void GUI_Shop::CreateMarketItem(const ShopPackage& package) {
    const Tab* tab = TabFor(*package);
    const ItemProtoform* pair = ProtoformFor(*package);
    if (!tab || !pair) return;
    const auto protoform = package->IsDiscounted() ? pair->protoformDiscounted : pair->protoform;
    if (!protoform) return;

    // A message reaches only active items, and the group may be switched off.
    const auto tile = Instantiate(protoform);
    tile->BroadcastMessage("UpdateData", package);
    tile->SetParent((this->*tab->group).container);
    // Catalogue tiles must stand before the fixed ones, or ShowPackages would remove the wrong
    // children. Each goes to the very front, so packages A and B end up as B, A and then the fixed
    // tiles.
    if (package->Group == Free) tile->SetAsFirstSibling();
}

const GUI_Shop::ItemProtoform* GUI_Shop::ProtoformFor(const MarketPackageItem& package) const {
    const Asset asset = FirstAsset(package);
    // The free group is tested before any asset, since a free package takes the free tile whatever
    // it holds. Otherwise the first asset decides, and one without a tile of its own yields null,
    // so that CreateMarketItem skips the package.
    if (package.Group == Free) return &freeProtoform;
    if (LumoEM::IsCardBack(asset)) return &cardBackProtoform;
    if (LumoEM::IsHeroPic(asset)) return &heroPicProtoform;
    if (LumoEM::IsStickerPack(asset)) return &chatProtoform;
    switch (asset) {
        case Asset::Stone_0: return &stoneProtoform;
        case Asset::Elixir_1: return &elixirProtoform;
        case Asset::NormalCardPack_2: return &pack1Protoform;
        case Asset::Booster_7: return &boostProtoform;
        case Asset::SpecialCardPack_29: return &pack2Protoform;
        default: return nullptr;
    }
}

void GUI_Shop::OnSelectGroup(int index) {
    currGroupIndex = index;
    menu->SetActive(index == 0);
    for (const Tab& tab : tabs) {
        const ItemGroup& group = this->*tab.group;
        group.tab->SetActive(tab.index == index);
        // The hint is for a group that has something from the catalogue. The free strip with just
        // its four fixed tiles shows none.
        if (tab.index != index || group.container->ChildCount() <= tab.fixedTiles) continue;
        DelayCall(0.1f, [hint = tab.hint] { MessageBoxManager::ShowHintOnce(hint); });
    }
}

void GUI_Shop::Back() {
    if (menu->ActiveSelf()) return GUI_Page::Back();
    const auto tab = std::ranges::find(tabs, currGroupIndex, &Tab::index);
    // The counter of new items is reset on leaving a group, not on opening it.
    if (tab != tabs.end() && tab->setNewCount) tab->setNewCount(0);
    OnSelectGroup(0);
}

void GUI_Shop::OnCheckMarket() {
    Purchasing::CheckMarketPurchases();
}

void GUI_Shop::OnGiftCodeTouched() {
    guiManager().OpenPopup("Popup_ShopSendGiftCode");
}

void GUI_Shop::OnAdvisorTouched() {
    // The shop may be gone by the time the player answers, so the callback holds a reference that
    // it can test.
    Popup_MessageBox::Show(101051, 500, 200, [shop = Ref(this)](bool) {
        if (shop) shop->InviteSocialFriends();
    });
}

void GUI_Shop::OnDailyRewardsTouched() {
    Popup_DailyReward::Display(true);
}

}  // namespace Lumo::Tarvelund
