#pragma once

#include <memory>
#include <span>

#include "app/Base.h"
#include "protocol/payloads/AdventureRecords.h"

namespace Lumo::Tarvelund {

class UIAdventureInfo;
class UIAdventureItem;
class UIPathNode;

// The levels as the server has reported them, and the parent of the items that show them on the map.
class UIAdventureList : public Component {
public:
    struct IconSet {
        std::shared_ptr<Sprite> passed, opened, closed;
        Vec2 size{50, 50};
    };

    // In the order in which they were first seen. It outlives the map.
    static inline std::vector<std::shared_ptr<Adventure>> adventures;

    std::shared_ptr<Sprite> unknownIcon;
    std::vector<IconSet> iconSet;  // By a level's Color.

    static std::shared_ptr<Adventure> GetAdventureById(int id);
    // Open, and within the player's domination.
    static bool IsPlayable(const Adventure& adventure);
    // Merges a partial record, and gives the kept one.
    static std::shared_ptr<Adventure> UpdateData(const Adventure& adventure);
    static void ComputePlayerDomination();

    Ref<UIAdventureItem> GetItemById(int id) const;
    Ref<UIPathNode> GetPathNodeById(int id) const;
    void UpdateList(std::span<const Adventure> list);
    void DisplayList();
};

DESCRIBE_RECORD(UIAdventureList::IconSet, passed, opened, closed, size);

// A place on the map. It shows the level whose Location is the cell that it stands in.
class UIAdventureItem : public Base {
public:
    static inline Ref<UIAdventureItem> selected;

    std::shared_ptr<Adventure> adventureData;

    int LocationId() const;
    int Id() const { return adventureData ? adventureData->ID : 0; }
    // What this device showed last, kept under the item's name.
    AdventureState State() const;
    void SetState(AdventureState state);

    void Reset();
    void UpdateData(std::shared_ptr<Adventure> adventure);
    void OnTouch();
    // Selects it. The callback runs only if the level's detail had to be fetched, once that is shown.
    void Touched(Callback callback = {});
    // A touch on the level that is already selected opens its popup.
    void LevelTouched();

private:
    void ShowIcon();
    void FetchDetail(Callback callback);

    Ref<UIAdventureList> adventureList;
    Ref<UIAdventureInfo> adventureInfo;
};

}  // namespace Lumo::Tarvelund
