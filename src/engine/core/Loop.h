#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The places in a frame where the engine's own services run. Between them run, in this order:
//   Input, (a pending scene loads), Events, frame hooks, scheduled calls, routines, Animation, late hooks,
//   destruction, Layout, Draw, routines waiting for the end of the frame, Present, destruction, End.
// Started hooks run in between, as soon as the step that enabled their component is over.
enum class Phase {
    Input,      // Take in what came from outside: the pointer, HTTP replies, Android messages.
    Events,     // Deliver pointer events.
    Animation,  // Clips, particles, sound.
    Layout,
    Draw,     // Only in a frame that is drawn.
    Present,  // Only in a frame that is drawn.
    End,      // Clear one-frame pulses, commit settings.
    Stop,     // Once, when the application ends and every item is gone. What a run set up is reset here, so that a
              // process may start the application again, as a test program does.
};

// Define one at namespace scope to have `run` called in every frame. A lower order runs earlier in the phase.
struct FrameService {
    FrameService(Phase phase, void (*run)(), int order = 0);
};

enum class Startup { CodeLoaded, BeforeFirstScene, AfterFirstScene };

// Define one at namespace scope to have `run` called once while the application starts.
struct StartupHook {
    StartupHook(Startup when, void (*run)(), int order = 0);
};

// The life of the application. Whoever owns the window, or a test, drives it.
namespace Loop {

// Runs the start-up hooks around the loading of the first scene; with an empty name no scene is loaded.
// Throws Deployment::Error, before anything has run, when a deployment setting is bad.
void Start(std::string_view firstScene);
void Step(bool draw);
// Tells the components that the application went to the background or came back.
void SetPaused(bool paused);
bool IsPaused();
// Runs the quit hooks, destroys every item, and resets what the run left: it is not paused, and the stop services
// have run.
void Stop();

// Asks the driver to end the application after this frame.
void RequestQuit();
bool QuitRequested();

// What the driver aims for; 0 is as fast as the display goes.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// From any thread: runs `task` on the main thread at the start of the next frame.
void Post(std::function<void()> task);

}  // namespace Loop
}  // namespace engine
