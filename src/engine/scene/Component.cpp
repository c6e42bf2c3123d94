/*
 * Passes a component's calls on to its item, to Lifecycle for the hooks, and to Scheduler for
 * routines and timed calls. The state behind them is mostly flags, which Lifecycle reads and
 * changes too.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneItem.h"
#include "engine/scene/Scheduler.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Log.h"

namespace engine {

DESCRIBE_COMPONENT(Component, void) {
    type.Property<&Component::Enabled, &Component::SetEnabled>("enabled");
    OPERATIONS(SetEnabled);
}

Transform& Component::transform() const {
    return item_->transform();
}

Ref<RectTransform> Component::rectTransform() const {
    return item_->rectTransform();
}

std::string_view Component::TypeName() const {
    return type_->Name();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again runs no hook; without an item yet, the flag alone is kept.
    if (std::exchange(enabled_, enabled) != enabled && item_) Lifecycle::Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Lifecycle::Finish stops the routines before OnDestroy runs, so one started in that hook
    // would come too late to be stopped; hence the test for dying.
    if (isDying_ || !item_->ActiveInHierarchy()) {
        support::Log::Warning("No routine was started on the inactive item " + item_->Path());
        return {};
    }
    // Set first, as the routine's opening part runs inside Start and may itself call
    // StopAllRoutines.
    hasRoutines_ = true;
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) Scheduler::StopRoutines(*this);
}

void Component::Schedule(std::string_view name, float delay, std::function<void()> call) {
    Scheduler::Schedule(*this, name, delay, std::nullopt, std::move(call));
}

void Component::ScheduleRepeating(std::string_view name, float delay, float interval, std::function<void()> call) {
    Scheduler::Schedule(*this, name, delay, interval, std::move(call));
}

void Component::CancelScheduled(std::string_view name) {
    Scheduler::Cancel(*this, name);
}

void Component::CancelScheduled() {
    Scheduler::Cancel(*this, std::nullopt);
}

bool Component::IsScheduled(std::string_view name) const {
    return Scheduler::IsScheduled(*this, name);
}

}  // namespace engine
