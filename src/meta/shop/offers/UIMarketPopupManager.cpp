#include "meta/shop/offers/UIMarketPopupManager.h"

#include "app/dialogs/MessageBoxManager.h"
#include "engine/core/Loop.h"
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

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { UIMarketPopupManager::ShowPopup = false; });

}  // namespace

}  // namespace Lumo::Tarvelund
