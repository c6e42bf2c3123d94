/*
 * Plays stored clips stretched between two points given at play time. PlayAnimation looks a clip
 * up by name, copies it, maps its own item's position curves onto the two points and hands the
 * copy to the Animation player; an unknown name is logged and nothing plays.
 */
#include "battle/presentation/cards/RescalableAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Format.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

constexpr std::pair<std::string_view, int> positionAxes[] = {
    {"m_LocalPosition.x", 0},    {"m_LocalPosition.y", 1},    {"m_LocalPosition.z", 2},
    {"m_AnchoredPosition.x", 0}, {"m_AnchoredPosition.y", 1},
};

Curve Rescaled(const Curve& curve, float translation, float scale) {
    // An endless tangent marks a step, and must outlast a scale of 0.
    const auto slope = [scale](float tangent) { return std::isinf(tangent) ? tangent : tangent * scale; };
    std::vector<CurveKey> keys;
    for (const CurveKey& key : curve.Keys()) {
        // From 2 to 6 the scale is 4, so a key of 0.5 becomes 2 + 4 * 0.5 = 4 and a tangent of 1
        // becomes 4.
        keys.push_back({key.time, translation + scale * key.value, slope(key.inTangent), slope(key.outTangent)});
    }
    Curve rescaled(std::move(keys));
    rescaled.preWrap = curve.preWrap;
    rescaled.postWrap = curve.postWrap;
    return rescaled;
}

}  // namespace

DESCRIBE_COMPONENT(RescalableAnimation, Component) {
    FIELDS(AnimationsList);
}

void RescalableAnimation::OnCreate() {
    // If two clips share a name, emplace keeps the first.
    for (const auto& clip : AnimationsList.clips) Animations.emplace(clip->name, clip);
}

void RescalableAnimation::PlayAnimation(std::string_view animName, Vec3 fromPos, Vec3 toPos, int layer, bool reverse,
                                        float speed) {
    const auto stored = Animations.find(animName);
    if (stored == Animations.end()) {
        return support::Log::Error(
            support::Format("Invalid animation {0} in object {1}", animName, sceneItem().Name()));
    }

    const Vec3 scale(Vec2(toPos - fromPos), 1);
    // The stored clip is copied so that the next call again starts from unscaled curves.
    auto clip = std::make_shared<AnimationData>(*stored->second);
    for (CurveInfo& bound : clip->curves) {
        for (const auto& [property, axis] : positionAxes) {
            // An empty path is the clip's own item; curves of its children are left as they are.
            if (bound.path.empty() && bound.property == property)
                bound.curve = Rescaled(bound.curve, fromPos[axis], scale[axis]);
        }
    }

    const auto player = GetComponent<Animation>();
    const auto state = player->AddClip(std::move(clip));
    state->layer = layer;
    state->speed *= reverse ? -speed : speed;
    player->Play(animName);
}

}  // namespace Lumo::Tarvelund
