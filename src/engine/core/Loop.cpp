/*
 * Drives the application as a fixed sequence. Services and start-up hooks enter themselves in
 * ordered tables, and Start, Step, SetPaused and Stop run those tables between calls into the
 * scene, lifecycle and scheduler code. Step's order is the contract that services rely on. Posted
 * tasks come in through a queue behind a mutex, while the rest of the state is plain.
 */
#include "engine/core/Loop.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Contain.h"
#include "engine/core/Time.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

using Hooks = std::multimap<int, void (*)()>;

template <class When>
Hooks& HooksAt(When when) {
    // Local statics, because hooks register from constructors at namespace scope in other files,
    // in no fixed order and before these tables would otherwise be sure to exist. Hooks of equal
    // order run as they were registered.
    static std::map<When, Hooks> hooks;
    return hooks[when];
}

template <class When>
void Run(When when) {
    for (const auto& [order, run] : HooksAt(when)) Contain("an engine service", [run] { run(); });
}

std::mutex postedMutex;
std::vector<std::function<void()>> posted;
bool isPaused = false;
bool quitRequested = false;
int targetFrameRate = 0;

void RunPosted() {
    std::unique_lock lock(postedMutex);
    // Taken out under the lock but run without it, so that a task may itself call Post; what it
    // posts waits for the next frame.
    const auto tasks = std::exchange(posted, {});
    lock.unlock();
    for (const auto& task : tasks) Contain("a posted task", task);
}

}  // namespace

FrameService::FrameService(Phase phase, void (*run)(), int order) {
    HooksAt(phase).emplace(order, run);
}

StartupHook::StartupHook(Startup when, void (*run)(), int order) {
    HooksAt(when).emplace(order, run);
}

void Loop::Start(std::string_view firstScene) {
    Deployment::Validate();
    quitRequested = false;
    Run(Startup::CodeLoaded);
    Run(Startup::BeforeFirstScene);
    if (!firstScene.empty()) Scene::Load(firstScene);
    Scene::LoadPending();
    Run(Startup::AfterFirstScene);
}

void Loop::Step(bool draw) {
    Time::BeginFrame();
    Run(Phase::Input);
    RunPosted();
    Scene::LoadPending();
    Lifecycle::RunStarts();
    Run(Phase::Events);
    Lifecycle::RunStarts();
    Lifecycle::RunFrameHooks();
    Scheduler::RunScheduledCalls();
    Scheduler::ResumeRoutines(Wait::Resume::InFrame);
    Lifecycle::RunStarts();
    Run(Phase::Animation);
    Lifecycle::RunLateHooks();
    Lifecycle::RunStarts();
    Lifecycle::RunDestructions();
    Run(Phase::Layout);
    if (draw) Run(Phase::Draw);
    Scheduler::ResumeRoutines(Wait::Resume::AtEndOfFrame);
    if (draw) Run(Phase::Present);
    Lifecycle::RunDestructions();
    Run(Phase::End);
    Lifecycle::FreeDestroyed();
}

void Loop::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    Lifecycle::RunPauseHooks(paused);
    // Settings are committed in this phase, so a change made by a pause hook does not wait for
    // another frame.
    Run(Phase::End);
}

bool Loop::IsPaused() {
    return isPaused;
}

void Loop::Stop() {
    Lifecycle::RunQuitHooks();
    Lifecycle::DestroyEverything();
    // Before Stop, so that what the quit hooks and destructions changed is committed before the
    // services reset.
    Run(Phase::End);
    Run(Phase::Stop);
    isPaused = false;
    targetFrameRate = 0;
    const std::lock_guard lock(postedMutex);
    posted.clear();
}

void Loop::RequestQuit() {
    quitRequested = true;
}

bool Loop::QuitRequested() {
    return quitRequested;
}

int Loop::TargetFrameRate() {
    return targetFrameRate;
}

void Loop::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(framesPerSecond, 0);
}

void Loop::Post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(task));
}

}  // namespace engine
