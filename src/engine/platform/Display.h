#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/Window.h"

namespace engine {

struct Gpu;

// Shows the loop's frames in a window for as long as it lives, and keeps Screen, Input and the pause state in step
// with that window.
class Display {
public:
    // Throws when there is no display or no GL.
    explicit Display(const WindowOptions& options);
    ~Display();

    // Takes in events and runs one frame. While the window is minimised, it only waits a little for events.
    void Frame();
    bool WasClosed() const;

private:
    std::shared_ptr<Gpu> gpu_;
};

// Runs the application in real time, from its first scene until it asks to quit or its window is closed. Gives the
// exit code for `main`; if there is no GL, the log says so and the code is a failure.
int RunWindowed(const WindowOptions& options, std::string_view firstScene);

}  // namespace engine
