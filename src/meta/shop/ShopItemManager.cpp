/*
 * Keeps the shop's catalogue in step with the server and answers questions about it. A request
 * goes out through the network, and its reply becomes a fresh list of shared packages that
 * replaces the old one whole. Queries filter that list, and timers are measured from the moment it
 * arrived. Beside it runs a second list of marks, saved on the device, that remembers which
 * packages the player has seen. The marks are matched against each new list, so the counts of new
 * items stay at 0 until a first list has come.
 */
#include "meta/shop/ShopItemManager.h"

#include <algorithm>

#include "app/content/GameStringTable.h"
#include "app/helpers/LumoEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/core/Loop.h"
#include "meta/shop/GUI_Shop.h"
#include "protocol/session/Network.h"
#include "support/JsonMapping.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

std::optional<int> ProductCountAt(const MarketPackageItem& package, size_t index) {
    // The counts are texts and may be fewer than the assets, so a missing one and one that is no
    // number both give none.
    return index < package.ProductCount.size() ? support::TryParse<int>(package.ProductCount[index]) : std::nullopt;
}

std::optional<int> ProductCountOf(const MarketPackageItem& package, Asset asset) {
    // Throws for a package without an asset list. An asset and its count stand at the same index:
    // the second of two assets, with the counts "5" and "20", gives 20.
    const std::vector<Asset>& assets = package.Asset.value();
    const auto found = std::ranges::find(assets, asset);
    return found == assets.end() ? std::nullopt : ProductCountAt(package, found - assets.begin());
}

