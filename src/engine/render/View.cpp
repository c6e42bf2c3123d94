#include "engine/render/View.h"

#include "engine/render/Mesh.h"

namespace engine {

View View::Overlay(Vec2 size) {
    View view{.size = size};
    view.worldToClip = Mat4(Vec4(2 / size.x, 0, 0, 0), Vec4(0, 2 / size.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1));
    return view;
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
