/*
 * Sends log entries to standard error and to the listeners in one process-wide registry. Write
 * copies the listener list under the registry's mutex and calls the listeners after releasing it,
 * so a callback may itself log or create and destroy listeners. The copy shares ownership of each
 * listener's state, which can therefore outlive the Listener.
 */
#include "support/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include <fmt/format.h>

namespace support::Log {

struct Listener::State {
    std::function<void(const Entry&)> callback;
    std::shared_mutex calls;
    std::atomic<bool> open = true;
};

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<Listener::State>> listeners;
    std::atomic<bool> echo = true;
};

// Never destroyed, so that threads and static objects may log while the program ends.
Registry& TheRegistry() {
    static auto& registry = *new Registry;
    return registry;
}

// The listeners that this thread is inside of, innermost first.
struct Call {
    const Listener::State* listener;
    const Call* outer;
};
thread_local const Call* currentCall = nullptr;

bool IsInside(const Listener::State& listener) {
    for (const Call* call = currentCall; call; call = call->outer) {
        if (call->listener == &listener) return true;
    }
    return false;
}

void Echo(const Entry& entry) {
    // Indexed by Kind, so the order must follow the enum.
    static constexpr std::array prefixes{"", "warning: ", "error: ", "assert: ", "exception: "};
    const std::string where = entry.trace.empty() ? "" : fmt::format(" (in {})", entry.trace);
    const std::string line =
        fmt::format("{}{}{}\n", prefixes.at(static_cast<size_t>(entry.kind)), entry.message, where);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Notify(Listener::State& listener, const Entry& entry) {
    // Comes before the lock, because a thread that already holds `calls` must not lock it again.
    if (IsInside(listener)) return;
    const std::shared_lock lock(listener.calls);
    // A thread that copied the list before the listener was removed may get here after its
    // destruction.
    if (!listener.open) return;
    const Call call{&listener, currentCall};
    currentCall = &call;
    try {
        listener.callback(entry);
    } catch (const std::exception& failure) {
        // Goes straight to standard error, even with echo off, and Write then carries on with the
        // next listener.
        Echo({Kind::Exception, failure.what(), "a log listener"});
    }
    currentCall = call.outer;
}

}  // namespace

void Write(const Entry& entry) {
    Registry& registry = TheRegistry();
    if (registry.echo) Echo(entry);
    std::unique_lock lock(registry.mutex);
    const auto listeners = registry.listeners;
    lock.unlock();
    for (const auto& listener : listeners) Notify(*listener, entry);
}

void Info(std::string_view message) {
    Write({Kind::Log, std::string(message)});
}

void Warning(std::string_view message) {
    Write({Kind::Warning, std::string(message)});
}

void Error(std::string_view message) {
    Write({Kind::Error, std::string(message)});
}

void Assert(bool condition, std::string_view message) {
    if (!condition) Write({Kind::Assert, std::string(message)});
}

void Exception(const std::exception& exception, std::string_view where) {
    Write({Kind::Exception, exception.what(), std::string(where)});
}

void SetEcho(bool echo) {
    TheRegistry().echo = echo;
}

Listener::Listener(std::function<void(const Entry&)> callback) : state_(std::make_shared<State>()) {
    state_->callback = std::move(callback);
    const std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().listeners.push_back(state_);
}

Listener::~Listener() {
    {
        const std::lock_guard lock(TheRegistry().mutex);
        std::erase(TheRegistry().listeners, state_);
    }
    // Closed before the wait: calls under way finish first, and one that gets the lock later sees
    // the flag and leaves the callback alone.
    state_->open = false;
    // A callback may destroy its own listener. Waiting would then be a deadlock, and the list copy
    // in Write keeps the state alive until the callback returns.
    if (IsInside(*state_)) return;
    const std::unique_lock waitForCalls(state_->calls);
}

}  // namespace support::Log
