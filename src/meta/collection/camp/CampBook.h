#pragma once

#include "app/player/PlayerCards.h"

namespace engine {
class Toggle;
}

namespace Lumo::Tarvelund {

class UICard;

// The tab of one group of the deck editor's pages. It remembers where that group was left.
class UICampGroup : public Base {
public:
    std::string filter;      // As GUI_Camp::Filter_Tab.
    bool isDefault = false;  // Whether the page opens on it.
    int pageIndex = 0;

    void OnToggle();
    // Makes it the current group.
    void UpdateCamp();

private:
    void OnCreate() override;

    Ref<Toggle> toggle;
};

// One page of the collection. Each turn slides a new one in and the old one out.
class UICampContainer : public Base {
public:
    Ref<SceneItem> cardParentProtoform;
    Vec2 origin{0};  // Of the first cell.
    Vec2 space{0};   // Between columns and between rows.

    // A page like this one, beside it, without its cells.
    Ref<UICampContainer> CloneEmpty() const;
    void DisplayCards(const PlayerCards::Cards& cards);
    // Marks on each cell how many copies the deck holds.
    void DisplayPreset();
    void GoAway(float destX);
    Ref<UICard> GetCardByCode(std::string_view code) const;

private:
    void OnFrame() override;

    Vec2 destPosition{0};
};

}  // namespace Lumo::Tarvelund
