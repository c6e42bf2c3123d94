/*
 * Tracks from pointer events whether a control is held and under the pointer, and runs a button's
 * action on a click. The handlers only set fields; CurrentLook works the look out from them and
 * the unscaled clock whenever it is asked, so the rise after a release needs no update of its own.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Press.h"

namespace engine {
namespace {

// Long enough for the shortest tap to be seen.
constexpr float RiseSeconds = 0.14f;

void SetInteractable(Control& control, bool interactable) {
    control.interactable = interactable;
}

}  // namespace

DESCRIBE_COMPONENT(Control, Component) {
    FIELDS(interactable, feedback, normalColor, pressedColor, disabledColor);
    type.Operation<&SetInteractable>("SetInteractable");
}

DESCRIBE_COMPONENT(Button, Control) {
    FIELDS(onClick);
}

bool Control::IsUsable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::Combined(sceneItem()).interactable;
}

Control::Look Control::CurrentLook() const {
    if (feedback == Feedback::None) return {};
    if (!interactable) return {.tint = disabledColor, .grey = disabledColor != normalColor};
    // Full depth while held under the pointer, then back to 0 over RiseSeconds: 0.07 s after the
    // release it is 1 - 0.07 / 0.14 = 0.5.
    const float depth = isHeld_ && isUnderPointer_ ? 1 : Clamp01(1 - (Time::UnscaledNow() - releasedAt_) / RiseSeconds);
    return {.tint = Lerp(normalColor, pressedColor, depth), .sink = feedback == Feedback::Sink ? depth : 0};
}

void Control::OnDisable() {
    isHeld_ = false;
}

void Control::OnPointerDown(const PointerEvent&) {
    isHeld_ = IsUsable();
    isUnderPointer_ = true;
}

void Control::OnPointerUp(const PointerEvent&) {
    LetGo();
    isHeld_ = false;
}

void Control::OnPointerEnter(const PointerEvent&) {
    isUnderPointer_ = true;
}

void Control::OnPointerExit(const PointerEvent&) {
    // Comes before the flag falls, as LetGo stamps the time only while both flags are set. A later
    // release outside then stamps nothing.
    LetGo();
    isUnderPointer_ = false;
}

void Control::LetGo() {
    if (isHeld_ && isUnderPointer_) releasedAt_ = Time::UnscaledNow();
}

bool Button::Press() {
    return IsUsable() && Presses::Handle(Id(), [this] { onClick.Invoke(); });
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

}  // namespace engine
