// Widgets that show, hide or lock something.

#include "app/content/GameStringTable.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {

// One of the tabs below a parent. The open one shows its content in place of its button.
class UITab : public Base {
public:
    Ref<SceneItem> button;
    Ref<SceneItem> content;

    void OnActiveTab() {
        for (const auto tab : sceneItem().Parent()->GetComponentsInChildren<UITab>()) tab->DeactiveTab();
        SetOpen(true);
    }
    void DeactiveTab() { SetOpen(false); }

private:
    void SetOpen(bool open) {
        button->SetActive(!open);
        content->SetActive(open);
    }
};

DESCRIBE_COMPONENT(UITab, Base) {
    FIELDS(button, content);
    OPERATIONS(OnActiveTab, DeactiveTab);
}

// Folds a panel open and shut. Its button needs no click sound of its own.
class UiPanelToggle : public Base {
public:
    bool showAtStart = false;
    Ref<Button> button;  // Its own, unless one is named.
    Ref<RectTransform> collapsedView;
    Ref<RectTransform> expandedView;
    Ref<RectTransform> panel;

private:
    void OnCreate() override {
        if (!button) button = GetComponent<Button>();
        button->onClick.AddListener([self = Ref(this)] {
            PlaySound("");
            self->SetShowing(!self->isShowing);
            Layout::Update();
        });
    }

    void OnStart() override { SetShowing(showAtStart); }

    void SetShowing(bool showing) {
        isShowing = showing;
        if (collapsedView) collapsedView->sceneItem().SetActive(!showing);
        if (expandedView) expandedView->sceneItem().SetActive(showing);
        panel->sceneItem().SetActive(showing);
    }

    bool isShowing = false;
};

DESCRIBE_COMPONENT(UiPanelToggle, Base) {
    FIELDS(showAtStart, button, collapsedView, expandedView, panel);
}

// Keeps its item active only in one of the ranked modes.
class SceneItemSetActiveGameMode : public Component {
public:
    GameModeType gameMode = GameModeType::PeriodicLeague;

private:
    void Apply() { sceneItem().SetActive(Game::gameModeType == gameMode); }
    void OnCreate() override { Apply(); }
    void OnEnable() override { Apply(); }
    void OnStart() override { Apply(); }
};

DESCRIBE_COMPONENT(SceneItemSetActiveGameMode, Component) {
    FIELDS(gameMode);
}

// Shows a view, and a count, while the player owns an asset.
class UiShowIfHaveAsset : public Base {
public:
    Asset asset = Asset::AvatarFrame_51;
    Ref<RectTransform> view;
    Ref<Label> label;
    std::string lableFormat = "{0} ";
    float updateDelay = 1;

    int AssetCount() const { return game().player.GetAssetIntValue(asset); }
    bool HaveAsset() const { return AssetCount() > 0; }

private:
    void OnCreate() override {
        timer = updateDelay;
        view->sceneItem().SetActive(false);
    }

    void OnFrame() override {
        timer += Time::Delta();
        if (timer < updateDelay) return;
        timer = 0;
        view->sceneItem().SetActive(HaveAsset());
        if (label) label->SetText(PersianText(support::Format(lableFormat, AssetCount())));
    }

    float timer = 0;
};

DESCRIBE_COMPONENT(UiShowIfHaveAsset, Base) {
    FIELDS(asset, view, label, lableFormat, updateDelay);
}

// Locks the button on its item until the player has the level for a feature. With a message the button stays alive,
// and tells that level in place of doing its first action.
class UIAccessLevel : public Base {
public:
    AccessLevels accessType{};
    Ref<SceneItem> LockImage;
    int messageIndex = 0;

private:
    void OnEnable() override {
        const bool hasAccess = ConstantVariables::AccessLevel(accessType, game().player.Level());
        if (LockImage) LockImage->SetActive(!hasAccess);
        const auto button = GetComponent<Button>();
        if (!button) return;
        button->interactable = hasAccess || messageIndex > 0;
        Unlock(button->onClick);
        if (!hasAccess && messageIndex > 0) Lock(button->onClick);
    }

    void Lock(Event<>& click) {
        if (!click.bound.empty()) {
            heldAction_ = click.bound.front();
            click.bound.erase(click.bound.begin());
        }
        listener_ = click.AddListener([message = messageIndex, feature = accessType] {
            Popup_MessageBox::Show(GameStringTable::Get(message, true, ConstantVariables::AccessLevel(feature)), 500,
                                   200);
        });
    }

    void Unlock(Event<>& click) {
        if (const auto action = std::exchange(heldAction_, std::nullopt))
            click.bound.insert(click.bound.begin(), *action);
        click.RemoveListener(listener_);
    }

    std::optional<BoundAction> heldAction_;
    int listener_ = 0;
};

DESCRIBE_COMPONENT(UIAccessLevel, Base) {
    FIELDS(accessType, LockImage, messageIndex);
}

}  // namespace Lumo::Tarvelund
