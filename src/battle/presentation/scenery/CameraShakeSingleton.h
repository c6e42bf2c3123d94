#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

class BoardItem;

// Shakes the battle's camera, and makes the cards on the desks jump. Its item is active only while it does.
class CameraShakeSingleton : public Component {
public:
    Ref<Transform> shakeTransform;
    Vec3 range{0};     // Of the camera; z is also how high cards jump.
    Vec3 rotation{0};  // Of the cards, in degrees.

    // Empty outside a battle.
    static Ref<CameraShakeSingleton> Instance() { return instance; }

    // Intensities run from 0 to 15. Without a duration, a harder shake lasts longer.
    void Shake(Ref<BoardItem> exceptionedCard, int shakeIntensity, float durationTime = 0);

private:
    void OnCreate() override;
    void OnFrame() override;
    void JoltCards() const;

    static inline Ref<CameraShakeSingleton> instance;
    Vec3 basePosition{0};
    float duration = 0;
    float intensity = 1;
    Ref<BoardItem> exceptionCard;
};

}  // namespace Lumo::Tarvelund
