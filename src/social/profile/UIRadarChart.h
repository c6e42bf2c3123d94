#pragma once

#include <span>

#include "app/Tarvelund.h"

namespace engine {
class PolyLine;
}

namespace Lumo::Tarvelund {

// A closed line around a centre, with a corner on each axis. The axes run counter-clockwise from the right.
class UIRadarChart : public Component {
public:
    float minRadius = 10;       // Where a value of 0 lies,
    float maxRadius = 20;       // and one of 1.
    Ref<PolyLine> lines;        // Has one point more than there are axes.
    std::vector<float> values;  // An axis without one counts as 0.

    void UpdateData(std::span<const float> newValues);
    Vec2 GetPosition(int index) const;

private:
    int AxisCount() const;
};

}  // namespace Lumo::Tarvelund
