#include "framework/utility/TransformEx.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/utility/SceneItemEx.h"

namespace Quorix::TransformEx {
namespace {

using engine::Camera;
using engine::SceneItem;

std::vector<Ref<SceneItem>> ChildrenOf(const Transform& transform) {
    return transform.sceneItem().Children();
}

bool IsActive(Ref<SceneItem> item) {
    return item->ActiveSelf();
}

void MoveUnder(Transform& transform, Ref<Transform> parent) {
    transform.sceneItem().SetParent(parent ? &parent->sceneItem() : nullptr);
}

Vec2 Convert(Vec3 world, Ref<Camera> worldCamera, const RectTransform& target, Ref<Camera> targetCamera) {
    return engine::ScreenToLocal(target, engine::WorldToScreen(world, worldCamera), targetCamera).value_or(Vec2(0));
}

}  // namespace

Transform& Scale(Transform& transform, Vec3 factors) {
    transform.SetLocalScale(transform.LocalScale() * factors);
    return transform;
}

Transform& ScaleLocalPosition(Transform& transform, Vec3 factors) {
    transform.SetLocalPosition(transform.LocalPosition() * factors);
    return transform;
}

Transform& SetPosition(Transform& transform, Vec3 position) {
    transform.SetPosition(position);
    return transform;
}

Transform& SetLocalPositionAndRotation(Transform& transform, Vec3 position, engine::Quat rotation) {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    return transform;
}

Transform& CopyValuesFrom(Transform& transform, const Transform& source) {
    transform.SetLocalScale(source.LocalScale());
    transform.SetLocalEulerAngles(source.LocalEulerAngles());
    transform.SetLocalPosition(source.LocalPosition());
    const auto to = transform.rectTransform();
    const auto from = source.rectTransform();
    if (!to || !from) return transform;
    to->SetAnchorMax(from->AnchorMax());
    to->SetAnchorMin(from->AnchorMin());
    to->SetSizeDelta(from->SizeDelta());
    to->SetAnchoredPosition3D(from->AnchoredPosition3D());
    return transform;
}

Transform& SetWorldScale(Transform& transform, Vec3 worldScale) {
    const auto parent = transform.sceneItem().Parent();
    const Vec3 inherited = parent ? GetWorldScale(parent->transform()) : Vec3(1);
    Vec3 scale = transform.LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (inherited[axis] != 0) scale[axis] = worldScale[axis] / inherited[axis];
    }
    transform.SetLocalScale(scale);
    return transform;
}

Transform& LookDirection(Transform& transform, Vec3 forward, Vec3 up) {
    const Vec3 ahead = engine::Normalized(forward);
    if (ahead == Vec3(0)) return transform;
    // Looking straight along `up`, any roll will do.
    if (glm::length(glm::cross(up, ahead)) < 1e-6f) up = std::abs(ahead.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Vec3 right = glm::normalize(glm::cross(up, ahead));
    transform.SetRotation(glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead)));
    return transform;
}

Transform& SetParent(Transform& transform, Ref<Transform> parent, bool holdPosition, bool /*holdScale*/,
                     bool holdRotation) {
    const Vec3 position = transform.Position();
    const engine::Quat rotation = transform.Rotation();
    MoveUnder(transform, parent);
    if (holdRotation) transform.SetRotation(rotation);
    if (holdPosition) transform.SetPosition(position);
    return transform;
}

Transform& SetParent(Transform& transform, Ref<Transform> parent, Vec3 localPosition, Vec3 localScale) {
    MoveUnder(transform, parent);
    transform.SetLocalScale(localScale);
    transform.SetLocalPosition(localPosition);
    return transform;
}

int GetActiveChildCount(const Transform& transform) {
    return static_cast<int>(std::ranges::count_if(ChildrenOf(transform), IsActive));
}

