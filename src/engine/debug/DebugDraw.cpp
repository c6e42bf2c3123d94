/*
 * Builds a new ribbon mesh for each call, oriented by the main camera's forward direction, or by z
 * when there is no main camera. The points are already in world space, hence the identity matrix.
 */
#include "engine/debug/DebugDraw.h"

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/effects/Ribbon.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {

void DebugDraw::Line(Vec3 from, Vec3 to, Color color) {
    constexpr float width = 0.03f;
    const Ref<Camera> camera = Camera::Main();
    const Vec3 forward = camera ? camera->GetView().forward : Vec3(0, 0, 1);
    const auto mesh = std::make_shared<Mesh>();
    AddRibbon(*mesh, std::array{from, to}, forward, width, {{0, 1}}, {{0, color}});
    Graphics::DrawMesh(mesh, Mat4(1), std::make_shared<Material>());
}

}  // namespace engine
