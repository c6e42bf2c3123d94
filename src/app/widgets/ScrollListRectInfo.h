#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// The edges of a scroll view's window in world space, measured ten times a second.
class ScrollListRectInfo : public Base {
public:
    float LeftEdge = 0;
    float RightEdge = 0;
    float TopEdge = 0;
    float BottomEdge = 0;

private:
    void OnEnable() override;
    void OnDisable() override { CancelScheduled(); }
    void Measure();
};

// Switches off what an item of a large list shows while the item, whose pivot is its top left corner, is out of
// the window of the nearest ScrollListRectInfo above it.
class ScrollListItemVisible : public Component {
public:
    Ref<Image> image;  // Its own, unless one is named.
    std::vector<Ref<Component>> objects;
    std::vector<Ref<SceneItem>> sceneItems;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<ScrollListRectInfo> parentRectInfo;
};

}  // namespace Lumo::Tarvelund
