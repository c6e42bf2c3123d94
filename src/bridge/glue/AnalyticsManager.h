#pragma once

#include <string_view>

#include "protocol/wire/Asset.h"
#include "protocol/wire/MarketEnums.h"
#include "protocol/wire/SocialEnums.h"

// What the game reports to the analytics services, one sender for each thing. Nothing but the report of a purchase
// without a token is sent in the developer debug mode, and nothing at all before the service has started.
namespace Lumo::Tarvelund::AnalyticsManager {

inline GameClient::MarketStore Store = GameClient::MarketStore::Myket;

void Initialize();
bool CanSend();

namespace ABTest {
// The shop's test group: the stored override if it is above 0, else the remote value, else the default.
int GeShopGroup(int defaultValue);
int GetOverritedABTestValue(std::string_view key);
void OverrideShopABTestValue(int group);
}  // namespace ABTest

namespace Achievements {
void SendClaim(int group, int value);
}

namespace Tutorial {
void SendShow(int id);
}

namespace Adventure {
void SendStart(int id);
void SendEnd(int id, bool isWinner);
}  // namespace Adventure

namespace Battle {
void SendSelectHero(int id);
void SendCampHero();
}  // namespace Battle

// The camp's parts are not told apart.
namespace Camp {
void SendPage();
inline constexpr auto SendSpecialCards = SendPage;
inline constexpr auto SendNormalCards = SendPage;
inline constexpr auto SendHeroCards = SendPage;
inline constexpr auto SendHeroButton = SendPage;
}  // namespace Camp

namespace Shop {
// Moments that the shop marks, but of which nothing is reported.
inline void SendShowShopStoneRewardedAdClicked() {}
inline void SendShowShopStoneRewardedAdCompleted() {}
inline void SendOpenShop() {}
inline void SendClickShopItem(GameClient::Asset) {}

// A purchase from the store, with its amount in rials.
void SendBillingShopItem(int amount, GameClient::Asset itemType, std::string_view itemId);
void SendBillingItem(int amount, GameClient::Asset itemType, std::string_view itemId, std::string_view cartType);
void PurchasedButTokenIsEmpty();
}  // namespace Shop

namespace Profile {
void SendShowAccountInformation();
}

namespace GamePlay {
void SendCardPlayed(std::string_view code);
}

namespace CardPack {
void SendOpenPack(int count);
void SendOpenSpecialPack(int count);
}  // namespace CardPack

namespace Social {
void SendFriendRequest();
void SendFriendAnswer(GameClient::FriendRequest answer);
}  // namespace Social

namespace MenuNavigation {
void SendButtonClicked(std::string_view parent, std::string_view button);
void SendUiOpened(std::string_view uiName);
}  // namespace MenuNavigation

namespace Player {
void SendLevelUpEvent(int level);
}

namespace Test {
void SendDesignEvent();
// As if that package had been bought at its main price.
void SendBusinessEvent(std::string_view packId);
}  // namespace Test

}  // namespace Lumo::Tarvelund::AnalyticsManager
