#pragma once

#include <memory>

#include "app/Tarvelund.h"
#include "protocol/payloads/MarketRecords.h"

namespace Lumo::Tarvelund {

// A package of the catalogue, shared with the widgets that show it. It has at least one asset.
using ShopPackage = std::shared_ptr<MarketPackageItem>;
using ShopPackages = std::vector<ShopPackage>;

// The asset that decides what kind of package it is.
inline Asset FirstAsset(const MarketPackageItem& package) {
    return package.Asset.value().at(0);
}
// How many of its asset at `index` the package holds; none if the server gave no number.
std::optional<int> ProductCountAt(const MarketPackageItem& package, size_t index);
std::optional<int> ProductCountOf(const MarketPackageItem& package, Asset asset);

// The shop's catalogue: the packages as the server last listed them, and which of them the player has yet to see.
namespace ShopItemManager {

inline bool IsDownloading = false;
// In the server's order. Each new list replaces them all.
inline ShopPackages packages;
// That of the last purchase which was started or confirmed.
inline ShopPackage lastMarketPackage;

// With `showLoader` the busy indicator shows until the reply.
void RequestPackagesFromServer(bool showLoader);
// A reply without a list ends the download and keeps the old packages.
void OnGetMarketPackagesResponse(const ParseResult& reply);

inline const ShopPackages& Packages() {
    return packages;
}
ShopPackages TicketPackages();
ShopPackages TicketPopupPackages();
// The offers that are running, and the first of them or null.
ShopPackages MarketPopups();
ShopPackage MarketPopup();
// The running packages of the style "Starter", which are offered side by side.
ShopPackages StarterPackages();
// Whatever the letter case. Null when there is none.
ShopPackage GetByPackageId(std::string_view id);
int FreeItemCount();
bool AssetExistInPackages(Asset asset);

bool CanShowPackage(const MarketPackageItem& package);
bool CanBuyPackage(const MarketPackageItem& package);
// Whether it is a look or a pack of stickers that the player has already.
bool IsOwned(const MarketPackageItem& package);
// Whether it is an offer with time or stock left.
bool ValidatePopup(const MarketPackageItem& package);
// A package's timers count from the arrival of the list; this gives what is left of one.
int GetActiveSeconds(int total);
// Not shaped.
std::string MarketName();

// A package is new from the first list that has it on sale until its asset is marked as seen.

bool IsNewPackage(std::string_view id);
int GetNewAssetCount(Asset asset);
int NewCardPackCount();
int NewBoosterCount();  // With stones and elixir.
int NewStickerPackCount();
int NewHeroPicCount();
int NewCardBackCount();
void SetAssetAsSeen(Asset asset);
// 0 marks what the count counts as seen; any other number does nothing.
void SetNewCardPackCount(int count);
void SetNewBoosterCount(int count);
void SetNewStickerPackCount(int count);
void SetNewHeroPicCount(int count);
void SetNewCardBackCount(int count);

// The id must match exactly; an unknown one changes nothing and gives false.
bool SetLastUsedPackage(std::string_view id);
inline ShopPackage LastBuyPackage() {
    return lastMarketPackage;
}
// Each holds for a package of that one asset only.
bool LastBuyPackageWasStone();
bool LastBuyPackageWasGem();
bool LastBuyPackageWasElixir();
bool LastBuyPackageWasCardPack();

}  // namespace ShopItemManager
}  // namespace Lumo::Tarvelund
