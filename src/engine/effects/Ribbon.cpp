/*
 * Builds a band as a strip with two vertices to each point. One pass measures the whole length,
 * and a second places the points by the share of it that they have covered.
 */
#include "engine/effects/Ribbon.h"

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/render/Mesh.h"

namespace engine {

void AddRibbon(Mesh& mesh, std::span<const Vec3> points, Vec3 forward, float width, const Curve& shape,
               const Gradient& color) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    // Fewer than two points, or points that all coincide, add nothing; this also keeps the
    // division below from being by zero.
    if (length <= 0) return;

    float travelled = 0;
    Vec3 side{0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& before = points[i == 0 ? 0 : i - 1];
        const Vec3& after = points[std::min(i + 1, points.size() - 1)];
        travelled += glm::distance(before, points[i]);
        const float along = travelled / length;

        // Where the band stands still or heads straight for the viewer, it keeps the side it had.
        const Vec3 across = glm::cross(forward, after - before);
        if (const float size = glm::length(across); size > 1e-6f) side = across / size;

        const Vec3 half = side * (0.5f * width * shape.Evaluate(along));
        const Color tint = color.Evaluate(along);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({points[i] - half, {along, 0}, tint});
        mesh.vertices.push_back({points[i] + half, {along, 1}, tint});
        // Joins this pair to the one before: with first at 2, the triangles are 0, 1, 3 and 0, 3,
        // 2.
        if (i > 0)
            mesh.triangles.insert(mesh.triangles.end(), {first - 2, first - 1, first + 1, first - 2, first + 1, first});
    }
}

}  // namespace engine
