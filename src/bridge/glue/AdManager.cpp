/*
 * Plays a rewarded video and, once the ad library reports that it was earned, asks the server for
 * the reward. Each ShowRewardedAd_ function only picks the place, RequestShowRewardedAd shows the
 * video, and Claim sends the request, with the caller's count and callback carried along to the
 * reply.
 */
#include "bridge/glue/AdManager.h"

#include "app/root/Game.h"
#include "engine/platform/Deployment.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund::AdManager {
namespace {

namespace Ad = Quillbay::Ad;

// Only rewarded videos have a zone.
constexpr std::string_view BannerZoneId;
constexpr std::string_view InterstitialZoneId;
const Deployment::Key RewardedZoneId("RewardedZoneId", Deployment::NonEmptyText());

// The loader is hidden before the callback runs, so the callback may open its own screen. An empty
// callback is allowed.
void Claim(std::string_view placeName, int count, ClaimCallback callback) {
    Game::SetShowLoader(true);
    auto onReply = [callback](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        if (callback) callback(reply);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    const std::string adId = support::DateTime::Now().ToString();
    Base::network().TapsellPurchase(RewardedZoneId.Value(), adId, count, placeName,
                                    {NetRequest::NoCaller, "TapsellManager.AdCompleted", onReply});
}

}  // namespace

void Initialize() {
    constexpr auto provider = Ad::Provider::Tapsell;
    Ad::Initialize(provider, BannerZoneId, provider, InterstitialZoneId, provider, RewardedZoneId.Value());
}

void RequestShowRewardedAd(const Ad::Place& place, int count, ClaimCallback callback) {
    // Count and callback are captured by value, as the video can end after this function has
    // returned.
    Ad::ShowRewarded(place, [name = place.name, count, callback](bool rewarded) {
        if (rewarded) Claim(name, count, callback);
    });
}

void ShowRewardedAd_ShopStone(int count, ClaimCallback callback) {
    RequestShowRewardedAd(AdPlaces::ShopStone, count, std::move(callback));
}

void ShowRewardedAd_StoneTwice(int count, ClaimCallback callback) {
    RequestShowRewardedAd(AdPlaces::StoneTwice, count, std::move(callback));
}

}  // namespace Lumo::Tarvelund::AdManager
