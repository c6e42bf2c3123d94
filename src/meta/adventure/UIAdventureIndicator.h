#pragma once

#include "app/Base.h"
#include "engine/core/Loop.h"

namespace engine {
class ScrollView;
}

namespace Lumo::Tarvelund {

class GUI_Adventure;
class ScrollListRectInfo;
class UIAdventureItem;

// An arrow on the map that rides the edge of the view while its target is out of sight.
class UIAdventureIndicator : public Base {
public:
    std::vector<Ref<Component>> components;  // Its parts, switched on and off together.
    Ref<RectTransform> target;
    Vec2 margin{0};

    void UpdatePosition();
    // Brings the target into view, and touches its level unless that is passed.
    void SetViewAtTarget();

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    void TouchTarget();

    Ref<ScrollView> scrollRect;
    Ref<ScrollListRectInfo> rectInfo;
    Ref<RectTransform> parentTransform;
};

// An arrow that picks a playable level which no other arrow points at.
class UIAdventureIndicatorAuto : public UIAdventureIndicator {
private:
    void OnEnable() override { FindTarget(); }
    void OnDisable() override;
    void FindTarget();

    static inline std::vector<int> capturedIds;
    // A new run of the game starts without what the last one left here.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] { capturedIds.clear(); });

    Ref<GUI_Adventure> uiAdv;
    int targetId = 0;
};

// Once the lessons are over, shows a player who lingers which levels can be played.
class UIAdventureGuideHands : public Base {
public:
    float hintTime = 7;
    Ref<SceneItem> trainingHandProtoform;

    UIAdventureGuideHands& Find();
    UIAdventureGuideHands& Create(Ref<UIAdventureItem> item);
    UIAdventureGuideHands& Clear();

private:
    void OnStart() override { StartRoutine(Watch()); }
    Routine Watch();

    std::vector<Ref<SceneItem>> handsList;
};

}  // namespace Lumo::Tarvelund
