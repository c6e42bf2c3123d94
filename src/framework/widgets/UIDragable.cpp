/*
 * Reports a drag to the listener as a start, moves and an end. The start records how far the item
 * lies from the pointer, and each move adds that offset back, so the item does not jump to the
 * finger.
 */
#include "framework/widgets/UIDragable.h"

#include "engine/templates/DescribeComponent.h"

namespace Quorix {

using namespace engine;

namespace {

// Halves go to the even step.
float SnapTo(float value, float step) {
    return step == 0 ? value : std::nearbyint(value / step) * step;
}

}  // namespace

DESCRIBE_COMPONENT(Quorix::UIDragable, Base) {
    FIELDS(snap, bound, IsFreezed);
}

void UIDragable::OnBeginDrag(const PointerEvent& event) {
    offset = rectTransform()->AnchoredPosition() - PointInParent(event);
    OnStateChanged(State::StartDrag);
}

void UIDragable::OnDrag(const PointerEvent& event) {
    if (cancelDrag) {
        EventSystem::CancelDrag();
        return OnEndDrag(event);
    }
    if (IsFreezed) return;
    current = *this;
    Position = PointInParent(event) + offset;
    if (snap.activated) Position = {SnapTo(Position.x, snap.threshold.x), SnapTo(Position.y, snap.threshold.y)};
    // Bounding comes after snapping and wins: with a step of 10 and a maximum of 95, 97 snaps to
    // 100 and ends at 95.
    if (bound.activated) Position = glm::clamp(Position, bound.min, bound.max);
    Delta = event.delta;
    OnStateChanged(State::Dragging);
}

void UIDragable::OnEndDrag(const PointerEvent&) {
    cancelDrag = false;
    current = nullptr;
    OnStateChanged(State::EndDrag);
}

Vec2 UIDragable::PointInParent(const PointerEvent& event) const {
    return event.PositionIn(*parentRectTransform()).value_or(Vec2(0));
}

}  // namespace Quorix
