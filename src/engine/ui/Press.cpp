#include "engine/ui/Press.h"

#include <map>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// What is known of the presses of one control.
struct Taken {
    std::weak_ptr<PressHold::Press> press;  // The one under way, while something holds it.
    float freeAt = 0;                       // After the last hold went.
};

// Kept for the whole process: a hold may be let go as late as the destruction of what captured it.
std::map<ObjectId, Taken>& TakenControls() {
    static auto* const controls = new std::map<ObjectId, Taken>;
    return *controls;
}

std::shared_ptr<PressHold::Press> current;

const FrameService forgetAtStop(Phase::Stop, [] {
    TakenControls().clear();
    current.reset();
});

bool IsTaken(const Taken& control) {
    return !control.press.expired() || Time::UnscaledNow() < control.freeAt;
}

// Makes a press the current one for as long as it lives, and then the one before again.
class Carrying {
public:
    explicit Carrying(std::shared_ptr<PressHold::Press> press) : outer_(std::exchange(current, std::move(press))) {}
    Carrying(const Carrying&) = delete;
    Carrying& operator=(const Carrying&) = delete;
    ~Carrying() { current = std::move(outer_); }

private:
    std::shared_ptr<PressHold::Press> outer_;
};

void ForgetFreeControls() {
    std::erase_if(TakenControls(), [](const auto& entry) { return !IsTaken(entry.second); });
}

}  // namespace

// One press, from its action to the last answer that it waits for.
struct PressHold::Press {
    ObjectId control = 0;
    bool isHeld = false;  // Whether anything took a hold on it, and so whether it keeps the control taken.

    explicit Press(ObjectId pressed) : control(pressed) {}
    Press(const Press&) = delete;
    Press& operator=(const Press&) = delete;
    ~Press() {
        if (isHeld) TakenControls()[control].freeAt = Time::UnscaledNow() + DoubleTapSeconds;
    }
};

bool Presses::Handle(ObjectId control, FunctionRef<void()> action) {
    ForgetFreeControls();
    if (const auto found = TakenControls().find(control); found != TakenControls().end()) {
        // A tap of a burst keeps the burst going, as a double tap does.
        found->second.freeAt = std::max(found->second.freeAt, Time::UnscaledNow() + DoubleTapSeconds);
        return false;
    }
    const Carrying press(std::make_shared<PressHold::Press>(control));
    action();
    return true;
}

bool Presses::IsFree(ObjectId control) {
    const auto found = TakenControls().find(control);
    return found == TakenControls().end() || !IsTaken(found->second);
}

PressHold Presses::Hold() {
    if (!current) return {};
    current->isHeld = true;
    TakenControls()[current->control].press = current;
    return PressHold(current);
}

void Presses::Resume(const PressHold& hold, FunctionRef<void()> action) {
    const Carrying press(hold.press());
    action();
}

void Presses::Apart(FunctionRef<void()> action) {
    const Carrying none(nullptr);
    action();
}

}  // namespace engine
