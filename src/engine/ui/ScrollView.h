#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "support/Describe.h"

namespace engine {

// Moves a content rectangle within its parent, the viewport: by dragging, with inertia, and by the mouse wheel.
// Content that is smaller than the viewport rests where its pivot says. Put a Mask on the viewport.
class ScrollView : public Component, public DragHandler {
public:
    enum class Direction { Vertical, Horizontal, Both };

    Ref<RectTransform> content;  // The first child, when none is named.
    Direction direction = Direction::Vertical;
    bool elastic = true;     // It can be pulled past its ends, and springs back.
    Ref<RectTransform> bar;  // Shows, within its parent, which part is in view; hidden while all is.
    Event<Vec2> onScroll;    // Late in each frame in which the content moved, with the normalized position.

    Ref<RectTransform> Viewport() const;

    // (0, 0) shows the content's bottom left, and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    // These lay out first, so they hold for rows that were only just added.
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    // Whether some of the content is out of view, so that it can be moved at all.
    bool CanScroll() const;
    bool IsMoving() const { return isDragged_ || velocity_ != Vec2(0) || glide_ != Vec2(0) || isSpringing_; }
    void StopMovement();

    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnGrab(const PointerEvent&) override { StopMovement(); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragged_ = false; }
    bool OnWheel(const PointerEvent& event) override;

private:
    bool Moves(int axis) const { return direction != (axis == 0 ? Direction::Vertical : Direction::Horizontal); }
    Vec2 ContentPosition() const { return content->LocalPosition(); }
    void MoveContent(Vec2 position) const;
    // The local positions of the content at which it leaves no gap in the viewport.
    Rect Travel() const;
    void SetPosition(int axis, float position);
    void Coast(float seconds);
    void ShowBar() const;

    bool isDragged_ = false;
    bool isSpringing_ = false;
    Vec2 grabOffset_{0};
    Vec2 velocity_{0};
    Vec2 glide_{0};  // What is left to go of the wheel's turns.
    Vec2 lastPosition_{0};
};
DESCRIBE_ENUM(ScrollView::Direction, Vertical, Horizontal, Both);

}  // namespace engine
