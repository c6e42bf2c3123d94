// Widgets that templates drive through bound actions: they ease an item from pose to pose, or fire an event in time.

#include "engine/animation/Curve.h"
#include "engine/templates/DescribeComponent.h"
#include "framework/motion/Widget.h"

namespace Quorix {

using namespace engine;

namespace {

const Curve easeInOut{{0, 0}, {1, 1}};

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;  // Always the local one.

    static Pose Of(const Transform& transform, Space space) {
        return {PositionIn(space, transform), RotationIn(space, transform), transform.LocalScale()};
    }
};

}  // namespace

// Goes from wherever it is to a pose, in the time that a curve takes. The curve is the share of the way, and may
// overshoot.
class TransformerBase : public Component {
protected:
    void StartTransform(Space in, const Curve& easing, const Pose& to) {
        space = in;
        start_ = Pose::Of(transform(), space);
        target_ = to;
        easingCurve = easing;
        timer = easing.EndTime();
        SetEnabled(true);
    }

    void OnStart() override { SetEnabled(timer > 0); }

private:
    void OnFrame() override {
        if (timer <= 0) return;
        timer -= Time::Delta();
        if (timer <= 0) {
            SetTransform(target_);
            return SetEnabled(false);
        }
        const float share = easingCurve.Evaluate(easingCurve.EndTime() - timer);
        SetTransform({glm::mix(start_.position, target_.position, share),
                      glm::normalize(glm::slerp(start_.rotation, target_.rotation, share)),
                      glm::mix(start_.scale, target_.scale, share)});
    }

    void SetTransform(const Pose& pose) {
        SetPositionIn(space, transform(), pose.position);
        SetRotationIn(space, transform(), pose.rotation);
        transform().SetLocalScale(pose.scale);
    }

    Space space = Space::Self;
    Pose start_;
    Pose target_;
    Curve easingCurve;
    float timer = 0;
};

// To one given pose, and back to the one that it began with.
class SimpleTransformer : public TransformerBase {
public:
    Vec3 targetLocalPosition;
    Vec3 targetLocalRotation;
    Vec3 targetLocalScale{1};
    Curve playCurve = easeInOut;
    Curve returnCurve = easeInOut;

    void Play() {
        StartTransform(Space::Self, playCurve, {targetLocalPosition, FromEuler(targetLocalRotation), targetLocalScale});
    }
    void Return() { StartTransform(Space::Self, returnCurve, initial_); }

private:
    void OnStart() override {
        TransformerBase::OnStart();
        initial_ = Pose::Of(transform(), Space::Self);
    }

    Pose initial_;
};

// A marker whose item's name and pose make a state for agents to go to.
class TransformerState : public Component {
public:
    Space space = Space::World;
    Curve easingCurve = easeInOut;

    // The first that was enabled.
    static Ref<TransformerState> FindByName(std::string_view name) {
        const auto found =
            std::ranges::find(all, name, [](auto state) { return std::string_view(state->sceneItem().Name()); });
        return found == all.end() ? nullptr : *found;
    }

private:
    void OnEnable() override { all.emplace_back(this); }
    void OnDisable() override { std::erase(all, Ref(this)); }

    static inline std::vector<Ref<TransformerState>> all;
};

class TransformerAgent : public TransformerBase {
public:
    void Play(const std::string& targetState) {
        const auto state = TransformerState::FindByName(targetState);
        if (!state) return;
        Pose pose = Pose::Of(state->transform(), state->space);
        if (state->space == Space::World) pose.scale = state->transform().WorldScale();
        StartTransform(state->space, state->easingCurve, pose);
    }
};

// Fires after a delay, and then at an interval. It counts exactly while it is enabled.
class EventTimer : public Component {
public:
    bool autoStart = true;
    bool repeat = true;
    float startDelay = 1;
    float interval = 1;
    Event<> targetEvent;

    void StartTimer() { SetEnabled(true); }
    void StopTimer() { SetEnabled(false); }
    void Tick() const { targetEvent.Invoke(); }
    void ResetTimer() { timer = interval; }
    void DestroyObject() { Destroy(sceneItem()); }

private:
    void OnStart() override {
        timer = startDelay;
        SetEnabled(autoStart);
    }

    void OnFrame() override {
        timer -= Time::Delta();
        if (timer >= 0) return;
        Tick();
        ResetTimer();
        if (!repeat) StopTimer();
    }

    float timer = 0;
};

DESCRIBE_COMPONENT(Quorix::TransformerBase, Component) {}

DESCRIBE_COMPONENT(Quorix::SimpleTransformer, TransformerBase) {
    FIELDS(targetLocalPosition, targetLocalRotation, targetLocalScale, playCurve, returnCurve);
    OPERATIONS(Play, Return);
}

DESCRIBE_COMPONENT(Quorix::TransformerState, Component) {
    FIELDS(space, easingCurve);
}

DESCRIBE_COMPONENT(Quorix::TransformerAgent, TransformerBase) {
    OPERATIONS(Play);
}

DESCRIBE_COMPONENT(Quorix::EventTimer, Component) {
    FIELDS(targetEvent, autoStart, repeat, startDelay, interval);
    OPERATIONS(StartTimer, StopTimer, Tick, ResetTimer, DestroyObject);
}

}  // namespace Quorix
