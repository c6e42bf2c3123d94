#pragma once

#include "meta/shop/ShopItemManager.h"

namespace Lumo::Tarvelund {

// What is left of an offer: its time, or for one without a timer its stock as it was when the clock was made.
struct OfferClock {
    OfferClock() = default;
    explicit OfferClock(const MarketPackageItem& offer);

    // Writes it into the label; false once nothing is left.
    bool Show(Label& label) const;

    int totalActiveTime = 0;
    int totalRemained = 0;
};

}  // namespace Lumo::Tarvelund
