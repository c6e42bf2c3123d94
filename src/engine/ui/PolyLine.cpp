/*
 * Builds the mesh of a soft-edged line, with an optional fill towards the item's origin.
 * TakeChanges tells whether the public fields differ from the copies it keeps, and PopulateMesh
 * lays quads along each segment, with corners from Mitre. Fewer than two points give no quads.
 */
#include "engine/ui/PolyLine.h"

#include "engine/templates/DescribeComponent.h"

namespace engine {

DESCRIBE_COMPONENT(PolyLine, MeshGraphic) {
    FIELDS(points, thickness, fillAlpha);
}

bool PolyLine::TakeChanges() {
    const Vec2 style(thickness, fillAlpha);
    if (points == meshPoints_ && style == meshStyle_) return false;
    // Without these copies, the next call would report the same change again.
    meshPoints_ = points;
    meshStyle_ = style;
    return true;
}

void PolyLine::PopulateMesh(Mesh& mesh) {
    const Color fill = Colors::White.WithAlpha(fillAlpha);
    // Each segment spans a triangle with the origin, given as a quad whose first and last corners
    // coincide.
    for (std::size_t index = 1; fillAlpha > 0 && index < points.size(); ++index) {
        const auto corner = [&](Vec2 point) { return Vertex{Vec3(point, 0), {}, fill}; };
        mesh.AddQuad(std::array{corner({}), corner(points[index - 1]), corner(points[index]), corner({})});
    }

    // Three strips side by side: the outer two fade out, which smooths the edges.
    constexpr float Fringe = 0.4f;
    const float half = thickness / 2;
    // A thickness of 2 puts the rails at -1.4, -0.6, 0.6 and 1.4.
    const std::array offsets{-half - Fringe, -half + Fringe, half - Fringe, half + Fringe};
    for (std::size_t index = 1; index < points.size(); ++index) {
        const auto corner = [&](std::size_t point, std::size_t rail) {
            const Color color = Colors::White.WithAlpha(rail == 1 || rail == 2 ? 1 : 0);
            return Vertex{Vec3(points[point] + Mitre(point) * offsets[rail], 0), {}, color};
        };
        for (std::size_t rail = 0; rail < 3; ++rail) {
            mesh.AddQuad(std::array{corner(index - 1, rail), corner(index - 1, rail + 1), corner(index, rail + 1),
                                    corner(index, rail)});
        }
    }
}

// From a point to where the left edges of its two segments meet, for a line that is two units wide.
Vec2 PolyLine::Mitre(std::size_t index) const {
    const std::size_t last = points.size() - 1;
    const bool closed = points.front() == points.back();
    // A closed line repeats its first point at the end, so the neighbour across the joint is one
    // point further in.
    const Vec2 in = Normalized(points[index] - points[index > 0 ? index - 1 : closed ? last - 1 : 0]);
    const Vec2 out = Normalized(points[index < last ? index + 1 : closed ? 1 : last] - points[index]);
    const Vec2 along = Normalized(in + out);
    // For a turn from (1, 0) to (0, 1) this gives (-1, 1). The floor of 0.4 limits the length to
    // 2.5 at sharp turns.
    return Vec2(-along.y, along.x) / std::max({glm::dot(along, in), glm::dot(along, out), 0.4f});
}

}  // namespace engine
