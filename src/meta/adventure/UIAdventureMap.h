#pragma once

#include "app/Base.h"
#include "engine/animation/Curve.h"
#include "support/Describe.h"

namespace Lumo::Tarvelund {

// The map's picture, in tiles that are held only while it shows.
class UIAdventureMap : public Base {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// The path from a level to its parent. It advances evenly along one axis, and follows the curve along the other.
class UIPathNode : public Base {
public:
    enum class AxisType { X, Y };

    Ref<UIPathNode> parentNode;
    AxisType baseAxis = AxisType::X;
    Curve curve;

    // From this node, for a path that ends `delta` away; `t` runs from 0 here to 1 at the parent.
    Vec3 GetPathPosition(float t, Vec3 delta) const;
    Vec3 GetPathPosition(int sample, Vec3 delta) const {
        return GetPathPosition(static_cast<float>(sample) / 50, delta);
    }
    // On the map.
    Vec3 GetPathPosition2D(float t) const;
};

DESCRIBE_ENUM(UIPathNode::AxisType, X, Y);

// Scales the map's content, which it lies on, between its natural size and a view of its whole width.
class UIAdventureZoom : public Base {
public:
    Ref<RectTransform> focus;  // What stays in view meanwhile.

    static bool IsZoomedOut(const RectTransform& content) { return content.LocalScale().x < 0.9f; }
    // Where the content must be to show that point of it as near the middle as its edges allow.
    static Vec2 CentredOn(const RectTransform& content, Vec2 point);

    void Toggle();

private:
    Routine ZoomTo(float scale);
};

}  // namespace Lumo::Tarvelund
