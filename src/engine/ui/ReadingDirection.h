#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// The side that the screens are read from. The game sets it with the language.
namespace ReadingDirection {

bool IsRightToLeft();
void SetRightToLeft(bool rightToLeft);

// A component that places something by the direction. It is told of a change while it is active and enabled.
class Follower {
public:
    virtual void OnDirectionChanged() = 0;

protected:
    ~Follower() = default;
};

}  // namespace ReadingDirection

// Lets a template that is drawn from the left serve both directions: while reading runs from the right, the anchors,
// pivots, x positions and turns of everything below the item are flipped. It covers the items that are there when it
// is first enabled, and leaves what is below another Mirror to that one; so a disabled Mirror shields its subtree.
class Mirror : public Component, public ReadingDirection::Follower {
public:
    // Its own state, described so that the clone of a flipped tree is not flipped again.
    std::vector<Ref<RectTransform>> parts;
    bool flipped = false;

    void OnCreate() override;
    void OnEnable() override { OnDirectionChanged(); }
    void OnDirectionChanged() override;

private:
    void Collect(const SceneItem& parent);
};

}  // namespace engine
