/*
 * Lists the kinds of goods, the stores and the currencies of the market, each with a description
 * that lets code go through its names and values.
 */
#pragma once

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

enum class MarketPackageGroup { Free, Stickers, CardPack, HeroPicture, CardBack, Boost, Bundle, Ticket };
DESCRIBE_ENUM(MarketPackageGroup, Free, Stickers, CardPack, HeroPicture, CardBack, Boost, Bundle, Ticket);

// Myket to AppStore are 1 to 4, and the numbers from 100 up stand for groups of stores. No member
// is 0, so a zero-initialized value names no store.
enum class MarketStore {
    Myket = 1,
    Bazar,
    GooglePlay,
    AppStore,
    AllLocalRegionStoresForInGameAsset = 100,
    AllGlobalRegionStoresForInGameAsset = 200,
    AllStores = 999
};
DESCRIBE_ENUM(MarketStore, Myket, Bazar, GooglePlay, AppStore, AllLocalRegionStoresForInGameAsset,
              AllGlobalRegionStoresForInGameAsset, AllStores);

enum class PriceCurrency { Toman, Coin, Stone, Cent };
DESCRIBE_ENUM(PriceCurrency, Toman, Coin, Stone, Cent);

}  // namespace Lumo::Tarvelund::GameClient
