/*
 * Reads, writes and turns a transform's pose in its own or the world's space, and ties a widget's
 * step to the drawing of its item.
 */
#include "framework/motion/Widget.h"

#include "engine/render/Drawable.h"
#include "engine/templates/DescribeComponent.h"

namespace Quorix {

using namespace engine;

DESCRIBE_COMPONENT(Quorix::Broadcastable, Component) {
    FIELDS(autoStart, timeMode);
    OPERATIONS(Play, Stop);
}

DESCRIBE_COMPONENT(Quorix::Broadcaster, Component) {
    FIELDS(targetTag);
    OPERATIONS(PlayAll, StopAll);
}

Vec3 PositionIn(Space space, const Transform& transform) {
    return space == Space::Self ? transform.LocalPosition() : transform.Position();
}

Quat RotationIn(Space space, const Transform& transform) {
    return space == Space::Self ? transform.LocalRotation() : transform.Rotation();
}

void SetPositionIn(Space space, Transform& transform, Vec3 position) {
    space == Space::Self ? transform.SetLocalPosition(position) : transform.SetPosition(position);
}

void SetRotationIn(Space space, Transform& transform, Quat rotation) {
    space == Space::Self ? transform.SetLocalRotation(rotation) : transform.SetRotation(rotation);
}

void RotateIn(Space space, Transform& transform, Vec3 degrees) {
    const Quat before = RotationIn(space, transform);
    const Quat turn = FromEuler(degrees);
    // The order decides the axes: with the turn on the right it is about the item's own, on the
    // left about the outer ones. Normalizing keeps rounding errors from piling up when this runs
    // in every frame.
    SetRotationIn(space, transform, glm::normalize(space == Space::Self ? before * turn : turn * before));
}

void StepOnView(Component& component, std::function<void()> step) {
    const auto drawable = component.GetComponent<Drawable>();
    if (!drawable) return;
    // The listener is never taken off, so it holds a Ref and tests it first: `step` may capture
    // the component, which can go before the drawable does.
    drawable->willRender.AddListener([self = Ref(component), step = std::move(step)] {
        if (self && self->IsActiveAndEnabled()) step();
    });
}

}  // namespace Quorix
