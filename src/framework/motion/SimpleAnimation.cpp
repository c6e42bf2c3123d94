// The older widgets: two that drive a clip player, and two that spin.

#include "framework/motion/SimpleAnimation.h"

#include "engine/templates/DescribeComponent.h"
#include "framework/motion/Widget.h"
#include "framework/utility/CompoEx.h"

namespace Quorix {

using namespace engine;

// Plays its clips one after another for ever, beginning with the second: the player may be showing the first.
class SequentialAnimation : public Component {
public:
    Ref<Animation> target;
    std::vector<std::string> animations;

    SimpleAnimation::State Play(const std::string& name) {
        target->CrossFade(name, 0.1f, ClipPlayer::Stopping::All);
        return target->State(name);
    }

private:
    void OnFrame() override {
        // Waits until the player is idle. An empty list must be turned away here, since the next
        // line would divide by zero; with three clips the index runs 1, 2, 0, 1.
        if (!target || target->IsPlaying() || animations.empty()) return;
        currIndex = (currIndex + 1) % animations.size();
        Play(animations[currIndex]);
    }

    size_t currIndex = 0;
};

DESCRIBE_COMPONENT(Quorix::SequentialAnimation, Component) {
    FIELDS(target, animations);
}

DESCRIBE_COMPONENT(Quorix::SimpleAnimation, Component) {
    FIELDS(target, animations);
    OPERATIONS(Stop);
}

// A clip that the player refuses gives null and leaves the number, state and countdown of the
// former one as they were.
SimpleAnimation::State SimpleAnimation::Play(const AnimationData& anim) {
    target->Stop(anim.name);
    if (!target->Play(anim.name)) return nullptr;
    currentId_ = anim.id;
    currentState_ = target->State(anim.name);
    animLength = currentState_->Length();
    return currentState_;
}

SimpleAnimation::State SimpleAnimation::PlayById(int id, bool justOnce) {
    // The number stays current after a clip has run out, so `justOnce` holds back a finished clip
    // too.
    if (justOnce && id == currentId_) return currentState_;
    const auto found = std::ranges::find(animations, id, &AnimationData::id);
    if (found == animations.end()) return nullptr;
    // Forgets the group, so that the next PlayRandom with DiscardNext does not take this clip for
    // a pick of its own.
    lastGroup = -1;
    return Play(*found);
}

SimpleAnimation::State SimpleAnimation::PlayRandom(int group, Mode mode) {
    if (std::exchange(lastGroup, group) == group && mode == Mode::DiscardNext && animLength > 0) return currentState_;
    std::vector<const AnimationData*> pool;
    for (const AnimationData& anim : animations) {
        // Each clip goes in as often as its weight: chances of 3 and 1 make a pool of four, three
        // of them the first clip. A negative chance counts as 0, for as an insert count it would
        // become a huge unsigned number.
        if (anim.group == group) pool.insert(pool.end(), std::max(anim.chance, 0), &anim);
    }
    const AnimationData* picked = CompoEx::RandomOne(pool);
    // An entry numbered -1 would match the number for none, so the state is tested too before the
    // line below reads through it.
    if (picked && (picked->id != currentId_ || !currentState_)) return Play(*picked);
    if (picked) animLength = currentState_->Length();
    return currentState_;
}

void SimpleAnimation::Stop() {
    if (!target->IsPlaying()) return;
    target->Stop();
    currentId_ = -1;
}

void SimpleAnimation::OnFrame() {
    animLength -= Time::Delta();
}

}  // namespace Quorix

namespace Vrel::Compo {

// Spins its own item at a steady pace.
class OldAutoRotate : public engine::Component {
public:
    engine::Vec3 rotation;  // Degrees per second.
    Quorix::Space space = Quorix::Space::Self;

protected:
    void Step() { Quorix::RotateIn(space, transform(), rotation * engine::Time::Delta()); }
};

class OldAutoRotateAlways : public OldAutoRotate {
    void OnFrame() override { Step(); }
};

// An item that no camera draws stands still, and turns on from there when it is seen again.
class OldAutoRotateOnView : public OldAutoRotate {
    void OnStart() override {
        Quorix::StepOnView(*this, [this] { Step(); });
    }
};

DESCRIBE_COMPONENT(Vrel::Compo::OldAutoRotate, engine::Component) {
    FIELDS(rotation, space);
}

DESCRIBE_COMPONENT(Vrel::Compo::OldAutoRotateAlways, OldAutoRotate) {}
DESCRIBE_COMPONENT(Vrel::Compo::OldAutoRotateOnView, OldAutoRotate) {}

}  // namespace Vrel::Compo
