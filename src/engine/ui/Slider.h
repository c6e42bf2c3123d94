#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/ReadingDirection.h"

namespace engine {

// A value that is set by pressing or dragging along a track: the parent of the handle, else that of the fill.
class Slider : public Control, public DragHandler, public ReadingDirection::Follower {
public:
    Slider() { feedback = Feedback::Tint; }

    float min = 0;
    float max = 1;
    Edge from = Edge::Start;  // Where `min` is.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    Event<float> onChange;

    float Value() const { return value_; }
    // Keeps it in range. Nothing is raised when nothing changes.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnEnable() override { Show(); }
    void OnDirectionChanged() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Show() const;

    float value_ = 0;
};

}  // namespace engine
