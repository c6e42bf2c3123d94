/*
 * Keeps the list of enabled cameras and turns a camera's fields and its item's transform into
 * matrices, pixels, world points and rays. OnEnable and OnDisable maintain the list that Main and
 * All read. The conversions meet in eye space, where the camera sits at the origin and looks along
 * z: WorldToEye leads into it, Projection leads on to clip space, and ToEyeSpace comes back from
 * pixels. They all ask Projection, so a projection set by hand changes them too.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/templates/DescribeComponent.h"

namespace engine {
namespace {

// In the order of enabling, which decides between several main cameras and between equal depths.
std::vector<Ref<Camera>> enabledCameras;

}  // namespace

DESCRIBE_COMPONENT(Camera, Component) {
    FIELDS(orthographic, fieldOfView, orthographicSize, nearClip, farClip, depth, cullingMask, background,
           sortAlongAxis);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera> camera : enabledCameras) {
        if (camera->sceneItem().Tag() == "MainCamera") return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    auto cameras = enabledCameras;
    // Stable, so of two cameras with the same depth the one enabled later still draws later.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->depth; });
    return cameras;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Mat4 Camera::Projection() const {
    if (projection_) return *projection_;
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    // With an aspect of 2 and a size of 5 this is (10, 5): a view 20 units wide and 10 high.
    const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

View Camera::GetView() const {
    const glm::mat3 axes = glm::mat3_cast(transform().Rotation());
    return {.worldToClip = Projection() * WorldToEye(),
            .size = Screen::Size(),
            .position = transform().Position(),
            .right = axes[0],
            .up = axes[1],
            .forward = axes[2],
            .perspective = !orthographic,
            .sortAlongAxis = sortAlongAxis || orthographic,
            .camera = this};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 eye = WorldToEye() * Vec4(world, 1);
    const Vec4 clip = Projection() * eye;
    // A point level with the eye has no place on the screen in perspective, and its w of zero
    // cannot be divided by.
    if (clip.w == 0) return Vec3(0);
    return {View{.size = Screen::Size()}.ToPixels(clip), eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return transform().Position() + transform().Rotation() * ToEyeSpace(screen);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // The same pixel at two depths. In perspective x and y grow with depth, so the difference
    // slants; in an orthographic view they cancel and leave (0, 0, 1).
    const Vec3 step = ToEyeSpace({screen, 2}) - ToEyeSpace({screen, 1});
    return {ScreenToWorldPoint({screen, nearClip}), transform().Rotation() * Normalized(step)};
}

// Taken between opposite corners of the screen. A field of view of 60 at distance 10 gives a
// height of 2 * 10 * tan(30°), about 11.5.
Vec2 Camera::SpanAt(float distance) const {
    return ToEyeSpace({Screen::Size(), distance}) - ToEyeSpace({0, 0, distance});
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, Ref(this));
}

// Solved for x and y directly: inverting the whole projection would lose most of a float's digits to the far plane.
Vec3 Camera::ToEyeSpace(Vec3 screen) const {
    const Mat4 projection = Projection();
    const Vec4 onAxis = projection * Vec4(0, 0, screen.z, 1);
    // Pixels become -1 to 1, then are multiplied by w to undo the perspective division: x = 600 of
    // 800 gives 0.5, and 5 where w is 10.
    const Vec2 clip = (Vec2(screen) / Screen::Size() * 2.f - 1.f) * onAxis.w;
    return {glm::inverse(glm::mat2(projection)) * (clip - Vec2(onAxis)), screen.z};
}

Mat4 Camera::WorldToEye() const {
    // The conjugate of a unit quaternion is its inverse. The move to the origin applies first,
    // then the turn.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform().Rotation())), -transform().Position());
}

}  // namespace engine
