/*
 * Shows one item per achievement group and lets the player claim rewards and jump to those out of
 * view. LoadAchievements creates the items once; UpdateAchievements fills each with its group's
 * current achievement and gathers the claimable ones, among which the jump buttons search. A claim
 * goes to the server, and its reply changes the shared achievement data before the page, if still
 * there, is refreshed from it.
 */
#include "meta/collection/GUI_Achievement.h"

#include "app/helpers/GeneralEM.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "app/widgets/UIProfileNumber.h"
#include "app/widgets/UIProgressBar.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {
namespace {

// `balance` is the player's stones with the reward.
void TakeAward(Achievements::Item& item, int groupId, std::string_view balance) {
    Player& player = Base::game().player;
    // Marked before the page is refreshed below, since UpdateValue reads this flag to decide
    // whether the item is done.
    item.awardUsed = true;
    player.SetStone(Base::ConvertToInt(balance, player.Stone()));
    for (Achievement& record : player.Profile()->AchievementsList) {
        if (record.Number == item.id) record.State = AchievementState::Used;
    }
    // The page is looked up now because it may have closed while the request was under way.
    if (const auto page = Scene::FindFirst<GUI_Achievement>()) page->UpdateAchievements();
    AnalyticsManager::Achievements::SendClaim(groupId, item.max);
}

}  // namespace

DESCRIBE_COMPONENT(UIAchievementItem, Base) {
    FIELDS(background, backgrounds, title, description, rewardLabel, progress, rewardButton);
    FIELDS(completed, nearHighlight, readyHighlight, levels, rewardImages);
    OPERATIONS(OnReward, DisableAward);
}

DESCRIBE_COMPONENT(GUI_Achievement, GUI_Page) {
    FIELDS(achievementProtoform, container, findNext, findPrev);
    OPERATIONS(OnFindNext, OnFindPrev);
}

// Must run before UpdateAchievements, which finds the item's group by this id. Backgrounds repeat
// in turn: with 4 of them, group 6 gets number 2.
void UIAchievementItem::Init(int achGroupId, int achGroupMembers) {
    groupId = achGroupId;
    groupMembers = achGroupMembers;
    if (!backgrounds.empty()) background->sprite = backgrounds[static_cast<size_t>(groupId) % backgrounds.size()];
}

void UIAchievementItem::UpdateValue(std::shared_ptr<Achievements::Item> item) {
    achivement = item;
    title->SetText(item->title());
    GeneralEM::SetText(*description, item->desc());
    rewardLabel->SetText(PersianText(item->reward));
    // Shows just the picture at that index; an index outside the list hides them all.
    for (int i = 0; i < std::ssize(rewardImages); ++i) rewardImages[i]->SetActive(i == item->ImageIndex());
    progress->stringFormat = item->IsDisplayPercent() ? 100802 : 0;
    progress->UpdateData(static_cast<float>(item->cur), static_cast<float>(item->max));
    ShowLevels();

    const bool isReady = item->IsUnlocked() && item->HasAward();
    const bool isDone = item->IsUnlocked() && item->awardUsed;
    nearHighlight->SetActive(item->IsHighlighted());
    readyHighlight->SetActive(isReady);
    completed->SetActive(isDone);
    // A reward that is still to come shows without its plate.
    rewardButton->sceneItem().SetActive(!isDone);
    rewardButton->GetComponent<Image>()->SetEnabled(isReady);
    // Set before ShakeReward, which reads it; UpdateAchievements also uses it to gather the
    // claimable items.
    rewardButton->interactable = isReady;
    ShakeReward();
}

void UIAchievementItem::ShowLevels() {
    if (levels.empty()) return;
    if (groupMembers <= 1) return levels.front()->sceneItem().Parent()->SetActive(false);
    // The current level counts only once its reward is taken: at level 2 two marks show before the
    // claim and three after it.
    const int claimed = achivement->level + (achivement->awardUsed ? 1 : 0);
    for (int i = 0; i < std::ssize(levels); ++i) levels[i]->sceneItem().SetActive(i < claimed);
}

// The x of the item's centre, in the same space as the canvas edge that AwardBeyond compares it
// with.
float UIAchievementItem::ScreenPosition() const {
    return transform().TransformPoint({rectTransform()->LocalRect().Center(), 0}).x;
}

