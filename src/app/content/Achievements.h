#pragma once

#include <span>

#include "app/content/NetContent.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct Achievement;
}

// The chains of goals that a player can reach, with the progress that the last profile reported.
class Achievements : public NetContent {
public:
    struct Item {
        enum class DisplayType { OutOf, Percent };

        int id = 0;
        std::string title_fa, title_en;
        std::string desc_fa, desc_en;
        int max = 0;
        int cur = 0;
        int reward = 0;
        int level = 0;  // Its place in the group, from 0.
        int highlight = 0;
        DisplayType displayType = DisplayType::OutOf;
        bool awardUsed = false;

        bool IsUnlocked() const { return cur >= max; }
        bool Islocked() const { return cur < max; }
        bool HasAward() const { return !awardUsed; }
        // Nearly reached.
        bool IsHighlighted() const { return highlight <= cur && cur < max; }
        // Of the reward's picture.
        int ImageIndex() const { return reward < 50 ? 0 : reward < 150 ? 1 : 2; }
        bool IsDisplayPercent() const { return displayType == DisplayType::Percent; }
        // Ready for display.
        std::string title() const;
        std::string desc() const;
    };

    struct Group {
        int groupId = 0;
        std::vector<std::shared_ptr<Item>> items;  // Never empty.

        // The first whose reward is still to be had, or else the last.
        std::shared_ptr<Item> CurrentItem() const;
        std::shared_ptr<Item> GetItem(int id) const;
    };

    std::vector<Group> groups;

    // As of the last profile.
    static inline int TotalItems = 0;
    static inline int UnlockedItems = 0;

    static Ref<Achievements> Instance();
    void OnDownloadCompleted() override;

    // Null when there is no such item. A text that is no number throws.
    static std::shared_ptr<Item> Get(int id);
    static std::shared_ptr<Item> Get(std::string_view id);
    static void UpdateData(std::span<const Achievement> records);
    // The number of groups with a reward to claim.
    static int HasNewAchievement();

private:
    void LoadSpecs(const Content& entry);
    Group& GroupOf(int groupId);
};

}  // namespace Lumo::Tarvelund
