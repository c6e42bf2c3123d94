/*
 * Keeps the position, fade and bindings of one clip in one player. Start binds the curves to the
 * player's items, and Advance then moves the time and reports the events passed on the way. The
 * time stays within one period for repeating clips and within the clip's length for others.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>

#include "engine/core/Contain.h"

namespace engine {

// Members are initialized in the order of declaration: wrapMode reads the clip before it is moved,
// and length_ reads it from clip_ afterwards.
AnimationState::AnimationState(std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode), clip_(std::move(clip)), length_(clip_->Length()) {}

void AnimationState::Start(const SceneItem& root, float fadeSeconds) {
    if (!isPlaying_) isFresh_ = true;
    isPlaying_ = true;
    isLeaving_ = false;
    fadeSeconds_ = fadeSeconds;
    age_ = 0;
    bindings_.clear();
    for (const ClipCurve& bound : clip_->curves) {
        // Contained curve by curve, so one that does not fit leaves the others bound.
        Contain(Name(), [&] {
            for (const ClipChannel& channel : bound.Resolve(root)) bindings_.push_back({channel, &bound.curve});
        });
    }
}

void AnimationState::Stop() {
    isPlaying_ = false;
    time = 0;
}

void AnimationState::Advance(float seconds, std::vector<ClipEvent>& passed) {
    // The first step also takes events lying exactly at the start, which CollectEvents leaves out.
    // A backward clip at 0 is first moved to its end.
    if (std::exchange(isFresh_, false)) {
        if (speed < 0 && time == 0) time = length_;
        std::ranges::copy_if(clip_->events, std::back_inserter(passed),
                             [&](const ClipEvent& event) { return event.time == time; });
    }
    age_ += seconds;
    const float reached = time + seconds * speed;
    CollectEvents(time, reached, passed);
    time = Period() > 0 ? Repeat(reached, Period()) : std::clamp(reached, 0.f, length_);
}

// `from` itself was passed by the step before.
void AnimationState::CollectEvents(float from, float to, std::vector<ClipEvent>& passed) const {
    const float period = Period();
    const auto cycleOf = [period](float moment) {
        return period > 0 ? static_cast<int>(std::floor(moment / period)) : 0;
    };
    // One cycle earlier is included for events at the very end of a period. With a loop of 2
    // running back from 0.1 to 0, an event at 2 is met at 0, in cycle -1.
    const int firstCycle = cycleOf(std::min(from, to) - period);
    const int lastCycle = cycleOf(std::max(from, to));

    std::vector<std::pair<float, const ClipEvent*>> ahead;
    const auto addPassings = [&](float inCycle, const ClipEvent& event) {
        for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
            const float at = inCycle + static_cast<float>(cycle) * period;
            if ((from < at && at <= to) || (to <= at && at < from)) ahead.emplace_back(std::abs(at - from), &event);
        }
    };
    for (const ClipEvent& event : clip_->events) {
        addPassings(event.time, event);
        // The way back meets it again: with length 2, an event at 0.5 returns at 3.5. The two
        // turning points are met once per period and get no second entry.
        if (wrapMode == WrapMode::PingPong && event.time > 0 && event.time < length_)
            addPassings(period - event.time, event);
    }
    std::ranges::stable_sort(ahead, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [distance, event] : ahead) passed.push_back(*event);
}

// 0 for a clip that does not repeat.
float AnimationState::Period() const {
    return wrapMode == WrapMode::Loop ? length_ : wrapMode == WrapMode::PingPong ? 2 * length_ : 0;
}

bool AnimationState::HasEnded() const {
    return wrapMode == WrapMode::Once && (speed < 0 ? time <= 0 : time >= length_);
}

float AnimationState::Weight() const {
    // Without a fade, 0 >= 0 gives 1 and the division by zero is not reached.
    return age_ >= fadeSeconds_ ? 1 : age_ / fadeSeconds_;
}

}  // namespace engine
