#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// Shakes a UI rectangle for a while, or for as long as a clip keeps `shakeValue` above 0.
class UIShake : public Component {
public:
    float shakeValue = 0;
    Ref<RectTransform> shakeTransform;
    Vec3 range{0};

    void Shake(float shakeIntensity, float durationTime);

private:
    void OnCreate() override { basePosition = shakeTransform->AnchoredPosition(); }
    void OnFrame() override;
    void OnDisable() override;

    float duration = 0;
    float intensity = 1;
    Vec2 basePosition{0};
};

}  // namespace Lumo::Tarvelund
