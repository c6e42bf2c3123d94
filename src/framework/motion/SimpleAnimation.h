#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "support/Describe.h"

namespace Quorix {

// Plays the clips of a player by number, or one of a group by chance. Each operation gives the current clip's state.
class SimpleAnimation : public engine::Component {
public:
    using State = std::shared_ptr<engine::AnimationState>;

    enum class Mode {
        StopPrevious,
        DiscardNext,  // A clip of the same group that is still running is left alone.
    };

    struct AnimationData {
        std::string title;
        std::string name;  // Of the clip.
        int id = 0;
        int group = 0;
        int chance = 1;  // Its weight in the group.
    };

    engine::Ref<engine::Animation> target;
    std::vector<AnimationData> animations;

    const State& CurrentState() const { return currentState_; }
    // -1 for none.
    int CurrentId() const { return currentId_; }

    State Play(const AnimationData& anim);
    // With `justOnce` the current clip is not started over. None for an unknown number.
    State PlayById(int id, bool justOnce);
    // Picking the current clip again only starts its countdown over.
    State PlayRandom(int group, Mode mode);
    void Stop();

private:
    void OnFrame() override;

    State currentState_;
    int currentId_ = -1;
    int lastGroup = -1;
    float animLength = -1;  // What is left of it.
};

DESCRIBE_RECORD(SimpleAnimation::AnimationData, title, name, id, group, chance);

}  // namespace Quorix
