/*
 * Checks that log listeners may log from inside their callback, and may be added and removed while
 * another thread is logging.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "support/Log.h"

namespace {

using namespace support;

TEST(Log, AListenerMayLogWithoutHearingItself) {
    std::vector<std::string> heard;
    const Log::Listener recorder([&](const Log::Entry& entry) { heard.push_back(entry.message); });
    // This listener must not be handed its own message, or it would forward without end.
    const Log::Listener forwarder([](const Log::Entry& entry) { Log::Info("forwarded " + entry.message); });
    Log::Warning("first");
    EXPECT_THAT(heard, testing::ElementsAre("first", "forwarded first"));
}

TEST(Log, ListenersComeAndGoWhileOtherThreadsLog) {
    constexpr int lines = 300;
    std::atomic<int> heard = 0;
    const Log::Listener counter([&](const Log::Entry&) { ++heard; });
    const auto work = [] {
        for (int i = 0; i < lines; ++i) {
            // Declared before the listener and so destroyed after it: once the listener's
            // destructor returns, no callback may still touch the counter.
            const auto calls = std::make_unique<std::atomic<int>>();
            const Log::Listener passing([&](const Log::Entry&) { ++*calls; });
            Log::Info("line");
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(heard, 2 * lines);
}

}  // namespace
