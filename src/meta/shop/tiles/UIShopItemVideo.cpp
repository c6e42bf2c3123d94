/*
 * Offers stones for watching a video and keeps the tile's button in step with whether one can be
 * shown. Refresh runs at creation and then on a repeating schedule, and sets the texts and the
 * button from the stored Index and LastUpdate. A touch hands OnClaimed to the ad call, and a
 * successful claim moves both stored values on, which the next Refresh picks up. Both values are
 * static, so they are shared by all tiles of this kind.
 */
#include "meta/shop/tiles/UIShopItemVideo.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "app/widgets/UIProfileNumber.h"
#include "bridge/glue/AdManager.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {
namespace {

int NextReward() {
    return ConstantVariables::GetStonesPerVideoOnShop(UIShopItemVideo::Index.Get());
}

// The reply holds the new balance.
void OnClaimed(const ParseResult& reply) {
    // A failed claim leaves Index and LastUpdate alone, so the same reward stays on offer and no
    // new waiting time begins.
    if (!reply.Succeeded()) return;
    UIShopItemVideo::Index.Set(UIShopItemVideo::Index.Get() + 1);
    UIShopItemVideo::LastUpdate.Set(support::DateTime::Now());
    Player& player = Base::game().player;
    if (const auto* stones = reply.Value<std::string>()) player.SetStone(Base::ConvertToInt(*stones, player.Stone()));
    AnalyticsManager::Shop::SendShowShopStoneRewardedAdCompleted();
}

}  // namespace

DESCRIBE_COMPONENT(UIShopItemVideo, Base) {
    FIELDS(desc, rewardTitle);
    OPERATIONS(OnTouch);
}

DESCRIBE_COMPONENT(UIShopAdvertise, Component) {
    FIELDS(type);
}

bool UIShopItemVideo::VideoIsReady() {
    // Both conditions must hold: with a timeout of 5, a video 4.9 minutes after the last is
    // refused even if an advert is loaded.
    const double minutes = (support::DateTime::Now() - LastUpdate.Get()).TotalMinutes();
    return minutes >= ConstantVariables::ShopVideoRewardTimeout() &&
           Quillbay::Ad::IsLoaded(Quillbay::Ad::Type::Rewarded);
}

// A routine would end when the player leaves the tile's group.
void UIShopItemVideo::OnCreate() {
    Refresh();
    ScheduleRepeating("Refresh", 3, 3, [this] { Refresh(); });
}

void UIShopItemVideo::Refresh() {
    // Comes before the title is written, because NextReward reads Index again there and must see
    // the restarted series.
    if (NextReward() >= ConstantVariables::ShopVideoRewardMax()) Index.Set(0);
    SetEnableButton(VideoIsReady());
    rewardTitle->sceneItem().SetActive(true);
    GeneralEM::SetText(*rewardTitle, GameStringTable::Get(101046, true, NextReward()));
    GeneralEM::SetText(*desc, GameStringTable::Get(101043, true));
}

void UIShopItemVideo::SetEnableButton(bool enable) {
    const auto button = GetComponentInChildren<Button>();
    button->interactable = enable;
    button->GetComponent<Image>()->color = {1, 1, 1, enable ? 1.f : 0.f};
}

void UIShopItemVideo::OnTouch() {
    UIProfileNumber::StoneOrigin = GetComponentInChildren<Button>()->rectTransform();
    // Stays off until the next Refresh asks VideoIsReady again.
    SetEnableButton(false);
    AnalyticsManager::Shop::SendShowShopStoneRewardedAdClicked();
    // The amount is read now, while OnClaimed has not yet advanced Index.
    AdManager::ShowRewardedAd_ShopStone(NextReward(), OnClaimed);
}

}  // namespace Lumo::Tarvelund
