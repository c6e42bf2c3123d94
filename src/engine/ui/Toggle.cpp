/*
 * Switches a control on or off by click or by call, and keeps its group to one choice. A click
 * passes through Presses to SetOn, which stores the state, shows the marks, switches the others
 * off and then raises `onChange`. A disabled group counts as none.
 */
#include "engine/ui/Toggle.h"

#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Press.h"

namespace engine {
namespace {

Ref<ToggleGroup> GroupOf(const Toggle& toggle) {
    const auto group = toggle.GetComponentInParent<ToggleGroup>(true);
    return group && group->Enabled() ? group : nullptr;
}

}  // namespace

DESCRIBE_COMPONENT(Toggle, Control) {
    FIELDS(onChange, mark, offMark);
    type.Property<&Toggle::IsOn, &Toggle::SetOnSilently>("on");
    OPERATIONS(SetOn);
}

DESCRIBE_COMPONENT(ToggleGroup, Component) {
    FIELDS(allowOff);
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    SetOnSilently(on);
    if (const auto group = GroupOf(*this); group && on) {
        for (const auto other : group->GetComponentsInChildren<Toggle>(true)) {
            // Toggles that answer to another group nested below this one are left alone. Each one
            // switched off raises its own `onChange` before this toggle does, and SetOn(false)
            // goes no further into the group.
            if (other && other.Get() != this && GroupOf(*other) == group) other->SetOn(false);
        }
    }
    onChange.Invoke(on);
}

void Toggle::SetOnSilently(bool on) {
    isOn_ = on;
    if (IsActiveAndEnabled()) ShowMarks();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const auto group = GroupOf(*this);
    const bool mustStayOn = isOn_ && group && !group->allowOff;
    // A toggle whose change asks the server for something is pressed once, as a button is.
    if (IsUsable() && !mustStayOn) Presses::Handle(Id(), [this] { SetOn(!isOn_); });
}

void Toggle::ShowMarks() const {
    if (mark) mark->SetActive(isOn_);
    if (offMark) offMark->SetActive(!isOn_);
}

}  // namespace engine
