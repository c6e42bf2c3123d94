/*
 * Turns a press or drag along a track into a value between `min` and `max`, and shows that value
 * by moving anchors. Pointer input goes through OnDrag to SetValue, which clamps it, stores it
 * through SetValueSilently and then raises `onChange`. Show sets anchors on one axis only, as
 * shares of the parent, so the picture follows when the track is resized.
 */
#include "engine/ui/Slider.h"

#include "engine/templates/DescribeComponent.h"

namespace engine {
namespace {

// An empty bar lies at the edge it grows from, so a minimum above 0 means that the value grows
// towards the axis's low end.
bool RunsBackwards(Edge from) {
    return GrownFrom(from, 0).Min()[AxisOf(from)] > 0;
}

void SetAnchors(RectTransform& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

}  // namespace

DESCRIBE_COMPONENT(Slider, Control) {
    FIELDS(onChange, min, max, from, fill, handle);
    type.Property<&Slider::Value, &Slider::SetValueSilently>("value");
    OPERATIONS(SetValue);
}

void Slider::SetValue(float value) {
    value = std::max(min, std::min(value, max));
    if (value == value_) return;
    SetValueSilently(value);
    onChange.Invoke(value);
}

void Slider::SetValueSilently(float value) {
    value_ = value;
    if (IsActiveAndEnabled()) Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const auto part = handle ? handle : fill;
    const auto track = part ? part->sceneItem().Parent()->rectTransform() : rectTransform();
    const auto point = event.PositionIn(*track);
    if (!point || !IsUsable()) return;
    const int axis = AxisOf(from);
    const float share = InverseLerp(track->LocalRect().Min()[axis], track->LocalRect().Max()[axis], (*point)[axis]);
    // With a range of 0 to 10, a press at a quarter of the track gives 2.5, or 7.5 when it runs
    // backwards.
    SetValue(Lerp(min, max, RunsBackwards(from) ? 1 - share : share));
}

void Slider::Show() const {
    const int axis = AxisOf(from);
    const Rect bar = GrownFrom(from, InverseLerp(min, max, value_));
    const float tip = RunsBackwards(from) ? bar.Min()[axis] : bar.Max()[axis];
    if (fill) SetAnchors(*fill, axis, bar.Min()[axis], bar.Max()[axis]);
    if (handle) SetAnchors(*handle, axis, tip, tip);
}

}  // namespace engine
