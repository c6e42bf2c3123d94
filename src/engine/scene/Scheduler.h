#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Routine.h"

namespace engine {

class Component;

// Keeps the routines and scheduled calls of all components. Game code reaches it through Component.
namespace Scheduler {

RoutineHandle Start(Component& owner, Routine routine);
void StopRoutines(const Component& owner);
void ResumeRoutines(Wait::Resume when);

void Schedule(Component& owner, std::string_view name, float delay, std::optional<float> interval,
              std::function<void()> call);
void Cancel(const Component& owner, std::optional<std::string_view> name);
bool IsScheduled(const Component& owner, std::string_view name);
void RunScheduledCalls();

}  // namespace Scheduler
}  // namespace engine
