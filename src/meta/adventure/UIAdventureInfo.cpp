/*
 * Keeps the map's panel in step with the selected level and the player's trip. SetSelected moves
 * the marker and clears the name; UpdateData stores the level, writes its name and starts
 * UpdatePerSecound, which reschedules itself while the panel is active. During a trip each tick
 * shows the time and the price of a boost. When the time runs out, the location is requested once
 * and OnArrival finishes the trip. The static values are shared with the rest of the map and reset
 * when the application stops.
 */
#include "meta/adventure/UIAdventureInfo.h"

#include "app/content/GameStringTable.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/LumoEM.h"
#include "app/helpers/TransformEM.h"
#include "engine/animation/Animation.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/adventure/GUI_Adventure.h"
#include "meta/adventure/UIAdventureList.h"
#include "meta/adventure/UIAdventurePlayer.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int TravellingTo = 101521;
constexpr int StandingAt = 101522;
constexpr int Arrived = 101585;

}  // namespace

DESCRIBE_COMPONENT(UIAdventureInfo, Base) {
    FIELDS(title, desc, time, boostButton, homeButton, selectedItem);
    OPERATIONS(OnBoostButton);
}

void UIAdventureInfo::GetAdventureSummary() {
    const auto onReply = [](NetRequest& request, const ParseResult& reply) {
        // A failed reply leaves the previous numbers in place.
        if (const auto* summary = reply.Value<AdventureSummary>(); summary && reply.Succeeded()) {
            totalPassedLevels = summary->TotalPassedLevels;
            domination = summary->Domination;
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetAdventureSummary({NetRequest::NoCaller, "UIAdventureInfo.GetAdventureSummary", onReply});
}

bool UIAdventureInfo::IsDataReady() {
    return !IsDataInvalid && UIAdventurePlayer::location;
}

void UIAdventureInfo::OnStart() {
    desc->SetEnabled(false);
    // Whether this label is enabled also records that a trip was being shown, which is how
    // UpdatePerSecound recognises its end.
    SetTimeEnable(false);
    boostButton->sceneItem().SetActive(false);
    player = GetComponentInParent<GUI_Adventure>()->adventurePlayer;
}

bool UIAdventureInfo::TimeEnable() const {
    return time->Enabled();
}

void UIAdventureInfo::SetTimeEnable(bool enable) {
    time->SetEnabled(enable);
}

void UIAdventureInfo::SetSelected(Ref<UIAdventureItem> item) {
    if (!item) return;
    const RectTransform& level = *item->rectTransform();
    selectedItem->sceneItem().SetActive(true);
    selectedItem->SetAnchoredPosition(level.AnchoredPosition());
    // The name hangs on a holder drawn after the token, so that a token passing by never hides it.
    title->sceneItem().Parent()->rectTransform()->SetAnchoredPosition(level.AnchoredPosition());

    const Vec2 toToken = player->rectTransform()->AnchoredPosition() - level.AnchoredPosition();
    // With the token at (210, 330) and the level at (200, 300) the offset is (10, 30), so the name
    // goes below: a marker 100 high puts it at -70. Otherwise it sits at the level's top edge,
    // which is 40 for a height of 80 and a pivot of 0.5.
    const bool tokenCoversTop = GeneralEM::Between(toToken.y, -15.0f, 50.0f) && std::abs(toToken.x) < 50;
    // The old name must not appear over the new level; UpdateData writes the new one.
    title->SetText("");
    TransformEM::SetAnchordPositionY(*title->rectTransform(), tokenCoversTop ? -0.7f * selectedItem->Size().y
                                                                             : level.Size().y * (1 - level.Pivot().y));
}

void UIAdventureInfo::UpdateData(std::shared_ptr<Adventure> adventure) {
    if (!adventure) return;
    selected = std::move(adventure);
    title->SetText(PersianText(selected->Title));
    boostButton->sceneItem().SetActive(UIAdventurePlayer::RemainedTravelTime() > 0);
    UpdatePerSecound();
}

void UIAdventureInfo::UpdatePerSecound() {
    // Every selection comes here, and one timer is enough.
    CancelScheduled("UpdatePerSecound");
    // An inactive panel stops ticking here, and the next call starts the timer again.
    if (!IsActiveAndEnabled()) return;
    // Scheduled before the branches, so that the early return during a trip does not end the
    // ticking.
    Schedule("UpdatePerSecound", 1, [this] { UpdatePerSecound(); });

    if (const int secondsLeft = UIAdventurePlayer::RemainedTravelTime(); secondsLeft > 0) return ShowTrip(secondsLeft);
    if (TimeEnable()) {
        // Turned off before the request, so the next tick takes the other branch and does not ask
        // again.
        SetTimeEnable(false);
        GeneralEM::SetEnable(*boostButton, false);
        player->GetAdventureLocation([panel = Ref(this)] { panel->OnArrival(); });
    } else {
        Describe(StandingAt);
    }
    if (player->target && LumoEM::IsOpen(*player->target)) {
        homeButton->Play();
        player->PlayAnimation(UIAdventurePlayer::AnimationType::Beat);
    }
}

void UIAdventureInfo::ShowTrip(int secondsLeft) {
    SetTimeEnable(true);
    time->SetText(PersianText(GetTimeFromSeconds(secondsLeft, true)));
    Describe(TravellingTo);
    const int price = UIAdventurePlayer::TotalGemsForUseBoost();
    GeneralEM::SetCaption(*boostButton, PersianText(price));
    // A negative price disables the button, and so do the seconds after a press. As this runs on
    // every tick, the button comes back by itself.
    GeneralEM::SetEnable(*boostButton, price >= 0 && enableBoostButton);
}

// The name goes in unshaped, for a text is shaped once, as a whole.
void UIAdventureInfo::Describe(int stringId) {
    desc->SetEnabled(true);
    desc->SetText(GameStringTable::Get(stringId, true, player->TargetName(false)));
}

void UIAdventureInfo::OnArrival() {
    // The fresh location may still leave time to travel. The timer is running, so the next tick
    // shows the trip again.
    if (UIAdventurePlayer::RemainedTravelTime() > 0) return;
    Describe(StandingAt);
    // If another level was selected meanwhile, the panel is only refreshed, and the view is not
    // pulled away from it.
    if (player->target != selected) {
        UpdateData(selected);
    } else {
        const auto touchLevel = [] {
            UIAdventurePlayer::Teleported = false;
            if (UIAdventureItem::selected) UIAdventureItem::selected->OnTouch();
        };
        player->SetViewAtPlayer();
        // After a teleport the touch waits 3 seconds. The selected item is read when the touch
        // happens, so it may differ from the one at arrival.
        UIAdventurePlayer::Teleported ? DelayCall(3, touchLevel) : touchLevel();
    }
    UINotificationBox::Show(Arrived);
}

void UIAdventureInfo::OnBoostButton() {
    // ShowTrip reads this flag and keeps the button off for 5 seconds. It is also disabled
    // directly, or it could be pressed again before the next tick.
    enableBoostButton = false;
    GeneralEM::SetEnable(*boostButton, false);
    DelayCall(5, [this] { enableBoostButton = true; });
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    // Makes IsDataReady false again, so whoever waits on it in a new run waits for new data.
    UIAdventureInfo::IsDataInvalid = true;
    UIAdventureInfo::totalPassedLevels = -1;
    UIAdventureInfo::domination = 0;
    UIAdventureInfo::totalDominion = 1;
    UIAdventureInfo::selected.reset();
});

}  // namespace

}  // namespace Lumo::Tarvelund
