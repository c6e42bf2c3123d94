#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "support/DateTime.h"

namespace Quorix {

// Countdowns that go on while the application is closed: each is a start and a length, read against the local clock.
// The one instance only loads them at start-up, and saves them on a pause and on quitting.
class Timer : public engine::Component {
public:
    // Starts or restarts a timer, and saves. `startTime` counts like CurrentSeconds; 0 is now.
    static void Set(int timerId, float duration, std::int64_t startTime = 0);
    // Negative once the timer has run out. A timer that does not exist is first set to `duration`.
    static int GetRemainSeconds(int timerId, float duration = 0);
    static bool Exist(int timerId);
    // Reaches the disk with the next save.
    static void Remove(int timerId);

    static support::DateTime CurrentTime();
    // Since the start of year 1.
    static std::int64_t CurrentSeconds();
    // Lets the timers' clock follow a trusted one for the rest of the run.
    static void SyncTimer(std::int64_t unixTime);
    // The present time for a value beyond the calendar.
    static support::DateTime UnixTimeToLocalTime(std::int64_t unixTime);

    static void InitializeTimer();

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace Quorix
