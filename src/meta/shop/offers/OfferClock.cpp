/*
 * Turns what is left of an offer into label text; a timer goes before stock, and its text stops at
 * zero.
 */
#include "meta/shop/offers/OfferClock.h"

#include "app/content/GameStringTable.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {

OfferClock::OfferClock(const MarketPackageItem& offer)
    : totalActiveTime(support::ToInt(offer.ActiveTimer)), totalRemained(offer.Remain) {}

bool OfferClock::Show(Label& label) const {
    if (totalActiveTime <= 0) {
        if (totalRemained > 0) label.SetText(GameStringTable::Get(101092, true, totalRemained));
        return totalRemained > 0;
    }
    // Worked out anew at each call, so the clock itself never has to be advanced.
    const int left = ShopItemManager::GetActiveSeconds(totalActiveTime);
    label.SetText(Base::PersianText(Base::GetTimeFromSeconds(std::max(left, 0), true)));
    return left > 0;
}

}  // namespace Lumo::Tarvelund
