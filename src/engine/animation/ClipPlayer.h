#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays clips on its item and those below it, in game time, between the frame hooks and the late ones. It is what
// Animation and Animator have in common. Disabling it stops every clip; one that is asked for while it is disabled
// waits. A clip that stops leaves its pose as it is.
class ClipPlayer : public Component {
public:
    enum class Stopping { SameLayer, All };

    ClipSet Clips() const;
    void SetClips(const ClipSet& set);
    // Under the clip's own name, in place of any clip that had it.
    std::shared_ptr<AnimationState> AddClip(std::shared_ptr<const AnimationClip> clip);
    void RemoveClip(std::string_view name);
    // Null when there is no such clip.
    std::shared_ptr<AnimationState> State(std::string_view name) const;

    // A clip that is already playing goes on; rewind it to start over. An unknown name is logged and gives false.
    bool Play(std::string_view name, Stopping stopping = Stopping::SameLayer);
    bool CrossFade(std::string_view name, float seconds, Stopping stopping = Stopping::SameLayer);
    // Plays it once nothing else plays in its layer.
    bool PlayQueued(std::string_view name);

    // Stopping also rewinds.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();

    bool IsPlaying() const { return !playing_.empty(); }
    bool IsPlaying(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;

    // Run by the loop.
    static void StepAll();

protected:
    ClipPlayer() = default;
    std::string_view FirstClipName() const;

private:
    using States = std::vector<std::shared_ptr<AnimationState>>;
    using Pose = std::vector<std::pair<ClipChannel, float>>;

    std::shared_ptr<AnimationState> Require(std::string_view name) const;
    void StopWhere(FunctionRef<bool(const AnimationState&)> matches);
    void Enlist();
    void Step(float seconds);
    Pose BlendedPose();
    void StopFinished();
    void StartQueued();
    void Send(const ClipEvent& event) const;

    States states_;
    States playing_;  // In the order of starting.
    States queued_;
    bool isEnlisted_ = false;
};

}  // namespace engine