int GetActiveChild(const Transform& transform) {
    const auto children = ChildrenOf(transform);
    const auto found = std::ranges::find_if(children, IsActive);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

Transform& SetActiveChild(Transform& transform, int index) {
    for (int i = 0; const auto child : ChildrenOf(transform)) child->SetActive(i++ == index);
    return transform;
}

Transform& SetChilderenActive(Transform& transform, bool active) {
    for (const auto child : ChildrenOf(transform)) child->SetActive(active);
    return transform;
}

Transform& DestroyNow(Transform& transform) {
    SceneItemEx::DestroyNow(transform.sceneItem());
    return transform;
}

Transform& RemoveChildren(Transform& transform, int startIndex, int count) {
    const SceneItem& item = transform.sceneItem();
    const int available = item.ChildCount() - startIndex;
    for (int left = count < 0 ? available : std::min(count, available); left > 0; --left) {
        SceneItemEx::DestroyNow(*item.Child(startIndex));
    }
    return transform;
}

Transform& RemoveChildrenBut(Transform& transform, int index) {
    const auto kept = transform.sceneItem().Child(index);
    for (const auto child : ChildrenOf(transform)) {
        if (child != kept) SceneItemEx::DestroyNow(*child);
    }
    return transform;
}

Transform& RemoveChildrenBut(Transform& transform, Ref<Transform> except1, Ref<Transform> except2) {
    for (const auto child : ChildrenOf(transform)) {
        const Ref placement = child->transform();
        if (placement != except1 && placement != except2) engine::Destroy(child);
    }
    return transform;
}

Ref<Transform> FindRecursive(const Transform& transform, std::string_view childName, bool justActivates) {
    const auto direct = transform.sceneItem().Find(childName);
    if (direct && (!justActivates || direct->ActiveInHierarchy())) return direct->transform();
    for (const auto child : ChildrenOf(transform)) {
        if (const auto found = FindRecursive(child->transform(), childName, justActivates)) return found;
    }
    return nullptr;
}

Vec3 GetAnchordPosition(const Transform& transform) {
    return transform.rectTransform()->AnchoredPosition3D();
}

RectTransform& SetAnchordPosition(Transform& transform, Vec3 position) {
    RectTransform& rectangle = *transform.rectTransform();
    rectangle.SetAnchoredPosition3D(position);
    return rectangle;
}

RectTransform& SetAnchordPositionX(Transform& transform, float x) {
    const Vec3 position = GetAnchordPosition(transform);
    return SetAnchordPosition(transform, {x, position.y, position.z});
}

RectTransform& SetAnchordPositionY(Transform& transform, float y) {
    const Vec3 position = GetAnchordPosition(transform);
    return SetAnchordPosition(transform, {position.x, y, position.z});
}

RectTransform& SetAnchordWidth(Transform& transform, float width) {
    return SetAnchordSize(transform, {width, transform.rectTransform()->Size().y});
}

RectTransform& SetAnchordHeight(Transform& transform, float height) {
    return SetAnchordSize(transform, {transform.rectTransform()->Size().x, height});
}

RectTransform& SetAnchordSize(Transform& transform, Vec2 size) {
    RectTransform& rectangle = *transform.rectTransform();
    rectangle.SetSize(size);
    return rectangle;
}

float GetEdge(const RectTransform& rectangle, Edge edge) {
    switch (edge) {
        case Edge::Left: return rectangle.OffsetMin().x;
        case Edge::Right: return -rectangle.OffsetMax().x;
        case Edge::Top: return -rectangle.OffsetMax().y;
        case Edge::Bottom: return rectangle.OffsetMin().y;
    }
    return 0;
}

RectTransform& SetEdge(RectTransform& rectangle, Edge edge, float value) {
    const auto distance = [&](Edge side) { return side == edge ? value : GetEdge(rectangle, side); };
    rectangle.SetOffsets({distance(Edge::Left), distance(Edge::Bottom)},
                         {-distance(Edge::Right), -distance(Edge::Top)});
    return rectangle;
}

Vec3 GetAnchordPositionInRect(const Transform& transform, const RectTransform& target) {
    return {Convert(transform.Position(), nullptr, target, nullptr), 0};
}

Vec2 LocalPointToLocalPointInRectangle(const RectTransform& rectangle, const RectTransform& destination,
                                       Ref<Camera> camera) {
    return Convert(rectangle.TransformPoint({rectangle.LocalRect().Center(), 0}), camera, destination, camera);
}

Vec2 WorldPointToLocalPoint(const RectTransform& rectangle, Vec3 worldPoint, Ref<Camera> camera,
                            const engine::Canvas& canvas) {
    if (!camera) camera = Camera::Main();
    return Convert(worldPoint, camera, rectangle, canvas.IsOverlay() ? nullptr : camera);
}

}  // namespace Quorix::TransformEx
