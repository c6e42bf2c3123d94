/*
 * Points the player to levels on the map with arrows at the edge of the view and with hands on the
 * levels themselves. An arrow checks its target every frame, and pressing it scrolls there and
 * then touches the level. The automatic arrows share one list of captured IDs, through which each
 * avoids the levels of the others; an ID must be given back when its arrow lets go. The hands wait
 * until the map's data has arrived and then reappear at intervals whenever none are left.
 */
#include "meta/adventure/UIAdventureIndicator.h"

#include "app/helpers/LumoEM.h"
#include "app/helpers/TransformEM.h"
#include "app/widgets/ScrollListRectInfo.h"
#include "app/widgets/UIPosition.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/ScrollView.h"
#include "meta/adventure/GUI_Adventure.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/adventure/UIAdventureList.h"
#include "meta/adventure/UIAdventureMap.h"
#include "meta/adventure/UIAdventurePlayer.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIAdventureIndicator, Base) {
    FIELDS(components, target, margin);
    OPERATIONS(SetViewAtTarget);
}

DESCRIBE_COMPONENT(UIAdventureIndicatorAuto, UIAdventureIndicator) {}

DESCRIBE_COMPONENT(UIAdventureGuideHands, Base) {
    FIELDS(trainingHandProtoform, hintTime);
}

void UIAdventureIndicator::OnStart() {
    scrollRect = GetComponentInParent<ScrollView>();
    rectInfo = GetComponentInParent<ScrollListRectInfo>();
    parentTransform = sceneItem().Parent()->rectTransform();
}

void UIAdventureIndicator::OnFrame() {
    const bool shows =
        target && !TransformEM::IsInViewport2D(*target, *rectInfo) && !UIAdventureZoom::IsZoomedOut(*parentTransform);
    // Switches the parts and not the item itself, whose OnFrame has to go on to notice when the
    // target leaves the view.
    for (const auto part : components) part->SetEnabled(shows);
    if (!shows) return;
    UpdatePosition();
    // Comes after the move, since the angle depends on where the arrow now stands.
    TransformEM::LookAt2D(*rectTransform(), target->AnchoredPosition());
}

void UIAdventureIndicator::UpdatePosition() {
    const Vec2 view = rectInfo->rectTransform()->Size();
    // The visible part of the map in its own coordinates. With the map at (-300, 200) and a view
    // of 800 by 600 it starts at (300, -800) and ends at (1100, -200). With a margin of 50, a
    // target at (1500, -400) puts the arrow at (1050, -400).
    const Vec2 bottomLeft = -parentTransform->AnchoredPosition() - Vec2(0, view.y);
    rectTransform()->SetAnchoredPosition3D(
        {glm::clamp(target->AnchoredPosition(), bottomLeft + margin, bottomLeft + view - margin), 0});
}

void UIAdventureIndicator::SetViewAtTarget() {
    const RectTransform& content = *scrollRect->content;
    if (!target || UIAdventureZoom::IsZoomedOut(content)) return;
    const Vec3 place{UIAdventureZoom::CentredOn(content, target->AnchoredPosition()), 0};
    content.GetComponent<UIPosition>()->SetPositionAndCall(place, [arrow = Ref(this)](UIPosition&) {
        if (arrow && arrow->target) arrow->TouchTarget();
    });
}

void UIAdventureIndicator::TouchTarget() {
    // A target that is no level, such as the player's token, stands for the level that the
    // player's location names.
    auto item = target->GetComponent<UIAdventureItem>();
    if (const auto& location = UIAdventurePlayer::location; !item && location) {
        item = GetComponentInParent<GUI_Adventure>()->adventureList->GetItemById(location->TargetID);
    }
    if (item && item->State() != AdventureState::Passed) item->OnTouch();
}

void UIAdventureIndicatorAuto::FindTarget() {
    // While nothing is held, the search repeats every second. It is scheduled before searching, so
    // a level captured now is checked once more a second later.
    if (targetId == 0) Schedule("FindTarget", 1, [this] { FindTarget(); });
    if (!uiAdv) uiAdv = GetComponentInParent<GUI_Adventure>();

    // Keeping a level only needs it to be open, whereas capturing one needs it to be playable and
    // free. A level no longer open is released before the search.
    if (const auto held = UIAdventureList::GetAdventureById(targetId); !held || !LumoEM::IsOpen(*held)) {
        std::erase(capturedIds, targetId);
        const auto& levels = UIAdventureList::adventures;
        const auto free = std::ranges::find_if(levels, [](const auto& level) {
            return UIAdventureList::IsPlayable(*level) && std::ranges::count(capturedIds, level->ID) == 0;
        });
        targetId = free == levels.end() ? 0 : capturedIds.emplace_back((*free)->ID);
    }
    const auto item = uiAdv->adventureList->GetItemById(targetId);
    target = item ? item->rectTransform() : nullptr;
    // The level may be known from an earlier visit, while this map still waits for its list.
    if (!item && !IsScheduled("FindTarget")) Schedule("FindTarget", 1, [this] { FindTarget(); });
}

void UIAdventureIndicatorAuto::OnDisable() {
    CancelScheduled();
    // Without this the level would stay taken, and no arrow could pick it again during this run.
    std::erase(capturedIds, std::exchange(targetId, 0));
}

Routine UIAdventureGuideHands::Watch() {
    co_await Until(UIAdventureInfo::IsDataReady);
    // Checked once: a player still in the lessons gets no hands from this routine afterwards.
    if (UIAdventureInfo::totalPassedLevels <= UIAdventureInfo::trainingLevels) co_return;
    while (true) {
        co_await Seconds(hintTime);
        if (handsList.empty()) Find();
    }
}

UIAdventureGuideHands& UIAdventureGuideHands::Find() {
    Clear();
    const auto list = GetComponentInParent<GUI_Adventure>()->adventureList;
    for (const auto& level : UIAdventureList::adventures) {
        if (level->ID > UIAdventureInfo::trainingLevels && UIAdventureList::IsPlayable(*level))
            Create(list->GetItemById(level->ID));
    }
    return *this;
}

UIAdventureGuideHands& UIAdventureGuideHands::Create(Ref<UIAdventureItem> item) {
    // The list may have no item for a level, and the selected level needs no hint.
    if (!item || item == UIAdventureItem::selected) return *this;
    const auto hand = handsList.emplace_back(ObjectEM::Clone(trainingHandProtoform));
    hand->rectTransform()->SetAnchoredPosition(item->rectTransform()->AnchoredPosition());
    hand->SetActive(true);
    return *this;
}

UIAdventureGuideHands& UIAdventureGuideHands::Clear() {
    // The list is emptied, which lets Watch fill it again. Its wait is not restarted, so new hands
    // may come sooner than a full hintTime.
    for (const auto hand : std::exchange(handsList, {})) Destroy(*hand);
    return *this;
}

}  // namespace Lumo::Tarvelund
