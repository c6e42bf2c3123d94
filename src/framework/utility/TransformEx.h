#pragma once

#include <string_view>

#include "engine/scene/SceneItem.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

// Short operations on transforms and UI rectangles. Those that change one give it back, so that calls can be nested.
namespace Quorix::TransformEx {

using engine::RectTransform;
using engine::Ref;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// Placement. Scaling goes component by component.

inline Vec2 Scale(Vec2 vector, Vec2 factors) {
    return vector * factors;
}
inline Vec3 Scale(Vec3 vector, Vec3 factors) {
    return vector * factors;
}
Transform& Scale(Transform& transform, Vec3 factors);
Transform& ScaleLocalPosition(Transform& transform, Vec3 factors);
Transform& SetPosition(Transform& transform, Vec3 position);
Transform& SetLocalPositionAndRotation(Transform& transform, Vec3 position, engine::Quat rotation);
// The local placement; between two rectangles also the anchors and the size.
Transform& CopyValuesFrom(Transform& transform, const Transform& source);
// Rotations are ignored.
inline Vec3 GetWorldScale(const Transform& transform) {
    return transform.WorldScale();
}
// An axis that the parents scale to nothing stays as it is.
Transform& SetWorldScale(Transform& transform, Vec3 worldScale);
Transform& LookDirection(Transform& transform, Vec3 forward, Vec3 up = {0, 1, 0});

// The local scale is always kept; the world position and rotation on request, and else the local ones.
Transform& SetParent(Transform& transform, Ref<Transform> parent, bool holdPosition, bool holdScale, bool holdRotation);
Transform& SetParent(Transform& transform, Ref<Transform> parent, Vec3 localPosition, Vec3 localScale);

// Direct children, going by their own active flags.

int GetActiveChildCount(const Transform& transform);
// The first one's index, or -1.
int GetActiveChild(const Transform& transform);
// Switches all the others off.
Transform& SetActiveChild(Transform& transform, int index);
Transform& SetChilderenActive(Transform& transform, bool active);

// These three take effect at once (see SceneItemEx::DestroyNow). A negative count means all the rest.
Transform& DestroyNow(Transform& transform);
Transform& RemoveChildren(Transform& transform, int startIndex = 0, int count = -1);
// Throws, and removes nothing, when there is no such child.
Transform& RemoveChildrenBut(Transform& transform, int index);
// These children go at the end of the frame.
Transform& RemoveChildrenBut(Transform& transform, Ref<Transform> except1, Ref<Transform> except2 = {});

// Searching.

// Depth first. The name may be a path.
Ref<Transform> FindRecursive(const Transform& transform, std::string_view childName, bool justActivates = false);

// On that child, or else below it.
template <class T>
Ref<T> GetChild(const Transform& transform, int index) {
    return transform.sceneItem().Child(index)->GetComponentInChildren<T>();
}

template <class T>
Ref<T> GetComponentInParent(const Transform& transform, bool inactives) {
    for (Ref item = transform.sceneItem(); item; item = item->Parent()) {
        const Ref<T> found = item->template GetComponent<T>();
        if (found && (inactives || item->ActiveInHierarchy())) return found;
    }
    return nullptr;
}

// UI rectangles. Given a transform that is none, these throw.

enum class Edge { Left, Right, Top, Bottom };

inline Ref<RectTransform> AsRectTransform(const Transform& transform) {
    return transform.rectTransform();
}
Vec3 GetAnchordPosition(const Transform& transform);
RectTransform& SetAnchordPosition(Transform& transform, Vec3 position);
RectTransform& SetAnchordPositionX(Transform& transform, float x);
RectTransform& SetAnchordPositionY(Transform& transform, float y);
// The anchors stay as they are.
RectTransform& SetAnchordWidth(Transform& transform, float width);
RectTransform& SetAnchordHeight(Transform& transform, float height);
RectTransform& SetAnchordSize(Transform& transform, Vec2 size);
// An edge's distance from its anchor, measured inwards.
float GetEdge(const RectTransform& rectangle, Edge edge);
RectTransform& SetEdge(RectTransform& rectangle, Edge edge, float value);

// Conversions by way of the screen. A rectangle that is seen edge on gives its origin.

// Where `transform` lies in the space of `target`, both on an overlay.
Vec3 GetAnchordPositionInRect(const Transform& transform, const RectTransform& target);
// Where the middle of `rectangle` lies in the space of `destination`.
Vec2 LocalPointToLocalPointInRectangle(const RectTransform& rectangle, const RectTransform& destination,
                                       Ref<engine::Camera> camera = {});
// The point is seen through `camera`, or through the main one.
Vec2 WorldPointToLocalPoint(const RectTransform& rectangle, Vec3 worldPoint, Ref<engine::Camera> camera,
                            const engine::Canvas& canvas);

}  // namespace Quorix::TransformEx
