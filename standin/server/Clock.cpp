/*
 * Tells the time and orders the waiting calls by when they are due. The map holds them weakly and
 * the Timer owns them, so dropping a Timer cancels its call; NextDue clears such dead entries once
 * they reach the front.
 */
#include "standin/server/Clock.h"

#include <utility>

namespace standin {

Clock::Clock(std::optional<Time> standingAt) : standingAt_(standingAt) {}

Time Clock::Now() const {
    return (standingAt_ ? *standingAt_ : std::chrono::floor<Duration>(std::chrono::system_clock::now())) + ahead_;
}

std::int64_t Clock::Seconds() const {
    return std::chrono::floor<std::chrono::seconds>(Now()).time_since_epoch().count();
}

Timer Clock::After(Duration delay, std::function<void()> call) {
    Timer timer;
    timer.call_ = std::make_shared<std::function<void()>>(std::move(call));
    timer.due_ = Now() + delay;
    waiting_.emplace(timer.due_, timer.call_);
    return timer;
}

std::optional<Time> Clock::NextDue() {
    while (!waiting_.empty() && waiting_.begin()->second.expired()) waiting_.erase(waiting_.begin());
    return waiting_.empty() ? std::nullopt : std::optional(waiting_.begin()->first);
}

std::function<void()> Clock::TakeDue(Time limit) {
    const std::optional<Time> due = NextDue();
    if (!due || *due > limit) return nullptr;
    ForwardTo(*due);
    // NextDue has just dropped expired entries, so the lock succeeds. Emptying the shared function
    // makes Pending() false, and the caller's own copy survives if the call destroys its timer.
    return std::exchange(*waiting_.extract(waiting_.begin()).mapped().lock(), nullptr);
}

void Clock::ForwardTo(Time time) {
    // A time already past adds zero, so this never turns the clock back.
    ahead_ += std::max(time - Now(), Duration::zero());
}

int WholeSeconds(Duration duration) {
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(duration).count());
}

}  // namespace standin
