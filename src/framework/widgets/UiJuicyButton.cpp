/*
 * Joins a button, its caption and its particles into one control. Clicks are passed on to OnClick,
 * while touch and fading go through a canvas group found in OnCreate.
 */
#include "framework/widgets/UiJuicyButton.h"

#include <utility>

#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace Quorix {

using namespace engine;

DESCRIBE_COMPONENT(Quorix::UiJuicyButton, Component) {
    FIELDS(button, caption, particles, OnClick);
    OPERATIONS(SetText, SetInteractable, SetActive);
}

void UiJuicyButton::Reset() {
    button = GetComponentInChildren<Button>(true);
    caption = GetComponentInChildren<Label>(true);
    particles = GetComponentsInChildren<UiParticleEmitter>(true);
}

void UiJuicyButton::OnCreate() {
    // Parts assigned beforehand are kept only if the button is among them; otherwise Reset looks
    // up all three again.
    if (!button) Reset();
    canvasGroup = GetComponentInChildren<CanvasGroup>(true);
    button->onClick.AddListener([self = Ref(*this)] { self->OnClick.Invoke(); });
    // The fade moves to the canvas group; with 1 left on the button, the two do not multiply.
    disabledColorAlpha = std::exchange(button->disabledColor.a, 1);
}

void UiJuicyButton::OnStart() {
    for (const auto emitter : particles) emitter->Play();
}

void UiJuicyButton::SetText(std::string text) {
    caption->SetText(std::move(text));
}

void UiJuicyButton::SetInteractable(bool value) {
    for (const auto emitter : particles) value ? emitter->Play() : emitter->Stop(false);
    canvasGroup->touchable = value;
    canvasGroup->alpha = value ? 1 : disabledColorAlpha;
}

}  // namespace Quorix
