/*
 * Builds the chains of goals from the downloaded XML and lays the player's progress over them.
 * OnDownloadCompleted makes the items anew, without progress, so UpdateData has to run after it
 * before CurrentItem and HasNewAchievement can tell the player's state. UpdateData changes the
 * shared items in place, and whoever holds one sees the new progress.
 */
#include "app/content/Achievements.h"

#include "app/content/GameStringTable.h"
#include "app/content/XmlRecord.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "protocol/payloads/ProfileRecords.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using Item = Achievements::Item;

// A # in a description stands for the goal: with a max of 50, "Win # battles" becomes "Win 50
// battles".
Item ReadItem(const XmlRecord& record, int level) {
    const int max = support::ToInt(record.Text("max"));
    const auto description = [&](std::string_view child) {
        return support::Replace(record.Lines(child), "#", std::to_string(max));
    };
    return {
        .id = record.Id(),
        .title_fa = record.Lines("title_fa"),
        .title_en = record.Lines("title_en"),
        .desc_fa = description("desc_fa"),
        .desc_en = description("desc_en"),
        .max = max,
        .reward = support::ToInt(record.Text("reward")),
        .level = level,
        .highlight = support::ToInt(record.Text("highlight")),
        .displayType = record.Text("displaytype") == "percent" ? Item::DisplayType::Percent : Item::DisplayType::OutOf,
    };
}

}  // namespace

DESCRIBE_COMPONENT(Achievements, NetContent) {}

std::string Achievements::Item::title() const {
    return PersianText(GameStringTable::IsRtlMode() ? title_fa : title_en);
}

std::string Achievements::Item::desc() const {
    return PersianText(GameStringTable::IsRtlMode() ? desc_fa : desc_en);
}

// A locked item still has its reward, so with awardUsed true, false, false the second is returned,
// reached or not. With all three used and reached, the loop runs out and the third is returned. An
// empty group throws at at(0).
std::shared_ptr<Item> Achievements::Group::CurrentItem() const {
    auto candidate = items.at(0);
    for (const auto& item : items) {
        if (item->HasAward()) return item;
        if (item->Islocked() && candidate->Islocked()) break;
        candidate = item;
    }
    return candidate;
}

std::shared_ptr<Item> Achievements::Group::GetItem(int id) const {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? nullptr : *found;
}

Ref<Achievements> Achievements::Instance() {
    return Scene::Single<Achievements>();
}

void Achievements::OnDownloadCompleted() {
    // Without this, a second download would append its items to the old groups, with duplicate ids
    // and levels that go on counting.
    groups.clear();
    for (const Content& entry : contents) LoadSpecs(entry);
}

void Achievements::LoadSpecs(const Content& entry) {
    for (const XmlRecord& record : XmlRecord::ReadAll(OpenXml(entry), "achievement")) {
        const auto groupId = record.Find("group");
        if (!groupId) continue;
        auto& items = GroupOf(support::ParseInt(*groupId)).items;
        // The size before the insertion is the level: the third record of a group gets 2. The
        // order of the records is thus the order of the chain.
        items.push_back(std::make_shared<Item>(ReadItem(record, static_cast<int>(items.size()))));
    }
}

// The reference points into groups and may dangle once another group is added, so LoadSpecs asks
// for it again for each record.
Achievements::Group& Achievements::GroupOf(int groupId) {
    const auto found = std::ranges::find(groups, groupId, &Group::groupId);
    return found == groups.end() ? groups.emplace_back(Group{.groupId = groupId}) : *found;
}

std::shared_ptr<Item> Achievements::Get(int id) {
    for (const Group& group : Instance()->groups) {
        if (auto item = group.GetItem(id)) return item;
    }
    return nullptr;
}

std::shared_ptr<Item> Achievements::Get(std::string_view id) {
    return Get(support::ParseInt(id));
}

void Achievements::UpdateData(std::span<const Achievement> records) {
    UnlockedItems = 0;
    TotalItems = static_cast<int>(records.size());
    for (const Achievement& record : records) {
        const auto item = Get(record.Number);
        if (!item) continue;
        item->awardUsed = record.State == AchievementState::Used;
        // A state other than Locked fills cur up to max, whatever Progress says, so that
        // IsUnlocked, which compares only the numbers, agrees with it.
        item->cur = record.State == AchievementState::Locked ? support::ToInt(record.Progress) : item->max;
        if (item->IsUnlocked()) ++UnlockedItems;
    }
}

int Achievements::HasNewAchievement() {
    return static_cast<int>(std::ranges::count_if(Instance()->groups, [](const Group& group) {
        const auto item = group.CurrentItem();
        // HasAward is asked again because CurrentItem returns an item with a used reward when the
        // whole group is claimed.
        return item->IsUnlocked() && item->HasAward();
    }));
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    Achievements::TotalItems = 0;
    Achievements::UnlockedItems = 0;
});

}  // namespace

}  // namespace Lumo::Tarvelund
