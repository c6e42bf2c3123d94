/*
 * Builds meshes at run time: a filled flat polygon, or a road strip along a spline. The
 * triangulator does its work in its constructor: it links the corners into a ring, lists the
 * reflex ones, collects the ears, then clips ears until three corners are left. Create2D turns
 * that result into a mesh. CreateRoad samples the spline row by row and joins each row to the next
 * with triangles.
 */
#include "framework/curves/MeshEx.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneItem.h"
#include "framework/curves/Spline.h"
#include "support/Numbers.h"

namespace Quorix {

using namespace engine;

namespace MeshUtilities {

EarClippingPolygonTriangulator::EarClippingPolygonTriangulator(std::span<const Vec3> rawPoints) {
    if (rawPoints.empty()) return;
    FillPolyPoints(rawPoints);
    triangles_ = Triangulate();
}

void EarClippingPolygonTriangulator::FillPolyPoints(std::span<const Vec3> rawPoints) {
    const auto count = static_cast<std::uint32_t>(rawPoints.size());
    // Adding `count` before taking 1 keeps the unsigned index from wrapping below zero: corner 0
    // of 5 gets (0 + 5 - 1) % 5 = 4 before it.
    for (std::uint32_t i = 0; i < count; ++i)
        polyPoints.push_back({rawPoints[i], (i + count - 1) % count, (i + 1) % count});
    for (std::uint32_t i = 0; i < count; ++i) {
        if (IsReflective(i)) reflexes_.push_back(i);
    }
    // IsCleanEar needs the full list of reflex corners, hence a separate loop. Going backwards
    // leaves the lowest-numbered ear last, and so first to be clipped.
    for (std::uint32_t i = count; i-- > 0;) Reconsider(i);
}

std::optional<std::vector<std::uint32_t>> EarClippingPolygonTriangulator::Triangulate() {
    std::vector<std::uint32_t> triangles;
    const auto record = [&](std::uint32_t corner) {
        triangles.insert(triangles.end(), {polyPoints[corner].PrevP, corner, polyPoints[corner].NextP});
    };
    std::uint32_t first = 0;
    // Each ear takes one corner away, so 5 corners give 2 clipped ears and the final triangle, 9
    // indices in all.
    for (size_t left = polyPoints.size(); left > 3; --left) {
        if (ears_.empty()) return std::nullopt;
        const std::uint32_t ear = ears_.back();
        ears_.pop_back();
        record(ear);
        const auto [position, before, after] = polyPoints[ear];
        polyPoints[before].NextP = after;
        polyPoints[after].PrevP = before;
        // The final triangle is read from this corner's links, so it must still be in the ring.
        if (first == ear) first = after;
        // Only these two corners have a new neighbour. For the others the test would give the same
        // answer as before, since `reflexes_` stays as it is.
        Reconsider(before);
        Reconsider(after);
    }
    record(first);
    return triangles;
}

bool EarClippingPolygonTriangulator::IsReflective(std::uint32_t corner) const {
    const PolyPoint& point = polyPoints[corner];
    const Vec2 a = polyPoints[point.PrevP].position - point.position;
    const Vec2 b = polyPoints[point.NextP].position - point.position;
    // The outline runs clockwise, so a corner that bends inwards gives a negative product. A
    // straight corner gives 0 and may be clipped as a flat triangle.
    return a.x * b.y - a.y * b.x < 0;
}

// A reflex corner on the cut itself spoils the ear too, or triangles would overlap there.
bool EarClippingPolygonTriangulator::IsCleanEar(std::uint32_t corner) const {
    const PolyPoint& ear = polyPoints[corner];
    const Vec2 a = polyPoints[ear.PrevP].position - ear.position;
    const Vec2 b = polyPoints[ear.NextP].position - ear.position;
    const float area = a.x * b.y - a.y * b.x;
    // Divided by `area`, the two products are the shares of `a` and `b` in `r`. With a = (0, -2)
    // and b = (2, 0) the area is 4, and r = (1, -1) gives 2 and 2: on the cut, so it counts. The
    // ear's own three corners each give a zero and do not.
    return std::ranges::none_of(reflexes_, [&](std::uint32_t reflex) {
        const Vec2 r = polyPoints[reflex].position - ear.position;
        const float alongA = r.x * b.y - r.y * b.x;
        const float alongB = a.x * r.y - a.y * r.x;
        return alongA > 0 && alongB > 0 && alongA + alongB <= area;
    });
}

void EarClippingPolygonTriangulator::Reconsider(std::uint32_t corner) {
    if (IsReflective(corner)) return;
    if (!IsCleanEar(corner)) {
        std::erase(ears_, corner);
    } else if (std::ranges::count(ears_, corner) == 0) {
        // Listed twice, a corner would be clipped again after it had left the ring.
        ears_.push_back(corner);
    }
}

}  // namespace MeshUtilities

MeshFilter& MeshEx::Create2D(MeshFilter& holder, std::span<const Vec3> points) {
    const MeshUtilities::EarClippingPolygonTriangulator triangulator(points);
    if (!triangulator.Triangles()) return holder;
    // A new mesh leaves other holders of the old one as they were. The triangles index the points
    // by their order, so the vertices must keep it.
    holder.mesh = std::make_shared<Mesh>();
    for (const Vec3& point : points) holder.mesh->vertices.push_back({.position = point, .uv = point});
    holder.mesh->triangles = *triangulator.Triangles();
    holder.mesh->normals.assign(points.size(), {0, 0, -1});
    return holder;
}

MeshFilter& MeshEx::Create2D(MeshFilter& holder, std::span<const Vec2> points) {
    std::vector<Vec3> flat;
    for (const Vec2& point : points) flat.emplace_back(point, 0);
    return Create2D(holder, flat);
}

MeshFilter& MeshEx::CreateRoad(MeshFilter& holder, Spline& spline, int resolution, float width,
                               std::string_view meshName) {
    if (!holder.mesh) {
        holder.mesh = std::make_shared<Mesh>();
        holder.mesh->name = meshName.empty() ? "Road_" + holder.sceneItem().Name() : meshName;
    }
    Mesh& mesh = holder.OwnMesh();
    // Clearing comes before the checks, so unusable input leaves an empty mesh, not the old road.
    // Length does not build sections: the spline must have been through Create by now.
    mesh.Clear();
    if (resolution <= 0 || spline.Length() <= 0 || width <= 0) return holder;

    // A length of 20 in 10 rows gives a step of 2; a width of 5 then takes 3 cells across, each
    // 1.67 wide.
    const float step = spline.Length() / static_cast<float>(resolution);
    // The length is a sum of many small steps, and its last digit must not cost a cell.
    const auto cells = static_cast<std::uint32_t>(std::max(support::CeilToInt(width / step - 1e-4f), 1));
    for (int row = 0; row <= resolution; ++row) {
        const Section::Point point = spline.GetLocalPoint(step * static_cast<float>(row));
        const Vec3 across = Normalized(glm::cross(point.forward, point.upward)) * width;
        for (std::uint32_t column = 0; column <= cells; ++column) {
            const float share = static_cast<float>(column) / static_cast<float>(cells);
            const auto here = static_cast<std::uint32_t>(mesh.vertices.size());
            const std::uint32_t ahead = here + cells + 1;
            mesh.vertices.push_back({point.position + across * (share - 0.5f), {1 - share, point.distance / width}});
            // The last row and the last column only close the cells before them. With 10 rows of 3
            // cells there are 11 * 4 vertices.
            if (row == resolution || column == cells) continue;
            mesh.triangles.insert(mesh.triangles.end(), {here, here + 1, ahead, here + 1, ahead + 1, ahead});
        }
    }
    mesh.RecalculateNormals();
    return holder;
}

}  // namespace Quorix
