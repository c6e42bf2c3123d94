#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// A line through points in the item's own space. It is closed when its last point is its first.
class PolyLine : public MeshGraphic {
public:
    PolyLine() { touchable = false; }

    std::vector<Vec2> points;
    float thickness = 2;
    float fillAlpha = 0;  // Of the area between the line and the item's origin.

protected:
    void PopulateMesh(Mesh& mesh) override;
    bool TakeChanges() override;

private:
    Vec2 Mitre(std::size_t index) const;

    std::vector<Vec2> meshPoints_;
    Vec2 meshStyle_{0};
};

}  // namespace engine
