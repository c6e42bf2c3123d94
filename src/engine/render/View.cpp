#include "engine/render/View.h"

#include "engine/render/Mesh.h"

namespace engine {

View View::Overlay(Vec2 size) {
    View view{.size = size};
    view.worldToClip = Mat4(Vec4(2 / size.x, 0, 0, 0), Vec4(0, 2 / size.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1));
    return view;
}

// In sixteenths of a pixel from the middle of the picture, where adding and taking away 1.5 x 2^23 rounds a float to a
// whole number (to even at a half) without a call into the library, as this runs for every corner that is drawn.
Vec4 View::OnGrid(Vec4 clip) const {
    constexpr float steps = 16;
    constexpr float farthest = 1 << 22;  // Sixteenths, so that the sum above still holds whole numbers exactly.
    constexpr float rounder = 12582912;
    if (!(clip.w > 0)) return clip;
    const Vec2 perUnit = size * (0.5f * steps);
    const Vec2 scaled = Vec2(clip) / clip.w * perUnit;
    if (!(std::abs(scaled.x) < farthest && std::abs(scaled.y) < farthest)) return clip;
    const Vec2 snapped = (scaled + rounder) - rounder;
    return {snapped / perUnit * clip.w, clip.z, clip.w};
}

bool View::Sees(const Mesh& mesh, const Mat4& toWorld) const {
    const Mat4 toClip = worldToClip * toWorld;
    glm::bvec3 belowTop(false);
    glm::bvec3 aboveBottom(false);
    for (const Vertex& vertex : mesh.vertices) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        belowTop = belowTop || glm::lessThanEqual(Vec3(clip), Vec3(clip.w));
        aboveBottom = aboveBottom || glm::greaterThanEqual(Vec3(clip), Vec3(-clip.w));
    }
    return glm::all(belowTop && aboveBottom);
}

}  // namespace engine
