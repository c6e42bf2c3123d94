/*
 * Places the corners of a closed line by axis and value: UpdateData keeps the values, then has
 * GetPosition work out a corner for each axis.
 */
#include "social/profile/UIRadarChart.h"

#include <numbers>

#include "engine/templates/DescribeComponent.h"
#include "engine/ui/PolyLine.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIRadarChart, Component) {
    FIELDS(lines, minRadius, maxRadius, values);
}

int UIRadarChart::AxisCount() const {
    return static_cast<int>(lines->points.size()) - 1;
}

void UIRadarChart::UpdateData(std::span<const float> newValues) {
    values.assign(newValues.begin(), newValues.end());
    // Without this, an empty list of points would reach front() and back().
    if (AxisCount() < 1) return;
    for (int axis = 0; axis < AxisCount(); ++axis) lines->points[axis] = GetPosition(axis);
    lines->points.back() = lines->points.front();
}

Vec2 UIRadarChart::GetPosition(int index) const {
    // On axis 1 of 4 the angle is a quarter turn; a value of 0.5 between radii 10 and 20 then
    // gives (0, 15).
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(AxisCount());
    const float value = index < std::ssize(values) ? values.at(index) : 0;
    const float radius = minRadius + value * (maxRadius - minRadius);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace Lumo::Tarvelund
