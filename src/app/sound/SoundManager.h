#pragma once

#include <memory>

#include "app/Tarvelund.h"
#include "engine/core/Loop.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace Lumo::Tarvelund {

// One sound that is playing, on an item of its own below the mixer.
class SoundPlayer : public Component {
public:
    enum class AudioType { Sound, Dialog, Music, Ambient };

    AudioType type = AudioType::Sound;
    float volume = 1;  // Its channel's.
    Ref<AudioSource> audioSource;

    void Play(float delay, bool fadein);
    // Fades out over a second, and is gone after `delay`.
    void Stop(float delay);

private:
    friend class SoundManager;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void ApplyVolume();

    static inline std::vector<Ref<SoundPlayer>> allPlayers;
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] { allPlayers.clear(); });

    float targetFactor = 1;
    float currentFactor = 1;
    float audioVolume = 1;  // What was asked for.
};

// The mixer: four channels whose volumes move smoothly, the other three ducking while a voice speaks.
class SoundManager : public Component {
public:
    using AudioType = SoundPlayer::AudioType;

    float storyMusicVolumeFactor = 0.5f;
    std::vector<std::shared_ptr<AudioClip>> musicList;
    std::vector<std::shared_ptr<AudioClip>> ambientList;

    static Ref<SoundManager> Instance();

    // What a channel is moving towards.
    static float SoundVolume() { return Channel(AudioType::Sound).targValue; }
    static float DialogVolume() { return Channel(AudioType::Dialog).targValue; }
    static float MusicVolume() { return Channel(AudioType::Music).targValue; }
    static float AmbientVolume() { return Channel(AudioType::Ambient).targValue; }
    static void SetSoundVolume(float volume) { Channel(AudioType::Sound).targValue = volume; }
    static void SetDialogVolume(float volume) { Channel(AudioType::Dialog).targValue = volume; }
    static void SetMusicVolume(float volume) { Channel(AudioType::Music).targValue = volume; }
    static void SetAmbientVolume(float volume) { Channel(AudioType::Ambient).targValue = volume; }

    // A missing clip plays nothing and gives none.
    static Ref<SoundPlayer> PlaySound(std::shared_ptr<AudioClip> clip, float delay = 0, float volume = 1,
                                      bool loop = false);
    static Ref<SoundPlayer> PlaySound(std::string_view audioName, float delay = 0, float volume = 1, bool loop = false);
    static Ref<SoundPlayer> PlayDialog(std::string_view audioName, float delay = 0);
    // These fade in, unless the channel is playing already.
    static Ref<SoundPlayer> PlayMusic(int index);
    static Ref<SoundPlayer> PlayAmbient(int index);

    static void StopPlayers(AudioType type) { DestroyAudioPlayers(type, 5); }
    // Gives none, so that the caller can clear its handle in the same statement.
    static Ref<SoundPlayer> StopPlayer(Ref<SoundPlayer> player, float delay = 0);

private:
    struct Volume {
        float targValue = 1;
        float currValue = 1;
        float targFactor = 1;  // The fade.
        float currFactor = 1;
        float targFactorD = 1;  // The duck.
        float currFactorD = 1;

        float Value() const { return currValue * currFactor * currFactorD; }
        void Step(float step);
    };

    // The player's volumes are read from the settings again by the next run.
    static const FrameService resetChannelsAtStop;

    void OnFrame() override;
    static Volume& Channel(AudioType type);
    static Ref<SoundPlayer> FindPlayer(AudioType type);
    static Ref<SoundPlayer> CreateAudioPlayer(AudioType type, std::shared_ptr<AudioClip> clip, float volume, bool loop);
    static Ref<SoundPlayer> Play(AudioType type, std::shared_ptr<AudioClip> clip, float delay, float volume, bool loop);
    static Ref<SoundPlayer> FadeIn(AudioType type, std::shared_ptr<AudioClip> clip);
    static void DestroyAudioPlayers(AudioType type, float delay);
    static void UpdateAudioPlayers();
};

}  // namespace Lumo::Tarvelund
