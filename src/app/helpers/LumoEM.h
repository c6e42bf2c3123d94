#pragma once

#include <array>

#include "app/Tarvelund.h"
#include "protocol/payloads/BilingualText.h"
#include "protocol/wire/Asset.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund::GameClient {
struct Adventure;
struct MarketPackageItem;
struct ProfileSummary;
}  // namespace Lumo::Tarvelund::GameClient

// The game's rules about the protocol's records.
namespace Lumo::Tarvelund::LumoEM {

bool IsStickerPack(Asset asset);
bool IsCardBack(Asset asset);
bool IsHeroPic(Asset asset);
// The hero's second look; Asset::Null for what is no hero.
Asset GetCorrespondingAsset(HeroType heroType);

inline bool HasItem(const BilingualText& text) {
    return !text.empty();
}
// In the current language.
bool HasText(const BilingualText& text);

bool IsOpen(const Adventure& adventure);
bool IsReadyToGo(const Adventure& adventure);
bool HasReward(const Adventure& adventure);
// Takes over what a partial record from the server carries.
Adventure& UpdateData(Adventure& target, const Adventure& source);

// Shows the package at the store's own price, and keeps the proportion of its discount.
void UpdateStorePrice(MarketPackageItem& item, std::string_view storePrice);

// 0 when no hero was played.
int MostPlayedHero(const ProfileSummary& summary);
// Shares from 0 to 1, at the hero's number less one.
std::array<float, 9> GetWinsChart(const ProfileSummary& summary);
std::array<float, 9> GetGamesChart(const ProfileSummary& summary);

}  // namespace Lumo::Tarvelund::LumoEM
