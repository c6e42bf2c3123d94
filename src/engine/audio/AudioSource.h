#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time, the same from wherever its item is. It follows unscaled game time and not the device, so
// it behaves alike with speakers, without them and in a test. Disabling it stops it.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;  // This and `loop` count from the next Play on.
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool ignoreListenerVolume = false;

    // Starts over. Does nothing without a clip, or while disabled.
    void Play(float delay = 0);
    void Stop();
    // True from Play on, the delay included.
    bool IsPlaying() const { return playing_.has_value(); }

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

private:
    struct Playing {
        std::shared_ptr<AudioClip> clip;
        bool loop;
        float startTime;
        AudioOutput::Voice voice = 0;  // 0 during the delay.
        float volume = 0;
    };

    float HeardVolume() const;

    std::optional<Playing> playing_;
};

}  // namespace engine
