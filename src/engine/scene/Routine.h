#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

// What a routine can co_await. It resumes in a later frame (or at the end of this one) once `isOver` holds.
struct Wait {
    enum class Resume { InFrame, AtEndOfFrame };

    std::function<bool()> isOver;  // Empty: at the first chance.
    Resume resume = Resume::InFrame;
    bool mayBeSkipped = false;  // Do not pause at all if `isOver` holds already.
};

Wait NextFrame();
Wait EndOfFrame();
// These pause until the next frame even for no time at all.
Wait Seconds(float gameSeconds);
Wait UnscaledSeconds(float seconds);
Wait RealSeconds(float seconds);
// Goes straight on if the condition holds already.
Wait Until(std::function<bool()> condition);

// Names a started routine, so that it can be stopped or awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    // A routine that stops itself goes on up to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};

// The result of a coroutine that pauses over frames. Nothing runs until it is handed to Component::StartRoutine
// or awaited by another routine. Take arguments by value, and never make a routine of a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    struct WaitAwaiter {
        Wait wait;

        bool await_ready() const { return wait.mayBeSkipped && wait.isOver(); }
        void await_suspend(Handle waiter);
        void await_resume() const {}
    };

    // Runs a routine inside its caller. What it throws arrives in the caller.
    struct CallAwaiter {
        Handle callee;

        bool await_ready() const { return false; }
        bool await_suspend(Handle caller) const;
        void await_resume() const;
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }
        WaitAwaiter await_transform(const RoutineHandle& other);
        CallAwaiter await_transform(Routine&& callee) { return {callee.handle_}; }
    };

private:
    friend struct RunningRoutine;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
