#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class MeshFilter;
}

namespace Quorix {

class Spline;

// Meshes that are made at run time.
namespace MeshEx {
// Fills a clockwise outline. The holder keeps its mesh when the outline cannot be filled.
engine::MeshFilter& Create2D(engine::MeshFilter& holder, std::span<const engine::Vec3> points);
engine::MeshFilter& Create2D(engine::MeshFilter& holder, std::span<const engine::Vec2> points);
// A strip along the spline, in `resolution` rows of square cells. A square texture tiles it without stretching.
// The holder's mesh is reused if it has one; if other items or the assets hold that mesh too, the holder
// gets a copy of its own, so that only this road changes.
engine::MeshFilter& CreateRoad(engine::MeshFilter& holder, Spline& spline, int resolution, float width,
                               std::string_view meshName = {});
}  // namespace MeshEx

namespace MeshUtilities {

// Cuts a clockwise polygon in the x-y plane into triangles, by clipping one ear after another.
class EarClippingPolygonTriangulator {
public:
    explicit EarClippingPolygonTriangulator(std::span<const engine::Vec3> rawPoints);

    // Three indices each. None for no points, or for an outline that runs out of ears.
    const std::optional<std::vector<std::uint32_t>>& Triangles() const { return triangles_; }

private:
    // A corner of what is left of the polygon.
    struct PolyPoint {
        engine::Vec2 position;
        std::uint32_t PrevP;
        std::uint32_t NextP;
    };

    void FillPolyPoints(std::span<const engine::Vec3> rawPoints);
    std::optional<std::vector<std::uint32_t>> Triangulate();
    bool IsReflective(std::uint32_t corner) const;
    bool IsCleanEar(std::uint32_t corner) const;
    void Reconsider(std::uint32_t corner);

    std::vector<PolyPoint> polyPoints;
    std::vector<std::uint32_t> reflexes_;  // As they were at the start.
    std::vector<std::uint32_t> ears_;      // The next to be clipped is the last.
    std::optional<std::vector<std::uint32_t>> triangles_;
};

}  // namespace MeshUtilities
}  // namespace Quorix
