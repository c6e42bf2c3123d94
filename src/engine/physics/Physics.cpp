/*
 * Finds the nearest enabled box along a ray. Boxes enter and leave a common list as they are
 * enabled and disabled; Raycast filters them by layer and tests each one in its own space.
 */
#include "engine/physics/Physics.h"

#include <limits>
#include <vector>

#include "engine/templates/DescribeComponent.h"

namespace engine {
namespace {

std::vector<Ref<BoxCollider>> colliders;

// Works in the box's own space, where distances along the ray stay what they are in the world.
std::optional<RaycastHit> Hit(BoxCollider& box, const Ray& ray) {
    const Mat4& toWorld = box.transform().LocalToWorld();
    // An item scaled to zero along an axis has no inverse, so its box cannot be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - box.center;
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    const Vec3 half = glm::abs(box.size) * 0.5f;

    // Starting below zero, enter stays negative for a ray that starts inside the box.
    float enter = -1;
    float leave = std::numeric_limits<float>::infinity();
    Vec3 face{0};
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float nearSide = direction[axis] > 0 ? -1 : 1;
        // In a box of size 2 around the origin, a ray from x = -5 along +x enters at 4 and leaves
        // at 6.
        leave = std::min(leave, (-nearSide * half[axis] - origin[axis]) / direction[axis]);
        if (const float near = (nearSide * half[axis] - origin[axis]) / direction[axis]; near > enter) {
            enter = near;
            face = Vec3(0);
            face[axis] = nearSide;
        }
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    // Multiplying the row vector by the inverse keeps the normal upright under uneven scaling.
    return RaycastHit{box, ray.At(enter), Normalized(face * glm::mat3(toLocal)), enter};
}

}  // namespace

DESCRIBE_COMPONENT(BoxCollider, Component) {
    FIELDS(size, center);
}

void BoxCollider::OnEnable() {
    colliders.emplace_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(colliders, Ref(this));
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    // A unit direction makes the hit distances world lengths, comparable with maxDistance.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RaycastHit> nearest;
    for (const auto collider : colliders) {
        if ((layerMask >> collider->sceneItem().Layer() & 1) == 0) continue;
        const auto hit = Hit(*collider, unit);
        if (hit && hit->distance <= maxDistance && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

}  // namespace engine
