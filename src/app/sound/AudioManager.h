#pragma once

#include <array>
#include <memory>

#include "app/Tarvelund.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace Lumo::Tarvelund {

// A self-contained player of music, ambience and a pool of sounds, which follows the pages by name. The game itself
// plays through SoundManager; this one is for a scene that brings its own sound.
class AudioManager : public Component {
public:
    using Clips = std::vector<std::shared_ptr<AudioClip>>;

    bool playMusic = true;
    Clips musicList;
    bool playAmbient = true;
    Clips ambientList;
    float SFXVolumeRatio = 1;
    float musicVolumeRatio = 1;
    float ambientVolumeRatio = 1;

    // A missing clip plays nothing and gives none.
    Ref<AudioSource> PlaySound(std::string_view audioName, float delay = 0, float volume = 1);
    Ref<AudioSource> PlaySoundLoop(std::string_view audioName, float delay = 0, float volume = 1);
    void StopAudio(Ref<AudioSource> source, float fadeDuration = 0);
    // Everything in the scene but its own music and ambience.
    void StopAllSounds();

    void SetSFXVolume(float volume) const;
    void SetMusicVolume(float volume) const { music_.SetVolume(musicVolumeRatio * volume); }
    void SetAmbientVolume(float volume) const { ambient_.SetVolume(ambientVolumeRatio * volume); }
    // `source` is "Music" or "Ambient".
    void Fade(std::string_view source, bool fadeIn, float time, float delay = 0);

    void PageSwitched(std::string newPage);

private:
    struct AudioObject {
        Ref<AudioSource> source;
        bool inUse = false;
        RoutineHandle release;
    };
    struct Track {
        Ref<AudioSource> source;
        float fadeFactor = 0;
        RoutineHandle fade;

        void SetVolume(float volume) const;
    };

    void OnCreate() override;
    void OnStart() override;
    Ref<AudioSource> AddSource(std::string name);
    void StartTrack(Track& track, std::string name, const Clips& clips);
    static Routine PlayInTurn(Ref<AudioSource> source, Clips clips);
    Routine FadeTrack(Track* track, float target, float time, float delay);
    void ApplyStoredVolumes() const;
    Ref<AudioSource> Play(std::string_view audioName, float delay, float volume, bool loop);
    AudioObject& FreeObject();
    static Routine ReleaseAfter(AudioObject* object, float seconds);
    static Routine FadeAndRelease(AudioObject* object, float fadeDuration);
    static void Release(AudioObject& object);

    std::array<AudioObject, 20> pool_;
    Track music_;
    Track ambient_;
    std::string lastPage_;
    Ref<AudioSource> pageLoop_;
};

}  // namespace Lumo::Tarvelund
