#pragma once

#include "engine/ui/Button.h"

namespace engine {

// A control that each click switches on or off.
class Toggle : public Control {
public:
    Ref<SceneItem> mark;     // Shown while it is on.
    Ref<SceneItem> offMark;  // Shown while it is off.
    Event<bool> onChange;

    bool IsOn() const { return isOn_; }
    // Switching it on first switches the rest of its group off. Nothing is raised when nothing changes.
    void SetOn(bool on);
    // Changes this toggle alone, and raises nothing.
    void SetOnSilently(bool on);

    void OnEnable() override { ShowMarks(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowMarks() const;

    bool isOn_ = false;
};

// Of the toggles below it, at most one is on.
class ToggleGroup : public Component {
public:
    bool allowOff = false;  // Whether a click may switch off the one that is on.
};

}  // namespace engine
