#pragma once

#include <span>

#include "app/Base.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund {

// The deck editor's choice of heroes, which slides in from the right.
class UIHeroDrawer : public Base {
public:
    std::vector<HeroType> selectableHeros{HeroType::Hunter};
    // Its children are a button for each hero in order, and then one that is none. A button's first child marks the
    // current hero, and its second a locked one.
    Ref<RectTransform> panel;
    float drawerWidth = 750;
    float speed = 2000;

    void Open();
    void Back() { opening = false; }

private:
    void OnFrame() override;

    bool opening = true;
};

// The cards of the deck that is being edited, on a panel that slides in from the left.
class UIPreviewSet : public Base {
public:
    Ref<RectTransform> movableTransform;
    Ref<SceneItem> container;
    Ref<SceneItem> cardParent;

    bool Visible() const override { return container->ActiveSelf(); }
    void SetVisible(bool visible) override { container->SetActive(visible); }

    void Open(std::span<const std::string> codes);
    void DisplayCards(std::span<const std::string> codes);
    void Back();

private:
    void OnFrame() override;
    void Hide();

    Vec2 destPosition{0};
};

}  // namespace Lumo::Tarvelund
