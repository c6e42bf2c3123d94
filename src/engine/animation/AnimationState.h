#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// How one clip stands in one player. The public fields may be changed at any time.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip);

    const std::string& Name() const { return clip_->name; }
    float Length() const { return length_; }
    bool IsPlaying() const { return isPlaying_; }

    float time = 0;
    float speed = 1;  // Negative runs backwards, from the end.
    int layer = 0;    // Clips of different layers play together, and the higher one has the last word.
    WrapMode wrapMode;

private:
    friend class ClipPlayer;

    struct Binding {
        ClipChannel channel;
        const Curve* curve;
    };

    void Start(const SceneItem& root, float fadeSeconds);
    void Stop();
    // Adds the events that were passed, in the order of passing.
    void Advance(float seconds, std::vector<ClipEvent>& passed);
    void CollectEvents(float from, float to, std::vector<ClipEvent>& passed) const;
    float Period() const;
    bool HasEnded() const;
    float Weight() const;

    std::shared_ptr<const AnimationClip> clip_;
    float length_;
    std::vector<Binding> bindings_;
    bool isPlaying_ = false;
    bool isFresh_ = false;    // Started, and not advanced yet.
    bool isLeaving_ = false;  // Another clip fades in over it.
    float fadeSeconds_ = 0;
    float age_ = 0;
};

}  // namespace engine
