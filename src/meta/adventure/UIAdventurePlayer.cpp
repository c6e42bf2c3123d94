/*
 * Places the player's token on the map from the server's last location report and moves it between
 * reports. A reply fills the static location, UpdateData turns it into a node, a fraction of the
 * path and a speed, and OnFrame advances the fraction until the path ends. It then waits, and asks
 * for the next report if enough of the trip is left.
 */
#include "meta/adventure/UIAdventurePlayer.h"

#include "app/content/GameStringTable.h"
#include "app/player/ConstantVariables.h"
#include "app/widgets/UIPosition.h"
#include "engine/animation/Animation.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "meta/adventure/UIAdventureList.h"
#include "meta/adventure/UIAdventureMap.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIAdventurePlayer, Base) {
    FIELDS(adventureList);
    OPERATIONS(SetViewAtPlayer);
}

int UIAdventurePlayer::TotalGemsForUseBoost() {
    const int secondsLeft = RemainedTravelTime();
    if (secondsLeft <= 30) return 0;
    const int secondsPerBooster = ConstantVariables::AdventureBoostSeconds();
    // Started portions count in full, and an exact multiple adds one more: at 300 seconds per
    // booster, 500 seconds cost 2 and 600 cost 3. Capping at INT_MAX - 1 keeps the final + 1 from
    // overflowing.
    return (secondsPerBooster == 0 ? 0 : std::min(secondsLeft, INT_MAX - 1) / secondsPerBooster) + 1;
}

void UIAdventurePlayer::GetAdventureLocation(Callback callback, Callback onFailure) {
    const auto onReply = [token = Ref(this), callback, onFailure](NetRequest& request, const ParseResult& reply) {
        const auto* received = reply.Succeeded() ? reply.Value<AdventurerLocation>() : nullptr;
        if (received) {
            // The location is static, so it is stored even if the token has gone; only the steps
            // that touch the token test for it.
            location = *received;
            locationReceivedTime = support::DateTime::Now();
            if (token) token->UpdateData();
        }
        if (const Callback& next = received ? callback : onFailure; token && next) next();
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetAdventurerLocation({NetRequest::NoCaller, "GALocation", onReply});
}

// Needs a location, which it reads unchecked.
void UIAdventurePlayer::UpdateData() {
    isWaiting = location->RemainingSeconds <= 0;
    nextNode = adventureList->GetPathNodeById(location->NextID);
    distanceToNext = nextNode ? location->DistanceToNext / 100 : 0;
    // A path of 20 seconds gives 0.05 per second; without a node or a positive time the token
    // stands still.
    deltaDistance = nextNode && location->TimeToParent > 0 ? 1.0f / static_cast<float>(location->TimeToParent) : 0;
    if (nextNode) Place();
    target = UIAdventureList::GetAdventureById(location->TargetID);
}

void UIAdventurePlayer::OnFrame() {
    if (isWaiting || !nextNode) return;
    const float step = deltaDistance * Time::Delta();
    distanceToNext = std::clamp(distanceToNext + (location->TowardParent ? step : -step), 0.0f, 1.0f);
    Place();
    if (distanceToNext > 0 && distanceToNext < 1 - 1e-6f) return;

    // Set before asking, so that the request isn't repeated each frame; UpdateData clears it when
    // a reply has time left.
    isWaiting = true;
    // At the very end of the trip it is the panel that asks.
    if (RemainedTravelTime() > 3) GetAdventureLocation();
}

// Needs nextNode. A node without a parent has no path, so the token stands on the node itself.
void UIAdventurePlayer::Place() {
    rectTransform()->SetAnchoredPosition(nextNode->parentNode ? Vec2(nextNode->GetPathPosition2D(distanceToNext))
                                                              : nextNode->rectTransform()->AnchoredPosition());
}

void UIAdventurePlayer::SetViewAtPlayer() {
    RectTransform& content = *sceneItem().Parent()->rectTransform();
    UIPosition& view = *content.GetComponent<UIPosition>();
    if (UIAdventureZoom::IsZoomedOut(content)) return view.Init(Vec3(0));
    view.SetPosition({UIAdventureZoom::CentredOn(content, rectTransform()->AnchoredPosition()), 0});
}

std::string UIAdventurePlayer::TargetName(bool shaped) const {
    return target ? GameStringTable::Get(target->Title, shaped) : "";
}

void UIAdventurePlayer::PlayAnimation(AnimationType type) {
    const auto animation = GetComponentInChildren<Animation>(true);
    if (!animation) return;
    if (type == AnimationType::Appear) animation->Play("PlayerAppear");
    // A beat that is already playing isn't queued again.
    if (type == AnimationType::Beat && !animation->IsPlaying("PlayerBeat")) animation->PlayQueued("PlayerBeat");
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    UIAdventurePlayer::location.reset();
    UIAdventurePlayer::locationReceivedTime = {};
    UIAdventurePlayer::Teleported = false;
});

}  // namespace

}  // namespace Lumo::Tarvelund
