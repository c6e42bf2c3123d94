/*
 * Counts down delayed and repeating calls of components in one list and runs those that are due.
 * Cancelling only empties an entry's owner; RunScheduledCalls erases such entries after its loop,
 * so a running call may schedule or cancel others.
 */
#include <algorithm>
#include <list>
#include <string>

#include "engine/core/Contain.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

namespace engine::Scheduler {
namespace {

struct Call {
    Ref<Component> owner;  // Emptied when the call is cancelled or over.
    std::string name;
    double secondsLeft;
    std::optional<float> interval;
    std::function<void()> run;
    std::int64_t scheduledIn;
};

std::list<Call> calls;

}  // namespace

void Schedule(Component& owner, std::string_view name, float delay, std::optional<float> interval,
              std::function<void()> call) {
    calls.push_back({owner, std::string(name), delay, interval, std::move(call), Time::FrameCount()});
}

void Cancel(const Component& owner, std::optional<std::string_view> name) {
    for (Call& call : calls) {
        if (call.owner.Id() == owner.Id() && (!name || call.name == *name)) call.owner = nullptr;
    }
}

bool IsScheduled(const Component& owner, std::string_view name) {
    return std::ranges::any_of(calls,
                               [&](const Call& call) { return call.owner.Id() == owner.Id() && call.name == name; });
}

void RunScheduledCalls() {
    for (Call& call : calls) {
        // The loop also reaches calls added while it runs; without the frame check, a zero-delay
        // call that schedules itself again would never let it end.
        if (!call.owner || call.scheduledIn == Time::FrameCount()) continue;
        call.secondsLeft -= Time::Delta();
        if (call.secondsLeft > 1e-5) continue;
        if (call.interval) {
            // Lateness carries over: 0.1 s late at interval 0.5 leaves 0.4. After a long frame it
            // stops at 0, so missed rounds are not made up.
            call.secondsLeft = std::max(call.secondsLeft + *call.interval, 0.0);
        } else {
            call.owner = nullptr;
        }
        Contain(call.name, call.run);
    }
    calls.remove_if([](const Call& call) { return !call.owner; });
}

}  // namespace engine::Scheduler
