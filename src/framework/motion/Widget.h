#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneItem.h"
#include "support/Describe.h"

// What the widgets that move, turn and colour things have in common.
namespace Quorix {

enum class TimeScaleMode { ScaledTime, UnScaledTime };
DESCRIBE_ENUM(TimeScaleMode, ScaledTime, UnScaledTime);

enum class Space { World, Self };
DESCRIBE_ENUM(Space, World, Self);

engine::Vec3 PositionIn(Space space, const engine::Transform& transform);
engine::Quat RotationIn(Space space, const engine::Transform& transform);
void SetPositionIn(Space space, engine::Transform& transform, engine::Vec3 position);
void SetRotationIn(Space space, engine::Transform& transform, engine::Quat rotation);
// About its own axes, or the world's.
void RotateIn(Space space, engine::Transform& transform, engine::Vec3 degrees);

// From now on `step` runs once for each camera that is about to draw the component's item, while it is enabled.
void StepOnView(engine::Component& component, std::function<void()> step);

// The members of a family that broadcasts can reach, in the order in which they joined.
template <class Member>
class Registry {
public:
    static void Add(Member& member) {
        std::erase(all, nullptr);
        if (std::ranges::count(all, engine::Ref(member)) == 0) all.emplace_back(member);
    }

    // With an empty tag, every member.
    static void ForEach(std::string_view tag, engine::FunctionRef<void(Member&)> action) {
        for (const auto member : std::vector(all)) {
            if (member && (tag.empty() || member->sceneItem().Tag() == tag)) action(*member);
        }
    }

private:
    static inline std::vector<engine::Ref<Member>> all;
};

// A widget that plays exactly while it is enabled.
class Broadcastable : public engine::Component {
public:
    bool autoStart = true;
    TimeScaleMode timeMode = TimeScaleMode::ScaledTime;

    virtual void Play(bool reset) = 0;
    virtual void Stop() = 0;

protected:
    float deltaTime() const {
        return timeMode == TimeScaleMode::ScaledTime ? engine::Time::Delta() : engine::Time::UnscaledDelta();
    }
    void PlayOrWait() { autoStart ? Play(false) : SetEnabled(false); }
};

// Starts and stops a whole family, named by its base class; or only the members whose items carry a tag.
template <class Family>
struct BroadcastableBase {
    static void PlayAll(bool reset) { PlayAllByTag({}, reset); }
    static void StopAll() { StopAllByTag({}); }
    static void PlayAllByTag(std::string_view tag, bool reset) {
        Registry<Family>::ForEach(tag, [reset](Family& member) { member.Play(reset); });
    }
    static void StopAllByTag(std::string_view tag) {
        Registry<Family>::ForEach(tag, [](Family& member) { member.Stop(); });
    }
};

// Lets a template bind an event to that.
class Broadcaster : public engine::Component {
public:
    std::string targetTag;  // Empty for all.

    virtual void PlayAll(bool reset) = 0;
    virtual void StopAll() = 0;
};

template <class... Families>
class BroadcasterOf : public Broadcaster {
public:
    void PlayAll(bool reset) override { (BroadcastableBase<Families>::PlayAllByTag(targetTag, reset), ...); }
    void StopAll() override { (BroadcastableBase<Families>::StopAllByTag(targetTag), ...); }
};

}  // namespace Quorix
