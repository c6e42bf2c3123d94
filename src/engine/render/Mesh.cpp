/*
 * Builds quads, discs and sliced sprites as indexed triangles. The Add methods append to what the
 * mesh holds, so a mesh that is used again must be cleared first. Rectangles and sliced sprites
 * both end in the AddQuad that takes corners, which alone decides how a quad is split into
 * triangles.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/render/Sprite.h"
#include "engine/templates/Codec.h"

namespace engine {
namespace {

// Where one axis of a sliced sprite is cut, in space and in the texture.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

// With start 0, length 100, borders of 10 and 30 in 64 pixels and 1 unit per pixel, the cuts are
// at 0, 10, 70 and 100, and in the texture at 0, 0.156, 0.531 and 1. With length 20, the scale
// drops to 20 / 40 = 0.5 and the cuts are at 0, 5, 5 and 20: the borders meet and the middle is
// empty.
Cuts Cut(float start, float length, float lowBorder, float highBorder, float pixels, float unitsPerPixel) {
    const float borders = lowBorder + highBorder;
    if (borders > 0) unitsPerPixel = std::min(unitsPerPixel, length / borders);
    const float end = start + length;
    return {{start, start + lowBorder * unitsPerPixel, end - highBorder * unitsPerPixel, end},
            {0, lowBorder / pixels, 1 - highBorder / pixels, 1}};
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(std::string_view path) {
    // These two names never reach the loader. Each call builds a new mesh, so changing one does
    // not affect another.
    if (path == "Quad") return Quad();
    return path == "Disc" ? Disc() : LoadRecord<Mesh>(path);
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto mesh = std::make_shared<Mesh>(Mesh{.name = "Quad"});
    mesh->AddQuad({-0.5f, -0.5f, 1, 1});
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Disc() {
    constexpr std::uint32_t Sides = 48;
    auto mesh = std::make_shared<Mesh>(Mesh{.name = "Disc"});
    for (std::uint32_t side = 0; side < Sides; ++side) {
        const float angle = 2 * std::numbers::pi_v<float> * side / Sides;
        // With the sine as x and the cosine as y, the rim starts at the top and runs clockwise, as
        // the front side needs.
        const Vec2 point = Vec2(std::sin(angle), std::cos(angle)) * 0.5f;
        mesh->vertices.push_back({Vec3(point, 0), point + 0.5f});
        // The centre is added after the rim's vertices 0 to 47 and so has the index 48. The
        // remainder closes the circle: the last triangle is 48, 47, 0.
        mesh->triangles.insert(mesh->triangles.end(), {Sides, side, (side + 1) % Sides});
    }
    mesh->vertices.push_back({Vec3(0), Vec2(0.5f)});
    return mesh;
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    normals.clear();
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Indices count from the vertices that were there before: with four present, they are 4, 5, 6,
    // 6, 7, 4.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    auto corner = [&](float x, float y) {
        return Vertex{
            {area.x + x * area.width, area.y + y * area.height, 0}, {uv.x + x * uv.width, uv.y + y * uv.height}, color};
    };
    AddQuad(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void Mesh::AddSliced(const Rect& area, const Sprite& sprite, float unitsPerPixel, Color color, bool fillCenter) {
    const Vec2 pixels = sprite.PixelSize();
    const Cuts x = Cut(area.x, area.width, sprite.border[0], sprite.border[2], pixels.x, unitsPerPixel);
    const Cuts y = Cut(area.y, area.height, sprite.border[1], sprite.border[3], pixels.y, unitsPerPixel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Without borders, only the middle cell has an area, so the sprite becomes a single
            // quad.
            const bool empty = x.at[column + 1] <= x.at[column] || y.at[row + 1] <= y.at[row];
            if (empty || (row == 1 && column == 1 && !fillCenter)) continue;
            auto corner = [&](int i, int j) { return Vertex{{x.at[i], y.at[j], 0}, {x.uv[i], y.uv[j]}, color}; };
            AddQuad(std::array{corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                               corner(column + 1, row)});
        }
    }
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        // A bad index throws here, before the unchecked access to the normals below.
        auto corner = [&](int index) { return vertices.at(triangles[first + index]).position; };
        // The cross product grows with the triangle's area, so larger faces weigh more in a shared
        // corner. For a quad from AddQuad it points to negative z, towards the viewer.
        const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (int index = 0; index < 3; ++index) normals[triangles[first + index]] += face;
    }
    for (Vec3& normal : normals) {
        // A vertex that no triangle uses keeps a zero normal, since normalising it would divide by
        // zero.
        if (normal != Vec3(0)) normal = glm::normalize(normal);
    }
}

}  // namespace engine
