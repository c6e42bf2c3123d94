#pragma once

#include "app/Tarvelund.h"
#include "app/helpers/Message.h"

namespace Lumo::Tarvelund {

class ScrollListRectInfo;

// Small operations on items and their rectangles that screens need all the time.
namespace TransformEM {

void CopyValuesFrom(Transform& transform, Transform& source);

// These go by each direct child's own flag. GetActiveChild gives the first one's index, or -1.
int GetActiveChildCount(const SceneItem& item);
int GetActiveChild(const SceneItem& item);
void SetActiveChild(SceneItem& item, int index);

// The children go at the end of the frame, so indices stay as they are until then. A negative count means all.
void RemoveChildren(SceneItem& item, int startIndex = 0, int count = -1);
void RemoveChildrenBut(SceneItem& item, int except);

// On that child, or else below it.
template <class T>
Ref<T> GetChild(const SceneItem& item, int index) {
    return item.Child(index)->GetComponentInChildren<T>();
}

// Depth first. The name may be a path.
Ref<SceneItem> FindChildRecursive(const SceneItem& item, std::string_view childName, bool justActivates = false);

inline Vec3 GetAnchordPosition(const RectTransform& rect) {
    return rect.AnchoredPosition3D();
}
inline void SetAnchordPosition(RectTransform& rect, Vec3 position) {
    rect.SetAnchoredPosition3D(position);
}
void SetAnchordPositionX(RectTransform& rect, float x);
void SetAnchordPositionY(RectTransform& rect, float y);
void SetAnchordWidth(RectTransform& rect, float width);
void SetAnchordHeight(RectTransform& rect, float height);

// Keeps the local scale, and whichever of the world position and rotation is asked for.
void SetParent(SceneItem& item, Ref<SceneItem> parent, bool holdPosition, bool holdScale, bool holdRotation);
void SetParent(SceneItem& item, Ref<SceneItem> parent, Vec3 localPosition, Vec3 localScale);
// Throws when the scene has no item of that name.
void AttachToCanvas(SceneItem& item, std::string_view canvasName);

// Where the item's origin shows, in pixels: as its canvas is seen, or else through the main camera.
Vec2 ScreenPosition(const SceneItem& item);
// What `rect` covers on the screen, in the own space of another rectangle, which may be on another canvas.
Rect AreaIn(const RectTransform& space, const RectTransform& rect);
// Moves a rectangle as little as will bring all of it well within its parent, `bounds`.
void KeepInside(RectTransform& rect, const RectTransform& bounds);

void LookAt2D(RectTransform& rect, Vec2 target);
// Any overlap counts.
bool IsInViewport2D(const RectTransform& rect, const ScrollListRectInfo& viewport);

}  // namespace TransformEM

namespace ObjectEM {

// A copy beside the original, with its name and placement. It is as active as the original.
Ref<SceneItem> Clone(Ref<SceneItem> original);
// A copy placed like `similarTo`, beside it or under `parent`.
Ref<SceneItem> Clone(Ref<SceneItem> original, Ref<SceneItem> similarTo);
Ref<SceneItem> Clone(Ref<SceneItem> original, Ref<SceneItem> similarTo, Ref<SceneItem> parent);

template <std::derived_from<Component> T>
Ref<T> Clone(Ref<T> original) {
    return Instantiate(original, original->sceneItem().Parent());
}

inline void BroadCast(Ref<SceneItem> item, Message message) {
    Message::Broadcast(item, std::move(message));
}
inline void BroadCast(Ref<SceneItem> item, std::string name, std::string param, std::any value) {
    BroadCast(item, {.destName = std::move(name), .param = std::move(param), .objValue = std::move(value)});
}

}  // namespace ObjectEM
}  // namespace Lumo::Tarvelund
