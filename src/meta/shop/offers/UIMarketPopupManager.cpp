#include "meta/shop/offers/UIMarketPopupManager.h"

#include "app/dialogs/MessageBoxManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "meta/shop/offers/OfferClock.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIMarketPopupManager, Base) {
    FIELDS(content, activeTime, starterContent);
    OPERATIONS(OnClick, OnStarterClick);
}

Routine UIMarketPopupManager::FollowOffers() {
    for (;;) {
        UpdateData(ShopItemManager::MarketPopup());
        starterContent->SetActive(!ShopItemManager::StarterPackages().empty());
        co_await Seconds(1);
    }
}

void UIMarketPopupManager::UpdateData(const ShopPackage& package) {
    SetOpen(package && OfferClock(*package).Show(*activeTime));
    if (package && ShowPopup) OnClick();
}

void UIMarketPopupManager::OnClick() {
    ShowPopup = false;
    MessageBoxManager::ShowShopPopup(ShopItemManager::MarketPopup());
}

void UIMarketPopupManager::OnStarterClick() {
    MessageBoxManager::ShowShopStarterPack(ShopItemManager::StarterPackages());
}

}  // namespace Lumo::Tarvelund
