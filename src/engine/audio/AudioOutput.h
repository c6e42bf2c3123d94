#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct AudioClip;

// Where sound comes out: the sound device, or a test that takes notes. Sources never ask it anything, so the game
// runs the same with any output or none.
class AudioOutput {
public:
    // Names one playing of a clip, and is never used again. Calls for a voice that has ended are ignored.
    using Voice = std::uint64_t;

    virtual ~AudioOutput() = default;
    virtual void Start(Voice voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(bool paused) = 0;
};

namespace Audio {

// There is none at first.
void SetOutput(std::unique_ptr<AudioOutput> output);
AudioOutput* Output();

// Scales every source that does not ignore it. 1 at first.
float ListenerVolume();
void SetListenerVolume(float volume);

}  // namespace Audio
}  // namespace engine
