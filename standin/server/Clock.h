#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace standin {

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;

// A call that is waiting for its time. Destroying or replacing the timer cancels the call, also from inside it.
class Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    void Cancel() { call_.reset(); }
    bool Pending() const { return call_ && *call_; }
    // The time that the call was set for.
    Time Due() const { return due_; }

private:
    friend class Clock;

    std::shared_ptr<std::function<void()>> call_;
    Time due_;
};

// The server's time (UTC) and the calls that wait for it. It follows the system's clock, or stands still at a given
// time; either kind can be put forward.
class Clock {
public:
    explicit Clock(std::optional<Time> standingAt = std::nullopt);

    Time Now() const;
    // Seconds since 1970: the form in which accounts store a time.
    std::int64_t Seconds() const;

    [[nodiscard]] Timer After(Duration delay, std::function<void()> call);

    bool Standing() const { return standingAt_.has_value(); }
    std::optional<Time> NextDue();
    // Takes the earliest call that is due by `limit` and puts the clock forward to its time. Empty if there is none.
    std::function<void()> TakeDue(Time limit);
    void ForwardTo(Time time);

private:
    std::optional<Time> standingAt_;
    Duration ahead_{0};
    std::multimap<Time, std::weak_ptr<std::function<void()>>> waiting_;
};

// Whole seconds, rounded up: a client that waits this long is never early.
int WholeSeconds(Duration duration);

}  // namespace standin
