#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneItem.h"

namespace engine {

class Camera;

struct UiHit {
    Ref<SceneItem> item;
    Ref<Camera> camera;  // Empty on an overlay.
};

// The pointer as the UI sees it. Positions are screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  // Since the last frame.
    Vec2 pressPosition{0};
    Vec2 wheel{0};
    UiHit hit;       // What lies under the pointer.
    UiHit pressHit;  // What lay under it when it went down.

    // Where the pointer is in the space of `transform`, seen through the camera of the press.
    std::optional<Vec2> PositionIn(const Transform& transform) const;
};

// A component that hears presses on its item and on what is below it, up to the next item that has such a component.
// Its own rectangle catches the pointer, with or without a graphic.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when a list above takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released where it was pressed, and not dragged.
    virtual void OnPointerClick(const PointerEvent&) {}
    // These two reach every handler at or above what the pointer is over.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    // An item is selected from a press on it until a press elsewhere.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // Whether the selected item stays selected while `pressed`, which is elsewhere, is pressed.
    virtual bool KeepsSelectionThroughPressOf(const SceneItem& /*pressed*/) const { return false; }

protected:
    ~PointerHandler() = default;
};

// The same for drags and the mouse wheel, which go to the nearest item that wants them.
class DragHandler {
public:
    // The pointer went down on or below the item, whoever takes the press.
    virtual void OnGrab(const PointerEvent&) {}
    // Asked when the pointer has moved far enough.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Whether it used the turn.
    virtual bool OnWheel(const PointerEvent&) { return false; }

protected:
    ~DragHandler() = default;
};

// Delivers the pointer to the UI early in each frame. No scene needs an item for it.
namespace EventSystem {

// Everything on all canvases that catches the pointer at a screen position, the frontmost first.
std::vector<UiHit> RaycastAll(Vec2 position);
// The frontmost of them, or an empty hit.
UiHit Raycast(Vec2 position);

// The item that would take a press on `item`.
Ref<SceneItem> PressTarget(Ref<SceneItem> item);

Ref<SceneItem> Selected();
void SetSelected(Ref<SceneItem> item);

// Forgets the drag in progress; its handler hears nothing more of it.
void CancelDrag();

// For a double tap's time from now, a touch that begins is given to nothing, as it is after a box has closed or the
// layout has moved where the finger last came down: the second tap of a double tap would land on what it never aimed
// at. Taps that come meanwhile keep it going.
void HoldOffTouches();
// Whether a touch that began now would go to what lies under it.
bool TakesTouches();

}  // namespace EventSystem
}  // namespace engine
