/*
 * Runs coroutines in slices, from one wait to the next. Starting one wraps it in a shared record,
 * puts that in the `routines` list and runs it at once up to its first wait. Awaiting inside a
 * coroutine either stores a Wait in the record or pushes another coroutine onto its call chain.
 * ResumeRoutines then polls the waits on each pass and drops the records that have stopped.
 */
#include "engine/scene/Routine.h"

#include <vector>

#include "engine/core/Contain.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// A started routine with the chain of routines that it is awaiting.
struct RunningRoutine {
    RunningRoutine(Component& component, Routine routine)
        : owner(component.Id()), ownerType(component.TypeName()), outermost(std::move(routine)) {
        Push(outermost->handle_);
    }

    // The promise gets a link back to this record, through which the awaiters find where to put
    // their wait or callee.
    void Push(Routine::Handle callee) {
        callee.promise().running = this;
        calls.push_back(callee);
    }

    // Runs up to the next wait, entering the routines that are called and leaving those that end.
    void Advance() {
        isExecuting = true;
        wait.reset();
        // resume() comes back for one of three reasons: a wait was set, a callee was pushed, or
        // the innermost routine ended. After a pop the next turn resumes the caller, whose
        // await_resume rethrows what the callee threw.
        while (!wait && !calls.empty()) {
            const Routine::Handle innermost = calls.back();
            innermost.resume();
            if (innermost.done()) calls.pop_back();
        }
        isExecuting = false;
        // The outermost routine has no caller to receive its exception, so it is rethrown here,
        // inside Contain.
        if (calls.empty()) Contain(ownerType, [&] { Routine::CallAwaiter{outermost->handle_}.await_resume(); });
        if (calls.empty() || isStopped) Stop();
    }

    void ResumeIfDue(Wait::Resume when) {
        // `wait` is set whenever a routine is neither stopped nor executing, because Advance
        // leaves its loop only with a wait or an empty chain.
        if (isStopped || isExecuting || wait->resume != when) return;
        // A wait begun in frame 10 is first checked in frame 11, however often this is called in
        // frame 10.
        if (when == Wait::Resume::InFrame && waitingSince == Time::FrameCount()) return;
        bool isOver = true;
        isExecuting = true;  // The condition may stop this very routine.
        if (wait->isOver && !Contain(ownerType, [&] { isOver = wait->isOver(); })) isStopped = true;
        isExecuting = false;
        if (isStopped) return Stop();
        if (isOver) Advance();
    }

    void Stop() {
        isStopped = true;
        // A coroutine frame must not be destroyed while it runs, so only the flag is set here, and
        // Advance or ResumeIfDue calls Stop again afterwards.
        if (isExecuting) return;
        wait.reset();
        calls.clear();
        // `outermost` is emptied before the frame dies at the end of this scope, so destructors in
        // the frame that call Stop again find nothing left to release.
        const auto released = std::exchange(outermost, std::nullopt);
    }

    ObjectId owner;
    std::string_view ownerType;
    std::optional<Routine> outermost;
    std::vector<Routine::Handle> calls;
    std::optional<Wait> wait;
    std::int64_t waitingSince = 0;
    bool isExecuting = false;
    bool isStopped = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;

// Adds up the frames rather than comparing clock readings, whose precision drops as the day goes on.
Wait Countdown(float seconds, float (*frameTime)()) {
    // Each call takes off one frame, so it must be called once per frame. The tolerance absorbs
    // rounding: 0.1f less five frames of 0.02f leaves about 4e-9, which would otherwise cost a
    // sixth frame.
    return {[left = static_cast<double>(seconds), frameTime]() mutable { return (left -= frameTime()) <= 1e-5; }};
}

}  // namespace

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.resume = Wait::Resume::AtEndOfFrame};
}

Wait Seconds(float gameSeconds) {
    return Countdown(gameSeconds, Time::Delta);
}

Wait UnscaledSeconds(float seconds) {
    return Countdown(seconds, Time::UnscaledDelta);
}

Wait RealSeconds(float seconds) {
    // The end is fixed when this is called, not when the result is awaited.
    return {[end = Time::Real() + seconds] { return Time::Real() >= end; }};
}

Wait Until(std::function<bool()> condition) {
    return {.isOver = std::move(condition), .mayBeSkipped = true};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->isStopped;
}

void RoutineHandle::Stop() const {
    if (const auto routine = routine_.lock()) routine->Stop();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame goes to `other` and is destroyed along with it.
    std::swap(handle_, other.handle_);
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::WaitAwaiter::await_suspend(Handle waiter) {
    waiter.promise().running->wait = std::move(wait);
    waiter.promise().running->waitingSince = Time::FrameCount();
}

bool Routine::CallAwaiter::await_suspend(Handle caller) const {
    caller.promise().running->Push(callee);
    // The caller stays suspended and Advance's loop resumes the callee, so long call chains do not
    // nest on the stack.
    return true;
}

void Routine::CallAwaiter::await_resume() const {
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    return {Until([other] { return !other.IsRunning(); })};
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    // Listed before it first runs, so that StopRoutines can already find it during that run.
    routines.push_back(running);
    running->Advance();
    return RoutineHandle(running);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (size_t i = 0; i < routines.size(); ++i) {
        // Stopped entries stay in the list until ResumeRoutines erases them, which keeps the
        // indices valid here.
        if (routines[i]->owner == owner.Id()) routines[i]->Stop();
    }
}

void Scheduler::ResumeRoutines(Wait::Resume when) {
    // By index, and only those that were there before: resuming one may start others.
    for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeIfDue(when);
    std::erase_if(routines, [](const auto& routine) { return routine->isStopped; });
}

}  // namespace engine