void UIAchievementItem::ShakeReward() {
    // Each UpdateValue calls this again, so the pending turn is dropped first; otherwise several
    // chains of shakes would run side by side. The chain ends at the first turn that finds the
    // button disabled.
    CancelScheduled("ShakeReward");
    if (!rewardButton->interactable) return;
    rewardButton->GetComponent<Animation>()->Play();
    Schedule("ShakeReward", Random::Range(1.5f, 4.5f), [this] { ShakeReward(); });
}

void UIAchievementItem::OnReward() {
    Game::SetShowLoader(true);
    UIProfileNumber::StoneOrigin = rewardButton->rectTransform();
    // Captures the achievement and the group id rather than this widget, so the reply can be
    // handled after the widget is gone.
    const auto onReply = [item = achivement, group = groupId](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        const auto* balance = reply.Value<std::string>();
        if (reply.Succeeded() && balance) TakeAward(*item, group, *balance);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetAchievementAward(std::to_string(achivement->id), {Id(), "AA", onReply});
}

void UIAchievementItem::DisableAward() {
    // Lasts until the next UpdateValue, which decides anew.
    rewardButton->interactable = false;
}

void GUI_Achievement::OnStart() {
    // Comes first, as LoadAchievements ends in ShowJumpButtons, which measures against the canvas.
    canvas = GetComponent<Canvas>();
    LoadAchievements();
    UpdateAchievements();
    Game::Door().Open(0);
}

void GUI_Achievement::LoadAchievements() {
    // Items already in the container are kept, so a second call adds no duplicates.
    if (container->sceneItem().ChildCount() > 0) return;
    for (const Achievements::Group& group : Achievements::Instance()->groups) {
        Instantiate(achievementProtoform, container->sceneItem())
            ->Init(group.groupId, static_cast<int>(group.items.size()));
    }
    ShowJumpButtons();
}

void GUI_Achievement::UpdateAchievements() {
    // Rebuilt from scratch, so that a reward just claimed drops out of the jump targets.
    awardedList.clear();
    const auto& groups = Achievements::Instance()->groups;
    for (const auto item : container->GetComponentsInChildren<UIAchievementItem>()) {
        const auto group = std::ranges::find(groups, item->groupId, &Achievements::Group::groupId);
        if (group == groups.end()) continue;
        item->UpdateValue(group->CurrentItem());
        if (item->rewardButton->interactable) awardedList.push_back(item);
    }
}

void GUI_Achievement::ShowJumpButtons() {
    findNext->sceneItem().SetActive(AwardBeyond(1) != nullptr);
    findPrev->sceneItem().SetActive(AwardBeyond(-1) != nullptr);
}

// Takes 1 for the right edge and -1 for the left. Multiplying by side makes distances outward
// positive on both: with the left edge at 0, items at -120 and -300 lie 120 and 300 beyond it, and
// the first is chosen. An item at 50 gives -50 and is passed over. Null if nothing lies beyond.
Ref<UIAchievementItem> GUI_Achievement::AwardBeyond(float side) const {
    const float halfWidth = canvas->rectTransform()->Size().x / 2;
    const float edge = canvas->transform().TransformPoint({side * halfWidth, 0, 0}).x;
    const auto beyond = [&](Ref<UIAchievementItem> item) { return side * (item->ScreenPosition() - edge); };
    Ref<UIAchievementItem> nearest;
    for (const auto item : awardedList) {
        if (beyond(item) > 0 && (!nearest || beyond(item) < beyond(nearest))) nearest = item;
    }
    return nearest;
}

float GUI_Achievement::DistanceFromLeft(const UIAchievementItem& item) const {
    // The rectangle's left edge is taken off because local positions count from the pivot: with
    // the edge at -500, an item at -200 is 300 from the left.
    return item.transform().LocalPosition().x - container->LocalRect().x;
}

void GUI_Achievement::OnFindNext() {
    const auto item = AwardBeyond(1);
    if (!item) return;
    // The scroll view takes a fraction, not a distance: an item 1300 from the left in a container
    // 4000 wide gives 1400 / 4000 = 0.35.
    const float position = (DistanceFromLeft(*item) + 100) / container->Size().x;
    container->GetComponentInParent<ScrollView>()->SetHorizontalPosition(position);
}

void GUI_Achievement::OnFindPrev() {
    const auto item = AwardBeyond(-1);
    if (!item) return;
    // Aims 100 to the left of the item and divides by a width 200 larger: the same item gives 1200
    // / 4200, about 0.29.
    const float position = (DistanceFromLeft(*item) - 100) / (container->Size().x + 200);
    container->GetComponentInParent<ScrollView>()->SetHorizontalPosition(position);
}

}  // namespace Lumo::Tarvelund
