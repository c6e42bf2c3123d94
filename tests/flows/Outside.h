#pragma once

#include <atomic>
#include <chrono>
#include <functional>

namespace tests {

// Keeps the client's frames in step with the world outside, which runs on threads of its own. Frames go by far
// faster than real time, so without this a reply would take seconds of game time, and more on a busy machine.
class Outside {
public:
    // Moves the server's clock, lets it handle what it was sent, and gives the number of frames it has written so far.
    using Server = std::function<int(std::chrono::milliseconds elapsed)>;

    explicit Outside(Server server) : server_(std::move(server)) {}
    ~Outside();

    // Moves the server's clock on with the frames, settling before and after.
    void CatchUp();
    // Returns once everything that was asked for has arrived, or is evidently not coming.
    void Settle();

private:
    bool IsQuiet();

    Server server_;
    int subscription_ = 0;
    int frames_ = 0;
    std::atomic<int> received_ = 0;
    int sent_ = 0;
    int lost_ = 0;
    bool isStuck_ = false;
};

}  // namespace tests
