#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Where an item is, relative to its parent. Every item has exactly one, as its first component.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation);
    // Gives back the angles that were set, so that one of them can be animated past a full turn.
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);

    // In world space.
    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    // Exact unless a rotated item lies under one that is scaled unevenly.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 TransformVector(Vec3 local) const { return LocalToWorld() * Vec4(local, 0); }
    // An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Changes whenever LocalToWorld() may have.
    std::uint32_t Version() const;

    virtual RectTransform* AsRect() { return nullptr; }

protected:
    friend class SceneItem;
    friend class RectTransform;

    const Transform* ParentTransform() const;
    // The item got another parent, or its parent's rectangle changed.
    virtual void FollowParent() { Invalidate(); }
    void Invalidate();

private:
    Vec3 localPosition_{0};
    Vec3 localEuler_{0};
    Vec3 localScale_{1};
    Quat localRotation_{1, 0, 0, 0};
    mutable Mat4 localToWorld_{1};
    mutable std::uint32_t version_ = 0;
    mutable bool isStale_ = true;
};

// A UI rectangle. Its anchors are fractions of the parent's rectangle; its size is the span between the anchors
// plus the size delta; its pivot lies the anchored position away from the matching point between the anchors.
class RectTransform : public Transform {
public:
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    // With the depth, which is simply the local z.
    Vec3 AnchoredPosition3D() const { return {anchoredPosition_, LocalPosition().z}; }
    void SetAnchoredPosition3D(Vec3 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size) { Set(sizeDelta_, size); }
    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 anchor) { Set(anchorMin_, anchor); }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 anchor) { Set(anchorMax_, anchor); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { Set(pivot_, pivot); }

    // The corners' distances from their anchors.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return rect_.Size(); }
    // Sets the size delta that gives this size with the present anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_)); }
    // In the item's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return rect_; }

    void SetLocalPosition(Vec3 position) override;
    RectTransform* AsRect() override { return this; }

private:
    void FollowParent() override;
    void Set(Vec2& property, Vec2 value);
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;

    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{100};
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Rect rect_{-50, -50, 100, 100};
};

}  // namespace engine
