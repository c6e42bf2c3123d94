/*
 * Keeps the current output and the listener's volume, tells the output when the loop pauses or
 * resumes, and drops it and resets the volume when the loop stops.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/core/Loop.h"
#include "engine/core/Math.h"

namespace engine::Audio {
namespace {

std::unique_ptr<AudioOutput> currentOutput;
float listenerVolume = 1;
bool isPaused = false;

const FrameService followPause(Phase::End, [] {
    // Storing the new state while comparing it with the old one means the output hears of changes
    // only.
    if (currentOutput && std::exchange(isPaused, Loop::IsPaused()) != Loop::IsPaused())
        currentOutput->SetPaused(isPaused);
});

const FrameService closeOutput(
    Phase::Stop,
    [] {
        currentOutput.reset();
        listenerVolume = 1;
    },
    -50);

}  // namespace

void SetOutput(std::unique_ptr<AudioOutput> output) {
    currentOutput = std::move(output);
    // A new output counts as running, so during a pause the next End phase tells it.
    isPaused = false;
}

AudioOutput* Output() {
    return currentOutput.get();
}

float ListenerVolume() {
    return listenerVolume;
}

void SetListenerVolume(float volume) {
    listenerVolume = Clamp01(volume);
}

}  // namespace engine::Audio
