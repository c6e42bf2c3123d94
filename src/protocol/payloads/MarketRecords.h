/*
 * Describes what the shop sells and, in a smaller record, how much of a package is left. Prices
 * and timers stay as texts, while stock counts are numbers. Each struct is followed by a list that
 * names its fields again, so a new field belongs in both.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/payloads/BilingualText.h"
#include "protocol/wire/Asset.h"
#include "protocol/wire/MarketEnums.h"

namespace Lumo::Tarvelund::GameClient {

// One package of the shop. The lists of counts, titles and assets have an entry for each product in it.
struct MarketPackageItem {
    std::string PackageId;
    MarketPackageGroup Group{};
    // May be absent, so test it before reading.
    std::optional<MarketStore> Store;
    BilingualText Title;
    std::vector<std::string> ProductCount;
    std::vector<std::string> ExtraFree;
    std::string MainPrice;
    std::string DiscountedPrice;
    // The type is qualified because the member has the same name and would hide it.
    GameClient::PriceCurrency PriceCurrency{};
    std::string DiscountPercent;
    BilingualText Lable;
    BilingualText ExtraFreeTitle;
    BilingualText DiscountTitle;
    std::vector<BilingualText> ProductTitle;
    std::string Picture;
    // An absent list differs from an empty one.
    std::optional<std::vector<GameClient::Asset>> Asset;
    BilingualText Description;
    std::string Style;
    std::string ActiveTimer;
    std::string InactiveTimer;
    std::string Active;
    int Count = 0;
    int Remain = 0;
    int RemainingMaxStockPerProfile = 0;
    bool NeedSync = false;  // The shop's own mark; the server does not send it.

    // Looks at the discounted price alone, not at DiscountPercent: even a price of "0" counts as
    // discounted.
    bool IsDiscounted() const { return !DiscountedPrice.empty(); }
};
DESCRIBE_RECORD(MarketPackageItem, PackageId, Group, Store, Title, ProductCount, ExtraFree, MainPrice, DiscountedPrice,
                PriceCurrency, DiscountPercent, Lable, ExtraFreeTitle, DiscountTitle, ProductTitle, Picture, Asset,
                Description, Style, ActiveTimer, InactiveTimer, Active, Count, Remain, RemainingMaxStockPerProfile,
                NeedSync);

struct StockOfPackage {
    // A number here but a text in MarketPackageItem, so matching the two takes a conversion.
    int PackageId = 0;
    int Count = 0;
    int Remain = 0;
};
DESCRIBE_RECORD(StockOfPackage, PackageId, Count, Remain);

}  // namespace Lumo::Tarvelund::GameClient
