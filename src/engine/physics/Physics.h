#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A box in its item's space that rays can hit while it is enabled. It may be flat.
class BoxCollider : public Component {
public:
    Vec3 size{1};
    Vec3 center{0};

    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

namespace Physics {

// The nearest collider on an item whose layer has its bit in `layerMask`. A ray does not hit a box that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask);

}  // namespace Physics
}  // namespace engine
