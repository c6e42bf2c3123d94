/*
 * Places, parents, finds, removes and copies scene items and their rectangles. Child lookup and
 * the parenting that can hold world values are left to TransformEx, while the geometry of
 * rectangles is worked out here. A Clone given an item to resemble ends in CopyValuesFrom, which
 * runs once the copy has its parent because the values are local.
 */
#include "app/helpers/TransformEM.h"

#include <stdexcept>

#include "app/widgets/ScrollListRectInfo.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/utility/TransformEx.h"

namespace Lumo::Tarvelund {

namespace TransformEx = Quorix::TransformEx;

void TransformEM::CopyValuesFrom(Transform& transform, Transform& source) {
    transform.SetLocalScale(source.LocalScale());
    transform.SetLocalRotation(source.LocalRotation());
    transform.SetLocalPosition(source.LocalPosition());
    // The rest needs a rectangle on both sides; with a plain transform on either, the copy ends
    // here. The pivot is not among the values taken over.
    RectTransform* rect = transform.AsRect();
    const RectTransform* sourceRect = source.AsRect();
    if (!rect || !sourceRect) return;
    rect->SetAnchoredPosition3D(sourceRect->AnchoredPosition3D());
    rect->SetAnchorMax(sourceRect->AnchorMax());
    rect->SetAnchorMin(sourceRect->AnchorMin());
    rect->SetSizeDelta(sourceRect->SizeDelta());
}

int TransformEM::GetActiveChildCount(const SceneItem& item) {
    return TransformEx::GetActiveChildCount(item.transform());
}

int TransformEM::GetActiveChild(const SceneItem& item) {
    return TransformEx::GetActiveChild(item.transform());
}

void TransformEM::SetActiveChild(SceneItem& item, int index) {
    TransformEx::SetActiveChild(item.transform(), index);
}

// The loop counts on Destroy leaving the child list alone for now; if it shrank at once, every
// second child would be skipped. Start 1 with count 2 removes children 1 and 2.
void TransformEM::RemoveChildren(SceneItem& item, int startIndex, int count) {
    for (int i = startIndex; i < item.ChildCount() && (count < 0 || i - startIndex < count); ++i)
        Destroy(item.Child(i));
}

// An index that no child has, such as -1, removes them all.
void TransformEM::RemoveChildrenBut(SceneItem& item, int except) {
    for (int i = 0; i < item.ChildCount(); ++i) {
        if (i != except) Destroy(item.Child(i));
    }
}

Ref<SceneItem> TransformEM::FindChildRecursive(const SceneItem& item, std::string_view childName, bool justActivates) {
    const auto found = TransformEx::FindRecursive(item.transform(), childName, justActivates);
    return found ? &found->sceneItem() : nullptr;
}

void TransformEM::SetAnchordPositionX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void TransformEM::SetAnchordPositionY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void TransformEM::SetAnchordWidth(RectTransform& rect, float width) {
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void TransformEM::SetAnchordHeight(RectTransform& rect, float height) {
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void TransformEM::SetParent(SceneItem& item, Ref<SceneItem> parent, bool holdPosition, bool holdScale,
                            bool holdRotation) {
    TransformEx::SetParent(item.transform(), parent ? &parent->transform() : nullptr, holdPosition, holdScale,
                           holdRotation);
}

// The parent comes first, since the local values are measured against it. The rotation is not set
// here.
void TransformEM::SetParent(SceneItem& item, Ref<SceneItem> parent, Vec3 localPosition, Vec3 localScale) {
    item.SetParent(parent);
    item.transform().SetLocalScale(localScale);
    item.transform().SetLocalPosition(localPosition);
}

void TransformEM::AttachToCanvas(SceneItem& item, std::string_view canvasName) {
    const auto canvas = Scene::Find(canvasName);
    if (!canvas) throw std::runtime_error("The scene has no " + std::string(canvasName));
    item.SetParent(canvas);
}

Vec2 TransformEM::ScreenPosition(const SceneItem& item) {
    const auto canvas = Canvas::Of(item);
    return WorldToScreen(item.transform().Position(), canvas ? canvas->ViewCamera() : Camera::Main());
}

// Screen pixels are the common ground between two canvases. `space` must lie on a canvas, and a
// corner that cannot be brought into it counts as its origin.
Rect TransformEM::AreaIn(const RectTransform& space, const RectTransform& rect) {
    const Rect onScreen = ScreenRectOf(rect);
    const auto camera = Canvas::Of(space.sceneItem())->ViewCamera();
    const auto toLocal = [&](Vec2 point) { return ScreenToLocal(space, point, camera).value_or(Vec2(0)); };
    return Rect::FromCorners(toLocal(onScreen.Min()), toLocal(onScreen.Max()));
}

// These are limits for the position, not for the edges. In bounds from -400 to 400, a rectangle
// from -50 to 50 may stand from -340 to 340, so 380 becomes 340 and 100 stays. If it is too large
// to fit, the upper limit is applied last and wins, which keeps the right and top edges inside.
void TransformEM::KeepInside(RectTransform& rect, const RectTransform& bounds) {
    constexpr float margin = 10;
    const Vec2 lowest = bounds.LocalRect().Min() - rect.LocalRect().Min() + margin;
    const Vec2 highest = bounds.LocalRect().Max() - rect.LocalRect().Max() - margin;
    const Vec3 position = rect.LocalPosition();
    rect.SetLocalPosition({glm::min(glm::max(Vec2(position), lowest), highest), position.z});
}

// The target is in the space of the anchored position. An unturned item is taken to face right, so
// a target straight above gives 90 degrees.
void TransformEM::LookAt2D(RectTransform& rect, Vec2 target) {
    const Vec2 way = target - rect.AnchoredPosition();
    rect.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
}

// The parent turns the corner offsets into world space, so the rectangle's own scale and rotation
// do not count, and it must have a parent.
bool TransformEM::IsInViewport2D(const RectTransform& rect, const ScrollListRectInfo& viewport) {
    const Transform& parent = rect.sceneItem().Parent()->transform();
    const Vec3 min = rect.Position() + parent.TransformVector({rect.LocalRect().Min(), 0});
    const Vec3 max = rect.Position() + parent.TransformVector({rect.LocalRect().Max(), 0});
    return min.y <= viewport.TopEdge && max.y >= viewport.BottomEdge && min.x <= viewport.RightEdge &&
           max.x >= viewport.LeftEdge;
}

Ref<SceneItem> ObjectEM::Clone(Ref<SceneItem> original) {
    return Instantiate(original, original->Parent());
}

Ref<SceneItem> ObjectEM::Clone(Ref<SceneItem> original, Ref<SceneItem> similarTo) {
    return Clone(original, similarTo, similarTo->Parent());
}

Ref<SceneItem> ObjectEM::Clone(Ref<SceneItem> original, Ref<SceneItem> similarTo, Ref<SceneItem> parent) {
    const auto copy = Instantiate(original, parent);
    TransformEM::CopyValuesFrom(copy->transform(), similarTo->transform());
    return copy;
}

}  // namespace Lumo::Tarvelund
