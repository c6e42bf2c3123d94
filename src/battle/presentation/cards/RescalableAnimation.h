#pragma once

#include <map>

#include "app/Tarvelund.h"
#include "engine/animation/AnimationClip.h"

namespace Lumo::Tarvelund {

// Clips that run between two points which are known only when they are played. Their own item's x and y go from 0 at
// the start to 1 at the target, and its z is a distance from the start's. They are played by the Animation beside it.
class RescalableAnimation : public Component {
public:
    using AnimationData = AnimationClip;
    using CurveInfo = ClipCurve;

    ClipSet AnimationsList;

    void PlayAnimation(std::string_view animName, Vec3 fromPos, Vec3 toPos, int layer = 0, bool reverse = false,
                       float speed = 1);

private:
    void OnCreate() override;

    std::map<std::string, std::shared_ptr<const AnimationData>, std::less<>> Animations;
};

}  // namespace Lumo::Tarvelund
