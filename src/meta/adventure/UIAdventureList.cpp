/*
 * Keeps the server's level records in one static list and shows each on the map item whose grid
 * cell matches its location. UpdateList merges a batch, recomputes the totals held by
 * UIAdventureInfo and redraws the items, in that order. Records are merged in place, so the list,
 * the items and the panel can share one object per level. A touch turns away levels that can't be
 * entered, then either uses the detail already held or fetches it first; both ways end in
 * LevelTouched and the panel's UpdateData.
 */
#include "meta/adventure/UIAdventureList.h"

#include <fmt/format.h>

#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/LumoEM.h"
#include "app/helpers/Stored.h"
#include "app/hints/Popup_Help.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "engine/animation/Animation.h"
#include "engine/core/Loop.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "meta/adventure/GUI_Adventure.h"
#include "meta/adventure/UIAdventureIndicator.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/adventure/UIAdventureMap.h"
#include "protocol/session/Network.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

// Scans for the first level whose given field, ID or Location, has the value; null if there is
// none.
std::shared_ptr<Adventure> FindLevel(int Adventure::* field, int value) {
    const auto& levels = UIAdventureList::adventures;
    const auto found = std::ranges::find_if(levels, [&](const auto& level) { return *level.*field == value; });
    return found == levels.end() ? nullptr : *found;
}

// The server's numbers may be anything.
int ClampedSum(int a, int b) {
    // Adding in 64 bits lets the sum pass the int range before it is cut back: INT_MAX + 5 gives
    // INT_MAX, not a negative total.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

}  // namespace

DESCRIBE_COMPONENT(UIAdventureList, Component) {
    FIELDS(unknownIcon, iconSet);
}

DESCRIBE_COMPONENT(UIAdventureItem, Base) {
    OPERATIONS(OnTouch);
}

std::shared_ptr<Adventure> UIAdventureList::GetAdventureById(int id) {
    return FindLevel(&Adventure::ID, id);
}

// Relies on ComputePlayerDomination having run. With a domination of 30, a level that requires 30
// is playable and one that requires 31 is not.
bool UIAdventureList::IsPlayable(const Adventure& adventure) {
    return LumoEM::IsOpen(adventure) && adventure.RequiredAdventureXP <= UIAdventureInfo::domination;
}

std::shared_ptr<Adventure> UIAdventureList::UpdateData(const Adventure& adventure) {
    auto kept = GetAdventureById(adventure.ID);
    // A new level gets an empty record first, so that the merge below serves both cases. A known
    // one keeps its address, and whoever holds the pointer sees the change.
    if (!kept) kept = adventures.emplace_back(std::make_shared<Adventure>());
    LumoEM::UpdateData(*kept, adventure);
    return kept;
}

// Counts afresh from the whole list, so it may be repeated after any merge. A passed level worth
// 10 and an open one worth 20 give a domination of 10, a total of 30 and one passed level.
void UIAdventureList::ComputePlayerDomination() {
    using Info = UIAdventureInfo;
    Info::domination = Info::totalDominion = Info::totalPassedLevels = 0;
    for (const auto& level : adventures) {
        Info::totalDominion = ClampedSum(Info::totalDominion, level->AdventureXPReward);
        if (level->State != AdventureState::Passed) continue;
        ++Info::totalPassedLevels;
        Info::domination = ClampedSum(Info::domination, level->AdventureXPReward);
    }
    Info::IsDataInvalid = false;
}

Ref<UIAdventureItem> UIAdventureList::GetItemById(int id) const {
    const auto items = GetComponentsInChildren<UIAdventureItem>();
    const auto found = std::ranges::find_if(items, [id](auto item) { return item->Id() == id; });
    // An item without a level reports the id 0, so without the test on id a search for 0 would
    // find such an item.
    return id > 0 && found != items.end() ? *found : nullptr;
}

Ref<UIPathNode> UIAdventureList::GetPathNodeById(int id) const {
    const auto item = GetItemById(id);
    return item ? item->GetComponent<UIPathNode>() : nullptr;
}

void UIAdventureList::UpdateList(std::span<const Adventure> list) {
    for (const Adventure& adventure : list) UpdateData(adventure);
    ComputePlayerDomination();
    DisplayList();
}

void UIAdventureList::DisplayList() {
    for (const auto item : GetComponentsInChildren<UIAdventureItem>()) {
        // Reset comes first: it finds the parents that UpdateData relies on, and its unknown icon
        // is what stays when no level has this location.
        item->Reset();
        item->UpdateData(FindLevel(&Adventure::Location, item->LocationId()));
    }
}

// "1", then the column and the row of its cell, in three digits each.
int UIAdventureItem::LocationId() const {
    constexpr int cellSize = 50;
    // Signs are dropped and fractions cut off, so an item at (430, -275) stands in column 8, row
    // 5, and gets 1008005. Moving an item into another cell ties it to another level.
    const glm::ivec2 cell = glm::ivec2(glm::abs(rectTransform()->AnchoredPosition())) / cellSize;
    return 1'000'000 + cell.x * 1000 + cell.y;
}

