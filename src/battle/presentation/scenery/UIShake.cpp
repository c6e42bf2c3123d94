/*
 * Moves a UI rectangle by random amounts around the place it had at creation, until the time set
 * by Shake runs out. While idle it writes that place back in each frame, so nothing else can move
 * the rectangle for good.
 */
#include "battle/presentation/scenery/UIShake.h"

#include "battle/presentation/scenery/Shaking.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIShake, Component) {
    FIELDS(shakeValue, shakeTransform, range);
    // A clip passes only a strength, and the 0 lets the duration follow from it: a strength of 4
    // lasts 0.2 seconds.
    type.Operation<+[](UIShake& self, float strength) { self.Shake(strength, 0); }>("Shake");
}

void UIShake::Shake(float shakeIntensity, float durationTime) {
    duration = Shaking::Duration(shakeIntensity, durationTime);
    intensity = Shaking::Factor(shakeIntensity);
}

void UIShake::OnFrame() {
    // Renewed in each frame while the value is above 0, so the shake dies out about 0.1 seconds
    // after the clip drops it.
    if (shakeValue > 0) Shake(shakeValue, 0.1f);
    if (duration <= 0) return shakeTransform->SetAnchoredPosition(basePosition);
    duration -= Time::Delta();
    shakeTransform->SetAnchoredPosition(basePosition + Vec2(Shaking::Within(range)) * intensity);
}

void UIShake::OnDisable() {
    if (shakeTransform) shakeTransform->SetAnchoredPosition(basePosition);
}

}  // namespace Lumo::Tarvelund
