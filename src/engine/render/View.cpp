#include "engine/render/View.h"

#include "engine/render/Mesh.h"

namespace engine {

View View::Overlay(Vec2 size) {
    View view{.size = size};
    view.worldToClip = Mat4(Vec4(2 / size.x, 0, 0, 0), Vec4(0, 2 / size.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1));
    return view;
}

Vec4 View::OnGrid(Vec4 clip) const {
    constexpr float steps = 16;
    constexpr float farthest = 1 << 19;  // Pixels, so that steps * farthest still counts exactly.
    if (!(clip.w > 0)) return clip;
    const Vec2 half = size * 0.5f;
    const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) * half;
    if (!glm::all(glm::lessThan(glm::abs(pixel), Vec2(farthest)))) return clip;
    const Vec2 snapped = glm::round(pixel * steps) / steps;
    return {(snapped / half - 1.f) * clip.w, clip.z, clip.w};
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
