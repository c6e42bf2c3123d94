#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "support/Describe.h"

namespace engine {

struct Sprite;

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};
DESCRIBE_RECORD(Vertex, position, uv, color);

// Triangles. One faces whoever sees its corners in clockwise order. The assets "Quad" and "Disc" are one unit wide,
// centred, and face a camera on the negative z side; any other is a YAML file with `vertices` and `triangles`.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;  // Three indices each.
    std::vector<Vec3> normals;             // One per vertex, or none. Nothing is lit, so drawing ignores them.
    std::string name;

    static std::shared_ptr<Mesh> Load(std::string_view path);
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Disc();

    void Clear();
    // The corners go around the quad: bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1}, Color color = {});
    // Up to nine quads that fill `area` and keep the sprite's borders at `unitsPerPixel`; the borders shrink together
    // where the area is too small for them.
    void AddSliced(const Rect& area, const Sprite& sprite, float unitsPerPixel, Color color = {},
                   bool fillCenter = true);
    void RecalculateNormals();
};
DESCRIBE_RECORD(Mesh, vertices, triangles);

}  // namespace engine
