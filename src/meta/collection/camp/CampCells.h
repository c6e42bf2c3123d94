#pragma once

#include <array>

#include "app/Base.h"

namespace engine {
class Toggle;
}

namespace Lumo::Tarvelund {

class UICard;

// A card of the collection in the deck editor. Each touch puts one more copy into the deck, and at last none.
class UICardParent_Camp : public Base {
public:
    Ref<Label> countLabel;
    Ref<SceneItem> previewButton;        // Its animation runs while there are copies to spare.
    std::array<Ref<Toggle>, 2> toggles;  // Of the first and the second copy.

    Ref<UICard> UiCard();
    bool IsRed();
    bool IsSpecial();
    bool IsReward();
    // Whether a first, and a second, copy can be picked.
    bool HasOneCheck();
    bool HasTowCheck();

    int Selected() const { return selected; }
    // At most what is owned and what a deck may hold.
    void SetSelected(int copies);
    void SetSeen(bool seen);
    void Reset();
    void UpdateVisibilities();

    void OnTouch();
    void PreviewMe();

private:
    void OnStart() override;

    int selected = 0;
    Ref<UICard> uiCard;
};

// One copy of a card in the deck list.
class UICardParent_Stack : public Component {
public:
    // The preview steps through `srcList`.
    void Setup(Ref<UICard> uiCard, std::vector<std::string> srcList);
    void OnRemoveButton();
    void OnTouch();

private:
    Ref<UICard> card;
    std::vector<std::string> sourceList;
};

}  // namespace Lumo::Tarvelund
