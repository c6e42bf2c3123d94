/*
 * Records what the running test logs, and fails the test for errors it did not announce and for
 * announced ones that never came. A gtest listener subscribes to the log when a test starts and
 * judges the record when it ends; in between, the test adds announcements and queries the lines.
 * One mutex guards the shared record while lines arrive. It is not recursive, so the helpers that
 * judge and print leave locking to their callers.
 */
#include "tests/common/LogWatch.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>

#include <gtest/gtest.h>

namespace tests {
namespace {

using support::Log::Entry;
using support::Log::Kind;

// An expected fragment is held in both lists: `expected` demands a matching line, `accepted`
// excuses it.
struct Record {
    std::vector<Entry> lines;
    std::vector<std::string> expected;
    std::vector<std::string> accepted;
};

std::mutex mutex;
Record record;

bool Contains(const Entry& entry, std::string_view fragment) {
    return entry.message.find(fragment) != std::string::npos;
}

bool IsFailure(const Entry& entry) {
    return entry.kind != Kind::Log && entry.kind != Kind::Warning;
}

void Judge(const Record& test) {
    constexpr int mostReported = 10;
    int reported = 0;
    for (const Entry& line : test.lines) {
        const auto accepts = [&](const std::string& fragment) { return Contains(line, fragment); };
        if (!IsFailure(line) || std::ranges::any_of(test.accepted, accepts)) continue;
        // Counting goes on past the limit but reporting does not, so 500 unexpected errors give
        // ten failures.
        if (reported++ < mostReported)
            ADD_FAILURE() << "Unexpected error in the log: " << line.message << ' ' << line.trace;
    }
    for (const std::string& fragment : test.expected) {
        const auto matches = [&](const Entry& line) { return IsFailure(line) && Contains(line, fragment); };
        if (std::ranges::none_of(test.lines, matches)) ADD_FAILURE() << "No error was logged with: " << fragment;
    }
}

void PrintTail(const std::vector<Entry>& lines) {
    constexpr size_t tail = 30;
    constexpr size_t width = 300;
    std::cerr << "The end of the log (TESTS_ECHO=1 shows all of it):\n";
    // Starts at 70 for 100 lines and at 0 for 5. Taking the minimum first keeps the unsigned
    // subtraction from wrapping.
    for (size_t i = lines.size() - std::min(lines.size(), tail); i < lines.size(); ++i) {
        std::cerr << "  " << lines[i].message.substr(0, width) << '\n';
    }
}

class LogWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        listener_.emplace([](const Entry& entry) {
            const std::lock_guard lock(mutex);
            record.lines.push_back(entry);
        });
    }

    // gtest destroys the fixture before this event, so errors logged by its destructor count too.
    // Swapping in an empty record keeps lines and announcements from reaching the next test.
    void OnTestEnd(const testing::TestInfo& info) override {
        listener_.reset();
        const Record test = std::exchange(record, {});
        Judge(test);
        if (info.result()->Failed() && !test.lines.empty()) PrintTail(test.lines);
    }

    std::optional<support::Log::Listener> listener_;
};

}  // namespace

void ExpectError(std::string fragment) {
    const std::lock_guard lock(mutex);
    record.expected.push_back(fragment);
    record.accepted.push_back(std::move(fragment));
}

void AllowError(std::string fragment) {
    const std::lock_guard lock(mutex);
    record.accepted.push_back(std::move(fragment));
}

std::vector<Entry> LoggedLines() {
    const std::lock_guard lock(mutex);
    return record.lines;
}

bool WasLogged(std::string_view fragment) {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(record.lines, [&](const Entry& line) { return Contains(line, fragment); });
}

void JudgeLog() {
    const std::lock_guard lock(mutex);
    // `expected` is left out, since an announced error may still be to come.
    Judge({.lines = record.lines, .accepted = record.accepted});
    if (testing::Test::HasFailure()) PrintTail(record.lines);
}

void InstallLogWatch() {
    support::Log::SetEcho(std::getenv("TESTS_ECHO") != nullptr);
    // gtest sends end events to listeners in reverse order, so an appended one adds its failures
    // before the default printer reports the test. The list owns the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new LogWatch);
}

}  // namespace tests
