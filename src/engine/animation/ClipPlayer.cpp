/*
 * Plays clips on layers and writes their blended values into components once per frame. Play,
 * CrossFade and PlayQueued move states into playing_ or queued_, and Enlist puts the player on a
 * shared list that StepAll walks in the animation phase. A step advances the states, computes the
 * pose, updates both lists, and then applies the pose and sends the events. Players with nothing
 * left to play drop off the list at the end of that walk.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Log.h"

namespace engine {
namespace {

// The players that have something to play; the others cost nothing.
std::vector<Ref<ClipPlayer>> busyPlayers;

const FrameService stepPlayers(Phase::Animation, ClipPlayer::StepAll);

}  // namespace

DESCRIBE_COMPONENT(ClipPlayer, Component) {
    type.Property<&ClipPlayer::Clips, &ClipPlayer::SetClips>("clips");
}

ClipSet ClipPlayer::Clips() const {
    ClipSet set;
    for (const auto& state : states_) set.clips.push_back(state->clip_);
    return set;
}

void ClipPlayer::SetClips(const ClipSet& set) {
    // Must come before the states are cleared, as playing_ and queued_ share them and would keep
    // them running.
    Stop();
    states_.clear();
    for (const auto& clip : set.clips) AddClip(clip);
}

std::shared_ptr<AnimationState> ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
    // Names stay unique this way: a new clip stops and replaces the one of the same name.
    RemoveClip(clip->name);
    return states_.emplace_back(std::make_shared<AnimationState>(std::move(clip)));
}

void ClipPlayer::RemoveClip(std::string_view name) {
    // Holding the state keeps it alive through both removals, even when `name` is a view into its
    // own clip.
    const auto state = State(name);
    Stop(name);
    std::erase(states_, state);
}

std::shared_ptr<AnimationState> ClipPlayer::State(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &AnimationState::Name);
    return found == states_.end() ? nullptr : *found;
}

std::string_view ClipPlayer::FirstClipName() const {
    return states_.empty() ? std::string_view() : states_.front()->Name();
}

std::shared_ptr<AnimationState> ClipPlayer::Require(std::string_view name) const {
    auto state = State(name);
    if (!state) support::Log::Error(fmt::format("{} has no clip '{}'", sceneItem().Path(), name));
    return state;
}

bool ClipPlayer::Play(std::string_view name, Stopping stopping) {
    return CrossFade(name, 0, stopping);
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds, Stopping stopping) {
    const auto state = Require(name);
    if (!state) return false;
    const auto givesWay = [&](const AnimationState& other) {
        return &other != state.get() && (stopping == Stopping::All || other.layer == state->layer);
    };
    std::erase_if(queued_, [&](const auto& other) { return givesWay(*other); });
    // Without a fade the others end at once. With one they are marked as leaving and play on
    // underneath until StopFinished ends them.
    if (seconds <= 0) StopWhere(givesWay);
    for (const auto& other : playing_) other->isLeaving_ |= givesWay(*other);

    // A clip that is already playing and not leaving runs on without a restart. A leaving one
    // starts its fade again and moves to the end, so that it lies on top of its layer.
    if (!state->isPlaying_ || state->isLeaving_) {
        state->Start(sceneItem(), seconds);
        std::erase(playing_, state);
        playing_.push_back(state);
    }
    Enlist();
    return true;
}

bool ClipPlayer::PlayQueued(std::string_view name) {
    const auto state = Require(name);
    if (!state) return false;
    // A clip waits in the queue at most once. If its layer is free, StartQueued starts it right
    // away.
    if (std::ranges::find(queued_, state) == queued_.end()) queued_.push_back(state);
    StartQueued();
    return true;
}

void ClipPlayer::Stop() {
    StopWhere([](const AnimationState&) { return true; });
    queued_.clear();
}

void ClipPlayer::Stop(std::string_view name) {
    StopWhere([name](const AnimationState& state) { return state.Name() == name; });
    std::erase(queued_, State(name));
}

void ClipPlayer::StopWhere(FunctionRef<bool(const AnimationState&)> matches) {
    for (const auto& state : playing_) {
        if (matches(*state)) state->Stop();
    }
    std::erase_if(playing_, [](const auto& state) { return !state->isPlaying_; });
}

void ClipPlayer::Rewind() {
    for (const auto& state : states_) {
        state->time = 0;
        // Marking it fresh makes the next step send the events at the starting time again.
        state->isFresh_ = true;
    }
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return std::ranges::find(playing_, name, &AnimationState::Name) != playing_.end();
}

void ClipPlayer::OnEnable() {
    Enlist();
}

void ClipPlayer::OnDisable() {
    Stop();
}

void ClipPlayer::Enlist() {
    // The exchange stands last, so the flag is set just when the player really joins the list, and
    // it joins once.
    if (IsPlaying() && IsActiveAndEnabled() && !std::exchange(isEnlisted_, true)) busyPlayers.emplace_back(this);
}

void ClipPlayer::StepAll() {
    // By index: a player that a clip switches on is posed in the same frame.
    for (std::size_t i = 0; i < busyPlayers.size(); ++i) {
        // Copied out of the list, since a step may enlist other players and make the vector move
        // its elements.
        const Ref<ClipPlayer> player = busyPlayers[i];
        if (player && player->IsActiveAndEnabled()) Contain("a clip", [&] { player->Step(Time::Delta()); });
    }
    std::erase_if(busyPlayers, [](Ref<ClipPlayer> player) {
        // Clearing the flag along with the entry lets a later Enlist add the player again.
        if (player) player->isEnlisted_ = player->IsPlaying() && player->IsActiveAndEnabled();
        return !player || !player->isEnlisted_;
    });
}

// The bookkeeping is done first, for both the pose and the events may call back into the player or destroy it.
void ClipPlayer::Step(float seconds) {
    std::vector<ClipEvent> events;
    for (const auto& state : playing_) state->Advance(seconds, events);
    // Taken before StopFinished, which resets the time of ended clips to 0; their last pose would
    // be lost.
    const Pose pose = BlendedPose();
    StopFinished();
    StartQueued();

    for (const auto& [channel, value] : pose) {
        // Setting one value may destroy the component of a later one, so it is tested again here.
        if (channel.component) channel.field->SetChannel(*channel.component, channel.index, value);
    }
    for (const ClipEvent& event : events) {
        // Tested before each event, as the one before may have destroyed the player or switched
        // its item off.
        if (IsAlive() && sceneItem().ActiveInHierarchy()) Send(event);
    }
}

// Each clip is laid over those below it, by its weight.
ClipPlayer::Pose ClipPlayer::BlendedPose() {
    const bool blends = playing_.size() > 1;
    if (blends) std::ranges::stable_sort(playing_, {}, &AnimationState::layer);
    Pose pose;
    for (const auto& state : playing_) {
        const float time = WrapTime(state->time, state->length_, state->wrapMode);
        const float weight = state->Weight();
        pose.reserve(state->bindings_.size());
        for (const auto& [channel, curve] : state->bindings_) {
            if (!channel.component) continue;
            // A lone clip skips the search and appends its channels. With several, a channel that
            // a lower clip has set is found and blended further.
            auto entry = blends ? std::ranges::find(pose, channel, &Pose::value_type::first) : pose.end();
            if (entry == pose.end()) {
                // A partly faded clip with nothing below starts from the component's present
                // value: from 10 towards 20 at weight 0.25 gives 12.5. At full weight the starting
                // value drops out, so 0 will do.
                entry = pose.emplace(entry, channel,
                                     weight < 1 ? channel.field->Channel(*channel.component, channel.index) : 0);
            }
            entry->second = std::lerp(entry->second, curve->Evaluate(time), weight);
        }
    }
    return pose;
}

void ClipPlayer::StopFinished() {
    const bool isFading =
        std::ranges::any_of(playing_, [](const auto& state) { return !state->isLeaving_ && state->Weight() < 1; });
    StopWhere([isFading](const AnimationState& state) {
        // Leaving clips stay while another fades in, as it is blended over them. A clip that ends
        // during its own fade is held until the fade is complete.
        return state.isLeaving_ ? !isFading : state.HasEnded() && state.Weight() == 1;
    });
}

void ClipPlayer::StartQueued() {
    std::erase_if(queued_, [this](const auto& state) {
        // A started clip enters playing_ at once, so the next one queued for the same layer finds
        // it occupied and waits.
        if (std::ranges::find(playing_, state->layer, &AnimationState::layer) != playing_.end()) return false;
        state->Start(sceneItem(), 0);
        playing_.push_back(state);
        return true;
    });
    Enlist();
}

void ClipPlayer::Send(const ClipEvent& event) const {
    // The message is sent in either case; requireReceiver decides just whether a missing receiver
    // is logged.
    if (sceneItem().SendMessage(event.function, event.argument) || !event.requireReceiver) return;
    support::Log::Error(fmt::format("Nothing on {} receives the clip event '{}'", sceneItem().Path(), event.function));
}

}  // namespace engine
