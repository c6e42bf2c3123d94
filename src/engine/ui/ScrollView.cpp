/*
 * Scrolls content inside a viewport by drag, fling and wheel. Input handlers move the content or
 * set a glide, and OnLateFrame then either measures the speed of the drag or lets Coast carry the
 * content on, before it updates the bar and reports movement. Everything is measured against
 * Travel, the range of positions that the content may rest in, so layout has to be up to date
 * before that is read.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ReadingDirection.h"

namespace engine {
namespace {

// Distances are canvas units; rates are those of an exponential decay, per second.
constexpr float Friction = 2.6f;
// Replaces Friction on an axis that is past its end: after 0.1 seconds about 6% of the speed is
// left, against 77% inside.
constexpr float FrictionPastTheEnd = 28;
constexpr float SpringRate = 12;
constexpr float GlideRate = 18;
constexpr float VelocitySmoothing = 20;
constexpr float SlowestSpeed = 6;
constexpr float CloseEnough = 0.1f;
constexpr float WheelStep = 70;

// How far the content follows a pull past its end: less and less, and never by a whole viewport.
float Stretch(float pull, float viewSize) {
    // In a view of 400, a pull of 400 moves the content by about 133 and one of 800 by 200.
    return viewSize > 0 ? std::copysign(viewSize - viewSize / (std::abs(pull) * 0.5f / viewSize + 1), pull) : 0;
}

Vec2 Within(const Rect& range, Vec2 point) {
    return glm::clamp(point, range.Min(), range.Max());
}

}  // namespace

DESCRIBE_COMPONENT(ScrollView, Component) {
    FIELDS(direction, content, elastic, bar, onScroll);
}

void ScrollView::OnCreate() {
    if (!content && sceneItem().ChildCount() > 0) content = sceneItem().Child(0)->rectTransform();
}

void ScrollView::OnDisable() {
    // Drops drag and speed, so that the content does not move on by itself when the view is
    // enabled again.
    isDragged_ = isSpringing_ = false;
    StopMovement();
}

Ref<RectTransform> ScrollView::Viewport() const {
    return content ? content->sceneItem().Parent()->rectTransform() : rectTransform();
}

// The range of the content's pivot, in the viewport's space; `content` must be set. For a view
// from 0 to 400 and content 1000 high with its pivot at the top, it runs from 400, where the tops
// meet, to 1000, where the bottoms meet. Content smaller than the view gets a single point, on the
// side that its pivot favours.
Rect ScrollView::Travel() const {
    const Rect view = Viewport()->LocalRect();
    const Vec2 size = content->Size() * Vec2(content->LocalScale());
    const Vec2 hidden = glm::max(size - view.Size(), 0.f);
    const Vec2 highest = view.Min() + glm::max(size, view.Size()) * content->Pivot();
    return Rect::FromCorners(highest - hidden, highest);
}

bool ScrollView::CanScroll() const {
    const Vec2 hidden = Travel().Size();
    return (Moves(0) && hidden.x > 0) || (Moves(1) && hidden.y > 0);
}

void ScrollView::MoveContent(Vec2 position) const {
    Vec3 local = content->LocalPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Moves(axis)) local[axis] = position[axis];
    }
    if (local != content->LocalPosition()) content->SetLocalPosition(local);
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return Vec2(0);
    const Rect travel = Travel();
    // Counted down from the maximum, so 0 shows the left or bottom end of the content and 1 the
    // right or top.
    const Vec2 scrolled = travel.Max() - ContentPosition();
    return {travel.width > 0 ? scrolled.x / travel.width : 0, travel.height > 0 ? scrolled.y / travel.height : 0};
}

void ScrollView::SetPosition(int axis, float position) {
    if (!content) return;
    Layout::Update();
    // Otherwise a fling or glide still under way would carry the content off the new position.
    StopMovement();
    const Rect travel = Travel();
    Vec2 target = ContentPosition();
    target[axis] = Lerp(travel.Max()[axis], travel.Min()[axis], position);
    MoveContent(target);
}

void ScrollView::StopMovement() {
    velocity_ = glide_ = Vec2(0);
}

// A drag across its direction is left to a list further up, if there is one.
bool ScrollView::WantsDrag(const PointerEvent& event) const {
    if (!content) return false;
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    const auto parent = sceneItem().Parent();
    // The larger movement decides the axis, and a tie counts as vertical.
    return Moves(moved.x > moved.y ? 0 : 1) || !parent || !parent->GetComponentInParent<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto point = event.PositionIn(*Viewport());
    isDragged_ = point.has_value();
    // Keeping this distance stops the content from jumping to the pointer, which has already
    // travelled the drag threshold.
    if (point) grabOffset_ = ContentPosition() - *point;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto point = event.PositionIn(*Viewport());
    if (!point || !isDragged_ || !content) return;
    const Vec2 wanted = *point + grabOffset_;
    // Only the part of the pull that lies past the end is damped; inside the range the content
    // follows the pointer exactly.
    Vec2 position = Within(Travel(), wanted);
    for (int axis = 0; elastic && axis < 2; ++axis) {
        position[axis] += Stretch(wanted[axis] - position[axis], Viewport()->Size()[axis]);
    }
    MoveContent(position);
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    if (!content) return false;
    Vec2 step = -event.wheel * WheelStep;
    // A list that moves only sideways takes the vertical wheel instead, with the sign set by the
    // reading direction.
    if (!Moves(1) && step.x == 0) step.x = ReadingDirection::IsRightToLeft() ? step.y : -step.y;
    velocity_ = Vec2(0);
    // `glide_` is the distance still to go. Quick turns add up, but the sum is cut so that it ends
    // within the range.
    glide_ = (Within(Travel(), ContentPosition() + glide_ + step) - ContentPosition()) * Vec2(Moves(0), Moves(1));
    return true;
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    Layout::Update();
    const float seconds = Time::UnscaledDelta();
    if (!isDragged_) {
        Coast(seconds);
    } else if (seconds > 0) {
        // The blend evens out jumps between frames; at 0.01 seconds, a fifth of the new speed is
        // taken. A frame without duration is skipped, as it would divide by zero.
        velocity_ = Lerp(velocity_, (ContentPosition() - lastPosition_) / seconds, seconds * VelocitySmoothing);
    }
    ShowBar();
    if (std::exchange(lastPosition_, ContentPosition()) != ContentPosition()) onScroll.Invoke(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    // Takes a share of the remaining distance each frame, and all of it once it is tiny, so that
    // the glide ends.
    const Vec2 glided = glm::length(glide_) < CloseEnough ? glide_ : glide_ * (1 - decay(GlideRate));
    glide_ -= glided;
    Vec2 position = ContentPosition() + glided + velocity_ * seconds;
    const Vec2 inside = Within(Travel(), position);

    isSpringing_ = false;
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = Moves(axis) ? position[axis] - inside[axis] : 0;
        velocity_[axis] *= decay(beyond == 0 ? Friction : FrictionPastTheEnd);
        if (std::abs(velocity_[axis]) < SlowestSpeed) velocity_[axis] = 0;
        const bool springs = elastic && std::abs(beyond) > CloseEnough;
        // With a spring, 20 units beyond the end shrink to about 11 in 0.05 seconds. Without one,
        // or when nearly there, the content lands exactly on the end.
        position[axis] = inside[axis] + (springs ? beyond * decay(SpringRate) : 0);
        isSpringing_ |= springs;
    }
    MoveContent(position);
}

void ScrollView::ShowBar() const {
    if (!bar) return;
    const int axis = Moves(1) ? 1 : 0;
    const float hidden = Travel().Size()[axis];
    bar->sceneItem().SetActive(hidden > CloseEnough);
    if (hidden <= CloseEnough) return;

    const float view = Viewport()->Size()[axis];
    // With a view of 400 and 600 hidden, the bar covers 0.4 of its track, and halfway it spans 0.3
    // to 0.7.
    const float length = std::max(view / (view + hidden), 0.1f);
    Vec2 min = bar->AnchorMin();
    Vec2 max = bar->AnchorMax();
    // A stretched pull takes the position outside 0 to 1, and the clamp keeps the bar on its
    // track.
    min[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - length);
    max[axis] = min[axis] + length;
    bar->SetAnchorMin(min);
    bar->SetAnchorMax(max);
}

}  // namespace engine
