#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The log. Lines go to standard error and to every listener. All of it may be used from any thread.
namespace support::Log {

enum class Kind { Log, Warning, Error, Assert, Exception };

struct Entry {
    Kind kind;
    std::string message;
    std::string trace;  // Where an exception was caught; empty for the other kinds.
};

void Write(const Entry& entry);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Assert(bool condition, std::string_view message);
void Exception(const std::exception& exception, std::string_view where = {});

// Whether lines are also written to standard error. On by default.
void SetEcho(bool echo);

// Hears every line for as long as it lives, on the thread that logs. The callback may log again, but is not told
// about its own lines. Destruction waits for calls that are under way on other threads.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace support::Log
