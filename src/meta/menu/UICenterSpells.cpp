#include "meta/menu/UICenterSpells.h"

#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UICenterSpells, UIEventTrigger) {
    FIELDS(radius, startAngle, endAngle, noiseRadius, noiseSpeed);
}

void UICenterSpells::OnStart() {
    for (const auto& child : sceneItem().Children()) trans.push_back(child->rectTransform());
}

void UICenterSpells::OnFrame() {
    const float target = pointerDown && pointerEnter ? radius + 30 : radius;
    currRadius += (target - currRadius) * Time::Delta() * 2;
    UpdatePositions();
}

void UICenterSpells::UpdatePositions() {
    const float step = (endAngle - startAngle) / static_cast<float>(trans.size());
    for (float i = 0; const auto& spell : trans) {
        const float angle = step * i + startAngle;
        const float phase = Time::Now() * noiseSpeed + 1.17f * i++;
        const Vec2 direction(std::cos(angle) + std::sin(angle), std::cos(angle) - std::sin(angle));
        const Vec2 noise(std::sin(phase), std::sin(1.73f * phase));
        spell->SetAnchoredPosition(direction * currRadius + noise * noiseRadius);
    }
}

}  // namespace Lumo::Tarvelund