namespace ShopItemManager {
namespace {

// Remembers whether the player has seen a package.
struct CachedItem {
    std::string id;
    bool isnew = true;
    // The package's first asset when the mark was made. Later lists do not change it.
    Asset asset = Asset::Null;
};
DESCRIBE_RECORD(CachedItem, id, isnew, asset);

using AssetTest = const std::function<bool(Asset)>&;

const Stored<std::string> SavedCachedItems{"ShopItemManager.CachedItems"};

std::vector<CachedItem> cachedItems;
support::DateTime receiveDataTime;
// True while a request from here has the busy indicator on, so that the reply to a quiet request
// leaves the indicator alone.
bool holdsLoader = false;

void LoadMarks() {
    cachedItems.clear();
    for (const std::string& text : support::Split(SavedCachedItems.Get(), '^', support::EmptyPieces::Drop)) {
        // A piece that cannot be read is dropped; its package gets a new mark if it is on sale.
        if (auto mark = support::TryFromJson<CachedItem>(text)) cachedItems.push_back(std::move(*mark));
    }
}

void SaveMarks() {
    std::vector<std::string> texts;
    texts.reserve(cachedItems.size());
    for (const CachedItem& mark : cachedItems) texts.push_back(support::ToJson(mark));
    SavedCachedItems.Set(support::Join(texts, "^"));
}

// The pointer leads into the vector, so it must not be kept while marks are added or removed.
const CachedItem* FindMark(std::string_view id) {
    const auto found = std::ranges::find(cachedItems, id, &CachedItem::id);
    return found == cachedItems.end() ? nullptr : &*found;
}

ShopPackage FindExactly(const ShopPackages& list, std::string_view id) {
    const auto found = std::ranges::find(list, id, &MarketPackageItem::PackageId);
    return found == list.end() ? nullptr : *found;
}

// Starts from the saved marks, so that what was seen in an earlier run stays seen. A mark goes
// when the server no longer lists its package, and a package that returns after that is new again.
// One that is listed but not on sale keeps a mark it has, yet does not get a first one.
void UpdateMarks(const ShopPackages& listed) {
    LoadMarks();
    std::erase_if(cachedItems, [&](const CachedItem& mark) { return !FindExactly(listed, mark.id); });
    for (const ShopPackage& package : listed) {
        // Looking for a mark each time also keeps an id that is listed twice from getting two.
        if (!CanShowPackage(*package) || FindMark(package->PackageId)) continue;
        cachedItems.push_back({.id = package->PackageId, .asset = FirstAsset(*package)});
    }
    SaveMarks();
}

int CountNew(AssetTest counts) {
    // This counts marks, not products: a bundle counts once, under its first asset.
    const auto isCounted = [&](const CachedItem& mark) { return mark.isnew && counts(mark.asset); };
    return static_cast<int>(std::ranges::count_if(cachedItems, isCounted));
}

void MarkAsSeen(AssetTest isSeen) {
    for (CachedItem& mark : cachedItems) {
        if (isSeen(mark.asset)) mark.isnew = false;
    }
    // Saved at once, because the next list loads the marks from the device and would otherwise
    // bring back the old state.
    SaveMarks();
}

bool IsResource(Asset asset) {
    return asset == Asset::Booster_7 || asset == Asset::Stone_0 || asset == Asset::Elixir_1;
}

ShopPackages Select(FunctionRef<bool(const MarketPackageItem&)> accepts) {
    ShopPackages selected;
    for (const ShopPackage& package : packages) {
        if (accepts(*package)) selected.push_back(package);
    }
    return selected;
}

ShopPackages TicketsOfStyle(std::string_view style) {
    return Select(
        [&](const auto& package) { return package.Group == MarketPackageGroup::Ticket && package.Style == style; });
}

bool IsRunning(const MarketPackageItem& offer) {
    // Either is enough: an offer whose time is up still runs while it has stock.
    return CanShowPackage(offer) && (GetActiveSeconds(support::ToInt(offer.ActiveTimer)) > 0 || offer.Remain > 0);
}

bool LastBuyPackageWas(Asset asset) {
    return lastMarketPackage && lastMarketPackage->Asset == std::vector{asset};
}

}  // namespace

void RequestPackagesFromServer(bool showLoader) {
    IsDownloading = true;
    Base::network().GetPackage(MarketStore::Myket, AnalyticsManager::ABTest::GeShopGroup(0));
    if (!showLoader) return;
    holdsLoader = true;
    Game::SetShowLoader(true);
}

void OnGetMarketPackagesResponse(const ParseResult& reply) {
    IsDownloading = false;
    // Comes before the reply is examined, so that a failed one also takes the indicator away.
    if (std::exchange(holdsLoader, false)) Game::SetShowLoader(false);
    const auto* records = reply.Value<std::vector<MarketPackageItem>>();
    if (!records) return;

    ShopPackages listed;
    for (const MarketPackageItem& record : *records) {
        // Keeps the promise that a package has at least one asset. Without it FirstAsset would
        // throw.
        if (!record.Asset || record.Asset->empty()) continue;
        const ShopPackage before = FindExactly(packages, record.PackageId);
        listed.push_back(std::make_shared<MarketPackageItem>(record));
        // The packages are made anew, so the flag is carried over by id. One that was not in the
        // old list starts without it, whatever the record says.
        listed.back()->NeedSync = before && before->NeedSync;
    }
    // Must come before the sold-out packages are removed. They keep their marks this way, and do
    // not turn new again when they are restocked.
    UpdateMarks(listed);
    std::erase_if(listed, [](const ShopPackage& package) { return package->RemainingMaxStockPerProfile == 0; });
    packages = std::move(listed);
    // GetActiveSeconds counts from here, so it is set before an open shop page shows the new list.
    receiveDataTime = support::DateTime::Now();
    if (const auto shop = Base::guiManager().CurrentPage<GUI_Shop>()) shop->ShowPackages();
}

ShopPackages TicketPackages() {
    return TicketsOfStyle("");
}

ShopPackages TicketPopupPackages() {
    return TicketsOfStyle("Popup");
}

ShopPackages MarketPopups() {
    return Select([](const auto& package) { return ValidatePopup(package); });
}

ShopPackage MarketPopup() {
    const ShopPackages offers = MarketPopups();
    return offers.empty() ? nullptr : offers.front();
}

ShopPackages StarterPackages() {
    return Select([](const auto& package) { return package.Style == "Starter" && IsRunning(package); });
}

ShopPackage GetByPackageId(std::string_view id) {
    const auto found = Select([&](const auto& package) { return support::EqualsIgnoreCase(package.PackageId, id); });
    return found.empty() ? nullptr : found.front();
}

int FreeItemCount() {
    return static_cast<int>(std::ranges::count_if(packages, [](const ShopPackage& package) {
        // A free package with an inactive timer is left out, even after that time has passed.
        return CanShowPackage(*package) && package->InactiveTimer.empty() && package->Style == "Free";
    }));
}

bool AssetExistInPackages(Asset asset) {
    return !Select([&](const auto& package) {
                return CanShowPackage(package) && FirstAsset(package) == asset;
            }).empty();
}

bool CanShowPackage(const MarketPackageItem& package) {
    return package.Active == "1";
}

bool CanBuyPackage(const MarketPackageItem& package) {
    const int lockedFor = support::ToInt(package.InactiveTimer);
    // With an InactiveTimer of "600" the package can be bought once 600 seconds have passed since
    // the list arrived.
    return CanShowPackage(package) && !IsOwned(package) && (lockedFor <= 0 || GetActiveSeconds(lockedFor) <= 0);
}

bool IsOwned(const MarketPackageItem& package) {
    const Asset asset = FirstAsset(package);
    // Only these kinds can be owned. Stones or elixir can be bought again and again, and of a
    // bundle just the first asset is looked at.
    const bool isOwnedOnce = LumoEM::IsStickerPack(asset) || LumoEM::IsHeroPic(asset) || LumoEM::IsCardBack(asset);
    return isOwnedOnce && Base::game().player.IsAssetUnlocked(asset);
}

bool ValidatePopup(const MarketPackageItem& package) {
    // The style has to begin with "Popup" in any letter case: "popup2" passes, "BigPopup" does
    // not.
    return support::IndexOfIgnoreCase(package.Style, "Popup") == 0 && IsRunning(package);
}

int GetActiveSeconds(int total) {
    return Base::GetRemainedSecounds(receiveDataTime, total);
}

std::string MarketName() {
    return GameStringTable::Get(100027, false);
}

bool IsNewPackage(std::string_view id) {
    const CachedItem* mark = FindMark(id);
    return mark && mark->isnew;
}

int GetNewAssetCount(Asset asset) {
    return CountNew([asset](Asset marked) { return marked == asset; });
}

int NewCardPackCount() {
    return GetNewAssetCount(Asset::NormalCardPack_2);
}

int NewBoosterCount() {
    return CountNew(IsResource);
}

int NewStickerPackCount() {
    return CountNew(LumoEM::IsStickerPack);
}

int NewHeroPicCount() {
    return CountNew(LumoEM::IsHeroPic);
}

int NewCardBackCount() {
    return CountNew(LumoEM::IsCardBack);
}

void SetAssetAsSeen(Asset asset) {
    MarkAsSeen([asset](Asset marked) { return marked == asset; });
}

void SetNewCardPackCount(int count) {
    if (count == 0) SetAssetAsSeen(Asset::NormalCardPack_2);
}

void SetNewBoosterCount(int count) {
    if (count == 0) MarkAsSeen(IsResource);
}

void SetNewStickerPackCount(int count) {
    if (count == 0) MarkAsSeen(LumoEM::IsStickerPack);
}

void SetNewHeroPicCount(int count) {
    if (count == 0) MarkAsSeen(LumoEM::IsHeroPic);
}

void SetNewCardBackCount(int count) {
    if (count == 0) MarkAsSeen(LumoEM::IsCardBack);
}

bool SetLastUsedPackage(std::string_view id) {
    const auto found = Select([&](const auto& package) { return package.PackageId == id; });
    // Shares the package, which therefore outlives the list it came from.
    if (!found.empty()) lastMarketPackage = found.back();
    return !found.empty();
}

bool LastBuyPackageWasStone() {
    return LastBuyPackageWas(Asset::Stone_0);
}

bool LastBuyPackageWasGem() {
    return LastBuyPackageWas(Asset::Booster_7);
}

bool LastBuyPackageWasElixir() {
    return LastBuyPackageWas(Asset::Elixir_1);
}

bool LastBuyPackageWasCardPack() {
    return LastBuyPackageWas(Asset::NormalCardPack_2) || LastBuyPackageWas(Asset::SpecialCardPack_29);
}

}  // namespace ShopItemManager
namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    // Only the marks in memory go. The saved ones stay, and UpdateMarks loads them with the next
    // list.
    ShopItemManager::cachedItems.clear();
    ShopItemManager::receiveDataTime = {};
    ShopItemManager::holdsLoader = false;
});

}  // namespace

}  // namespace Lumo::Tarvelund
