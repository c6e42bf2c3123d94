#pragma once

#include "app/widgets/UIEventTrigger.h"

namespace Lumo::Tarvelund {

// Floats its children on an arc, which opens when the menu appears and widens under the finger.
class UICenterSpells : public UIEventTrigger {
public:
    float radius = 50;     // The arc lies at √2 times this.
    float startAngle = 0;  // Radians, clockwise from the upper right.
    float endAngle = 3.14f;
    float noiseRadius = 10;
    float noiseSpeed = 1;

    void UpdatePositions();

private:
    void OnStart() override;
    void OnFrame() override;

    float currRadius = 0;
    std::vector<Ref<RectTransform>> trans;
};

}  // namespace Lumo::Tarvelund
