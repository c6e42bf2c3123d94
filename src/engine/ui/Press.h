#pragma once

#include <memory>

#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"

namespace engine {

// A phone's double-tap time: a second tap within it belongs to the first.
inline constexpr float DoubleTapSeconds = 0.3f;

// Keeps the press of a control taken while it lives. Copies share one hold; an empty one holds nothing.
class PressHold {
public:
    struct Press;

    PressHold() = default;
    explicit PressHold(std::shared_ptr<Press> press) : press_(std::move(press)) {}
    explicit operator bool() const { return press_ != nullptr; }
    const std::shared_ptr<Press>& press() const { return press_; }

private:
    std::shared_ptr<Press> press_;
};

// Where presses become actions. A press that asks the server for something is taken once: while a hold on it lives,
// and for a double tap's time after the last one has gone, a second press of the same control is the same press,
// and does nothing. A press that holds nothing leaves the control free at once. Time is unscaled game time.
namespace Presses {

// The back key is one control, whatever it goes back on: an identity that no object has.
inline constexpr ObjectId BackKey = ~ObjectId{0};

// Runs the control's action as its press, unless an earlier press of it is still taken. Gives whether it ran.
bool Handle(ObjectId control, FunctionRef<void()> action);

// Whether a press of the control would run its action now.
bool IsFree(ObjectId control);

// A hold on the press whose action is running, or on the one that `Resume` carries on; empty outside both.
PressHold Hold();

// Runs `action` as a part of the held press, so that what it holds holds that press too.
void Resume(const PressHold& hold, FunctionRef<void()> action);

// Runs `action` apart from any press, so that what it asks for holds none: for a press that may rightly come again at
// once with something new, as a chat's next line does.
void Apart(FunctionRef<void()> action);

}  // namespace Presses
}  // namespace engine
