/*
 * Keeps an item's placement relative to its parent and derives world matrices and UI rectangles
 * from it. A change marks the transform and all below it as stale, and the matrix is rebuilt only
 * when someone reads it. Rectangles are not lazy: a changed anchor, pivot or size runs
 * FollowParent at once, which lays out the item, then its children, and then notifies the
 * components. World setters convert into the parent's space and go through the local setters.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneItem.h"
#include "engine/templates/DescribeComponent.h"

namespace engine {
namespace {

// Clips and bound actions name components, so the transform speaks for its item.
bool IsItemActive(const Transform& transform) {
    return transform.sceneItem().ActiveSelf();
}

void SetItemActive(Transform& transform, bool active) {
    transform.sceneItem().SetActive(active);
}

}  // namespace

DESCRIBE_COMPONENT(Transform, Component) {
    type.Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition");
    type.Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles");
    type.Property<&Transform::LocalScale, &Transform::SetLocalScale>("localScale");
    type.Property<&IsItemActive, &SetItemActive>("active");
    type.Operation<&SetItemActive>("SetActive");
}

DESCRIBE_COMPONENT(RectTransform, Transform) {
    type.Property<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("anchorMin");
    type.Property<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("anchorMax");
    type.Property<&RectTransform::Pivot, &RectTransform::SetPivot>("pivot");
    type.Property<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("sizeDelta");
    type.Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition");
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) == rotation) return;
    // The angles are derived anew here, while SetLocalEulerAngles keeps the ones it was given and
    // derives the quaternion.
    localEuler_ = ToEuler(rotation);
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    if (std::exchange(localEuler_, degrees) == degrees) return;
    localRotation_ = FromEuler(degrees);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    // The local setter is virtual, so a rectangle also brings its anchored position into line.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentTransform();
    // The conjugate undoes the parent's unit rotation, so that parent times local gives `rotation`
    // again.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldScale() * localScale_ : localScale_;
}

const Mat4& Transform::LocalToWorld() const {
    if (!isStale_) return localToWorld_;
    Mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the columns of the rotation matrix makes a point get scaled first, then turned, then
    // moved.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(localPosition_, 1);
    const Transform* parent = ParentTransform();
    // This refreshes the parent before the own flag is cleared, so a fresh transform does not end
    // up under a stale one. Invalidate counts on that when it stops early.
    localToWorld_ = parent ? parent->LocalToWorld() * local : local;
    isStale_ = false;
    // Several changes between two reads count as one. Version() therefore reads the matrix first,
    // to take in a pending change.
    ++version_;
    return localToWorld_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentTransform();
    // Undoes the ancestors from the top down, then this item's own move, turn and scale, in that
    // order.
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    return local;
}

std::uint32_t Transform::Version() const {
    LocalToWorld();
    return version_;
}

const Transform* Transform::ParentTransform() const {
    const SceneItem* parent = sceneItem().parent_;
    return parent ? &parent->transform() : nullptr;
}

// Everything below a stale transform is stale too, so the walk can stop there.
void Transform::Invalidate() {
    if (std::exchange(isStale_, true)) return;
    for (const auto& child : sceneItem().children_) child->transform().Invalidate();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    SetAnchoredPosition3D({position, LocalPosition().z});
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
    anchoredPosition_ = position;
    Transform::SetLocalPosition({AnchorPoint() + anchoredPosition_, position.z});
}

void RectTransform::SetLocalPosition(Vec3 position) {
    anchoredPosition_ = Vec2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // With the pivot at 0.5, offsets (10, 20) and (110, 60) give a size delta of (100, 40) and an
    // anchored position of (60, 40).
    sizeDelta_ = max - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    FollowParent();
}

void RectTransform::Set(Vec2& property, Vec2 value) {
    if (std::exchange(property, value) != value) FollowParent();
}

void RectTransform::FollowParent() {
    // Needed even if the local position comes out the same, because a new parent still changes the
    // world matrix.
    Invalidate();
    SetAnchoredPosition(anchoredPosition_);
    // In a parent 400 wide, anchors 0 and 1 with a size delta of -20 give a width of 380; a pivot
    // of 0.5 then puts the left edge at -190.
    const Vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // Children depend on this rectangle alone for their layout, so an unchanged one ends the pass
    // here.
    if (std::exchange(rect_, rect) == rect) return;
    const auto& children = sceneItem().children_;
    // Reading the size anew each round keeps the index in range if the list changes meanwhile.
    for (size_t i = 0; i < children.size(); ++i) children[i]->transform().FollowParent();
    Lifecycle::Notify(sceneItem(), &Component::OnResized);
    if (const SceneItem* parent = sceneItem().parent_) Lifecycle::Notify(*parent, &Component::OnChildResized);
}

Rect RectTransform::ParentRect() const {
    const SceneItem* parent = sceneItem().parent_;
    const RectTransform* rect = parent ? parent->transform().AsRect() : nullptr;
    return rect ? rect->rect_ : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot also picks the point between the anchors: for a parent from -200 to 200, anchors
    // 0.25 and 0.75 with pivot 0 give -100.
    return parent.Min() + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

}  // namespace engine
