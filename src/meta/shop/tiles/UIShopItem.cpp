/*
 * Fills the parts of a shop tile from a package and reacts to touches. The work is split among
 * components that each take the package in their own UpdateData: name and mark, price and picture,
 * discount, special label, timers and sticker previews. UIShopItem and UIShopItemChat keep the
 * package for a later touch, while the timer keeps just its two totals and counts them down frame
 * by frame. When a countdown ends, the timer asks the server for packages again.
 */
#include "meta/shop/tiles/UIShopItem.h"

#include "app/content/GameStringTable.h"
#include "app/content/StickerManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/LumoEM.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/widgets/UIProfileNumber.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/shop/GUI_Shop.h"
#include "meta/shop/Purchasing.h"
#include "meta/shop/ShopPrice.h"
#include "meta/shop/popups/Popup_ShopPreview.h"
#include "meta/shop/tiles/UIShopPicture.h"

namespace Lumo::Tarvelund {
namespace {

// Where the counter of an asset has its gains fly in from; null for an asset without one.
Ref<RectTransform>* OriginOf(Asset asset) {
    // The address of the shared Ref is returned, not a copy, so that OnTouch can put the touched
    // tile's button into it.
    switch (asset) {
        case Asset::Stone_0: return &UIProfileNumber::StoneOrigin;
        case Asset::Elixir_1: return &UIProfileNumber::KimiaOrigin;
        case Asset::NormalCardPack_2: return &UIProfileNumber::CPackOrigin;
        case Asset::Booster_7: return &UIProfileNumber::BoostOrigin;
        default: return nullptr;
    }
}

// Tiles also stand outside the shop.
Ref<SceneItem> Spinner() {
    const auto shop = GUI_Shop::Instance();
    // Null is handed on to ShopPrice as having no spinner.
    return shop ? shop->syncingPrice : nullptr;
}

}  // namespace

DESCRIBE_COMPONENT(UIShopItem, Base) {
    FIELDS(title, newNotificon);
    OPERATIONS(UpdateData, OnTouch);
}

DESCRIBE_COMPONENT(UIShopItemForSale, Base) {
    FIELDS(mainPrice, extraFee, pictures);
    OPERATIONS(UpdateData);
}

DESCRIBE_COMPONENT(UIShopItemDiscounted, Base) {
    FIELDS(discountedPrice, discountedPercent);
    OPERATIONS(UpdateData);
}

DESCRIBE_COMPONENT(UIShopItemSpecialLabel, Base) {
    FIELDS(specialContent);
    OPERATIONS(UpdateData);
}

DESCRIBE_COMPONENT(UIShopItemTimer, Base) {
    FIELDS(usePrefix, activeTimer, inactiveTimer, lockScreen, unlockScreen, ownedMark);
    OPERATIONS(UpdateData);
}

DESCRIBE_COMPONENT(UIShopItemChat, Base) {
    FIELDS(previews);
    OPERATIONS(UpdateData, OnTouch);
}

void UIShopItem::UpdateData(ShopPackage package) {
    // The package is stored first, since ShowMark reads it from there.
    marketData = std::move(package);
    title->SetText(PersianText(marketData->Title));
    ShowMark();
}

void UIShopItem::ShowMark() {
    // A tile need not have a mark, and ShowMark may be called before there is a package.
    if (marketData && newNotificon) newNotificon->SetActive(ShopItemManager::IsNewPackage(marketData->PackageId));
}

void UIShopItem::OnTouch() {
    if (!marketData) return;
    const Asset asset = FirstAsset(*marketData);
    // The click is reported before the branches below, so it counts whether a preview opens, a
    // purchase starts or nothing can be bought.
    AnalyticsManager::Shop::SendClickShopItem(asset);
    if (LumoEM::IsCardBack(asset)) return guiManager().OpenPopup<Popup_ShopPreviewCardBack>()->Setup(marketData);
    // The cast drops the Ref that this Setup returns, as OnTouch returns nothing. Card backs and
    // hero pictures are not bought here but from their preview.
    if (LumoEM::IsHeroPic(asset)) return void(guiManager().OpenPopup<Popup_ShopPreviewHeroPic>()->Setup(marketData));
    // The origin is set before the purchase, so that it is in place when the gains arrive. Assets
    // without a counter leave the origins as they are.
    if (auto* origin = OriginOf(asset)) *origin = GetComponentInChildren<Button>()->rectTransform();
    if (ShopItemManager::CanBuyPackage(*marketData)) Purchasing::Purchase(marketData->PackageId, marketData->Store);
}

void UIShopItemForSale::UpdateData(ShopPackage package) {
    // The pictures are optional, and a negative index stands for no choice, so there is nothing to
    // scale.
    if (pictures) {
        const PictureChoice choice(package->Picture);
        TransformEM::SetActiveChild(*pictures, choice.index);
        if (choice.index >= 0) choice.Scale(pictures->transform());
    }

    mainPrice->sceneItem().SetActive(!package->MainPrice.empty());
    // Tested before the price, so that the fixed text takes its place for such an asset.
    if (ShopPrice::IsNotForSale(FirstAsset(*package))) {
        mainPrice->SetText(GameStringTable::Get(101618, true));
    } else if (!package->MainPrice.empty()) {
        ShopPrice::ShowMain(mainPrice, package, Spinner());
    }

    if (extraFee) {
        // Both tests are needed: the list may be empty, and front() may be called only on one that
        // is not. A first entry without text hides the label too.
        extraFee->sceneItem().SetActive(!package->ExtraFree.empty() && !package->ExtraFree.front().empty());
        extraFee->SetText(PersianText(package->ExtraFreeTitle));
    }
    // True for a package priced in real money.
    isFree_ = ShopPrice::IsRealMoney(package->PriceCurrency);
}

void UIShopItemDiscounted::UpdateData(ShopPackage package) {
    ShopPrice::ShowDiscounted(discountedPrice, package, Spinner());
    // Without a discount the percentage label is not written and keeps its text.
    if (package->IsDiscounted()) GeneralEM::SetText(*discountedPercent, PersianText(package->DiscountTitle));
}

void UIShopItemSpecialLabel::UpdateData(ShopPackage package) {
    const std::string text = PersianText(package->Lable);
    // An empty text hides the whole label with its background, not just the words.
    specialContent->SetActive(!text.empty());
    if (!text.empty()) specialContent->GetComponentInChildren<Label>()->SetText(text);
}

void UIShopItemTimer::UpdateData(ShopPackage package) {
    // A total of 0 means that there is no such countdown: its label is hidden and OnFrame passes
    // it over. The two are independent of each other.
    totalActiveTime = support::ToInt(package->ActiveTimer);
    totalInactiveTime = support::ToInt(package->InactiveTimer);
    const bool canBuy = ShopItemManager::CanBuyPackage(*package);
    if (unlockScreen) unlockScreen->SetActive(canBuy);
    if (lockScreen) lockScreen->SetActive(!canBuy);
    if (ownedMark) ownedMark->SetActive(ShopItemManager::IsOwned(*package));
    activeTimer->sceneItem().SetActive(totalActiveTime > 0);
    inactiveTimer->sceneItem().SetActive(totalInactiveTime > 0);
}

void UIShopItemTimer::OnFrame() {
    if (totalActiveTime > 0) CountDown(totalActiveTime, *activeTimer, 101032);
    if (totalInactiveTime > 0) CountDown(totalInactiveTime, *inactiveTimer, 101031);
}

void UIShopItemTimer::CountDown(int& total, Label& label, int format) const {
    const int left = ShopItemManager::GetActiveSeconds(total);
    if (left <= 0) {
        // The total belongs to the caller, and setting it to 0 stops this countdown. Otherwise
        // OnFrame would send a new request on every frame until the reply came. The next
        // UpdateData sets the total again.
        total = 0;
        return ShopItemManager::RequestPackagesFromServer(true);
    }
    const std::string time = GetTimeFromSeconds(left, true);
    // With the prefix the time is put into the game text of that number; without it the time
    // stands alone.
    label.SetText(usePrefix ? GameStringTable::Get(format, true, time) : PersianText(time));
}

void UIShopItemChat::UpdateData(ShopPackage package) {
    marketData = std::move(package);
    const auto stickers = StickerManager::GetStickersByAsset(FirstAsset(*marketData));
    // The shorter list sets the end: with 3 labels and 5 stickers the first 3 are shown, and with
    // 2 stickers the third label is not written.
    for (size_t i = 0; i < std::min(previews.size(), stickers.size()); ++i) {
        GeneralEM::SetText(*previews[i], stickers[i].text());
    }
}

void UIShopItemChat::OnTouch() {
    // A touch only opens the preview; buying is left to the button there.
    if (marketData) guiManager().OpenPopup<Popup_ShopPreviewSticker>()->Setup(marketData);
}

}  // namespace Lumo::Tarvelund
