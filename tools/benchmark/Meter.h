#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <sys/resource.h>

// How the reference and the scenarios measure, so that they do it alike. Times are in milliseconds.
namespace bench {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int SpriteCount = 300;
constexpr int SpriteSize = 128;
constexpr int MeasuredFrames = 120;

// The runner sets this to the wall time at which it starts a process, unless processor time is to be counted.
constexpr const char* StartVariable = "BENCH_STARTED";

inline double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Since this process was started.
inline double Now() {
    static const char* const started = std::getenv(StartVariable);
    return started ? Read(CLOCK_MONOTONIC) - std::atof(started) : Read(CLOCK_PROCESS_CPUTIME_ID);
}

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

inline double Percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * percent / 100));
}

// The median time of one call.
inline double TimeFrames(auto&& frame) {
    std::vector<double> times;
    for (int count = 0; count < MeasuredFrames; ++count) {
        const double start = Now();
        frame();
        times.push_back(Now() - start);
    }
    return Percentile(times, 50);
}

// Where the bottom left corner of a sprite is in a frame, in pixels.
inline float SpriteX(int sprite, int frame) {
    return static_cast<float>((sprite * 370 + frame * 13) % ((Width - SpriteSize) * 10)) / 10;
}
inline float SpriteY(int sprite, int frame) {
    return static_cast<float>((sprite * 530 + frame * 7) % ((Height - SpriteSize) * 10)) / 10;
}

}  // namespace bench
