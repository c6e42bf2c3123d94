#pragma once

#include <functional>

#include "bridge/quillbay/Ad.h"
#include "protocol/payloads/ParseResult.h"

// Shows the game's rewarded videos, and claims their stones from the server.
namespace Lumo::Tarvelund::AdManager {

namespace AdPlaces {
inline const Quillbay::Ad::Place ShopStone{Quillbay::Ad::Type::Rewarded, "shop_stone"};
inline const Quillbay::Ad::Place StoneTwice{Quillbay::Ad::Type::Rewarded, "reward_stone_twice"};
inline const Quillbay::Ad::Place Native{Quillbay::Ad::Type::Rewarded, "native"};
}  // namespace AdPlaces

// Gets the server's reply to the claim, with its error and value. Not called for a video that earned no reward.
using ClaimCallback = std::function<void(const GameClient::ParseResult& reply)>;

void Initialize();
// The busy indicator shows from the end of the video until the reply.
void RequestShowRewardedAd(const Quillbay::Ad::Place& place, int count, ClaimCallback callback);
void ShowRewardedAd_ShopStone(int count, ClaimCallback callback);
void ShowRewardedAd_StoneTwice(int count, ClaimCallback callback);

}  // namespace Lumo::Tarvelund::AdManager