AdventureState UIAdventureItem::State() const {
    return Stored<AdventureState>{sceneItem().Name()}.Get();
}

void UIAdventureItem::SetState(AdventureState state) {
    Stored<AdventureState>{sceneItem().Name()}.Set(state);
}

void UIAdventureItem::Reset() {
    if (!adventureList) adventureList = GetComponentInParent<UIAdventureList>();
    if (!adventureInfo) adventureInfo = GetComponentInParent<GUI_Adventure>()->adventureInfo;
    GetComponent<Image>()->sprite = adventureList->unknownIcon;
}

void UIAdventureItem::UpdateData(std::shared_ptr<Adventure> adventure) {
    if (!adventure) return;
    adventureData = std::move(adventure);
    ShowIcon();
    const AdventureState state = adventureData->State;
    // The comparison is with the state stored on the device, so the flag and the popup below come
    // once per change and not at every redraw.
    if (state == State()) return;

    SetState(state);
    if (LumoEM::IsReadyToGo(*adventureData)) GetComponent<Animation>()->Play("FlagAppear");
    if (state == AdventureState::Passed && UIHelpHeroInfo::heroIndex > 1)
        Popup_Help::Display(Popup_Help::Topics::HeroUnlocked);
    adventureData->Title = {};  // So that the next touch fetches the detail again.
}

void UIAdventureItem::ShowIcon() {
    auto& icon = GetComponent<Image>()->sprite;
    const AdventureState state = adventureData->State;
    if (state == AdventureState::Disabled) icon = adventureList->unknownIcon;
    // Beyond this point come only locked levels and those that are ready to go; the others keep
    // the icon they have.
    if (state != AdventureState::Locked && !LumoEM::IsReadyToGo(*adventureData)) return;

    const auto& sets = adventureList->iconSet;
    // A color without a set of its own falls back to the first: with three sets, 0 to 2 are used
    // as they are and 7 becomes 0. At least one set must exist, as at() throws otherwise.
    const auto& set =
        sets.at(IsInRange(adventureData->Color, 0, static_cast<int>(sets.size()) - 1) ? adventureData->Color : 0);
    icon = state == AdventureState::Passed ? set.passed : state == AdventureState::Open ? set.opened : set.closed;
    rectTransform()->SetSizeDelta(set.size);
}

void UIAdventureItem::OnTouch() {
    support::Log::Info(
        fmt::format("Adventure Location: {} ID: {}", LocationId(), adventureData ? std::to_string(Id()) : "null"));
    Touched();
}

void UIAdventureItem::Touched(Callback callback) {
    const AdventureState state = adventureData ? adventureData->State : AdventureState::Unknown;
    if (state == AdventureState::Unknown || state == AdventureState::Disabled || state == AdventureState::Locked) {
        UINotificationBox::Show(state == AdventureState::Locked ? GUI_Adventure::LevelIsLocked
                                                                : GUI_Adventure::LevelIsUnknown);
        return GUI_Adventure::OpenCurtain();
    }
    selected = this;
    adventureInfo->SetSelected(this);
    if (!LumoEM::HasItem(adventureData->Title) || adventureData->PictureName <= 0)
        return FetchDetail(std::move(callback));
    // Must precede the panel's UpdateData, which makes this the selected level. In the other
    // order, a first touch would look like a second one and open the popup.
    LevelTouched();
    adventureInfo->UpdateData(adventureData);
}

void UIAdventureItem::FetchDetail(Callback callback) {
    // The item may be gone when the reply comes, hence the Ref that is tested before use. The
    // received detail is merged into the list even then.
    const auto onReply = [item = Ref(this), callback](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        const auto* detail = reply.Succeeded() ? reply.Value<Adventure>() : nullptr;
        const auto level = detail ? UIAdventureList::UpdateData(*detail) : nullptr;
        if (item && level) {
            // The merge may have changed the level's state or reward, on which the totals depend.
            UIAdventureList::ComputePlayerDomination();
            item->LevelTouched();
            item->adventureInfo->UpdateData(level);
            if (callback) callback();
        } else if (item) {
            // A failed fetch still opens the curtain, but leaves the panel as it is and drops the
            // callback.
            GUI_Adventure::OpenCurtain();
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    Game::SetShowLoader(true);
    // Component::Id() is spelled out because this class's own Id() hides it and gives the level's
    // id, which is the first argument.
    network().GetAdventureInfo(Id(), {Component::Id(), "GAInfo", onReply});
}

void UIAdventureItem::LevelTouched() {
    const auto page = guiManager().CurrentPage<GUI_Adventure>();
    if (page) page->adventureGuide->Clear();
    // Comparing pointers is enough, since a level keeps one record for as long as it is listed.
    if (page && Game::Door().IsOpen() && adventureData == UIAdventureInfo::selected) return page->OnInformation();
    GUI_Adventure::OpenCurtain();
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    UIAdventureList::adventures.clear();
    UIAdventureItem::selected = {};
});

}  // namespace

}  // namespace Lumo::Tarvelund
