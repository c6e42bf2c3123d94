/*
 * Plays music and ambience as two endless tracks, and other sounds from a pool of sources that are
 * lent out and taken back. A track's loudness is its volume times a fade factor that a routine
 * moves frame by frame. PageSwitched steers the fades and the page's own loop. OnCreate has to
 * fill the pool before a sound is asked for.
 */
#include "app/sound/AudioManager.h"

#include "app/root/GameSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(AudioManager, Component) {
    FIELDS(playMusic, musicList, playAmbient, ambientList, SFXVolumeRatio, musicVolumeRatio, ambientVolumeRatio);
    OPERATIONS(PageSwitched, StopAllSounds, SetSFXVolume, SetMusicVolume, SetAmbientVolume);
}

void AudioManager::OnCreate() {
    if (playMusic) StartTrack(music_, "MusicSource", musicList);
    if (playAmbient) StartTrack(ambient_, "ambientSource", ambientList);
    for (AudioObject& object : pool_) object.source = AddSource("AudioSource");
}

void AudioManager::OnStart() {
    Fade("Music", true, 1);
    Fade("Ambient", false, 0.2f);
}

Ref<AudioSource> AudioManager::AddSource(std::string name) {
    return SceneItem::Create(std::move(name), sceneItem())->AddComponent<AudioSource>();
}

void AudioManager::StartTrack(Track& track, std::string name, const Clips& clips) {
    if (clips.empty()) return;
    track.source = AddSource(std::move(name));
    // The listener volume carries the SFX setting, which would otherwise turn this track down too.
    track.source->ignoreListenerVolume = true;
    track.SetVolume(0);
    StartRoutine(PlayInTurn(track.source, clips));
}

// The clips are taken by value, for the routine outlives the call that starts it. The list must
// not be empty, which StartTrack sees to; a single clip repeats, as (0 + 1) % 1 is 0.
Routine AudioManager::PlayInTurn(Ref<AudioSource> source, Clips clips) {
    for (std::size_t next = 0;; next = (next + 1) % clips.size()) {
        source->clip = clips[next];
        source->Play();
        co_await UnscaledSeconds(source->clip->length);
    }
}

void AudioManager::Track::SetVolume(float volume) const {
    // The cap comes before the fade: a volume of 1.2 at a factor of 0.5 gives 0.5, not 0.6. A
    // track without clips has no source and is passed over.
    if (source) source->volume = std::min(volume, 1.0f) * fadeFactor;
}

void AudioManager::SetSFXVolume(float volume) const {
    Audio::SetListenerVolume(std::min(SFXVolumeRatio * volume, 1.0f));
}

void AudioManager::ApplyStoredVolumes() const {
    const GameSettings settings;
    SetMusicVolume(settings.MusicVolume());
    SetAmbientVolume(settings.AmbientSoundVolume());
}

// A new fade takes over from one that is under way, or the two would pull against each other for ever.
void AudioManager::Fade(std::string_view source, bool fadeIn, float time, float delay) {
    if (source != "Music" && source != "Ambient") return;
    Track& track = source == "Music" ? music_ : ambient_;
    track.fade.Stop();
    track.fade = StartRoutine(FadeTrack(&track, fadeIn ? 1 : 0, time, delay));
}

Routine AudioManager::FadeTrack(Track* track, float target, float time, float delay) {
    if (delay > 0) co_await Seconds(delay);
    do {
        co_await NextFrame();
        // The step is a share of the whole way from 0 to 1: with a time of 2 s, a frame of 0.02 s
        // moves the factor by 0.01. A time of 0 arrives in one step.
        track->fadeFactor = MoveTowards(track->fadeFactor, target, time > 0 ? Time::Delta() / time : 1);
        ApplyStoredVolumes();
    } while (track->fadeFactor != target);
}

Ref<AudioSource> AudioManager::PlaySound(std::string_view audioName, float delay, float volume) {
    return Play(audioName, delay, volume, false);
}

Ref<AudioSource> AudioManager::PlaySoundLoop(std::string_view audioName, float delay, float volume) {
    return Play(audioName, delay, volume, true);
}

Ref<AudioSource> AudioManager::Play(std::string_view audioName, float delay, float volume, bool loop) {
    const auto clip = Assets::Load<AudioClip>(audioName);
    if (!clip) return nullptr;
    AudioObject& object = FreeObject();
    // When the pool is used up, FreeObject gives out a busy entry, whose old timer or fade would
    // cut the new sound short.
    object.release.Stop();
    object.inUse = true;
    object.source->clip = clip;
    object.source->volume = volume;
    object.source->loop = loop;
    object.source->Play(delay);
    // A 2 s clip with a delay of 3 s holds its entry for 5 s; a loop holds it until StopAudio.
    if (!loop) object.release = StartRoutine(ReleaseAfter(&object, clip->length + delay));
    return object.source;
}

AudioManager::AudioObject& AudioManager::FreeObject() {
    const auto free = std::ranges::find(pool_, false, &AudioObject::inUse);
    if (free != pool_.end()) return *free;
    support::Log::Error("Unused audio Item not found!");
    return pool_.front();
}

void AudioManager::StopAudio(Ref<AudioSource> source, float fadeDuration) {
    const auto object = std::ranges::find(pool_, source, &AudioObject::source);
    if (object == pool_.end()) return;
    object->release.Stop();
    object->release = StartRoutine(FadeAndRelease(&*object, fadeDuration));
}

Routine AudioManager::ReleaseAfter(AudioObject* object, float seconds) {
    co_await UnscaledSeconds(seconds);
    Release(*object);
}

Routine AudioManager::FadeAndRelease(AudioObject* object, float fadeDuration) {
    constexpr float step = 0.1f;
    while (fadeDuration > 0 && object->source->volume > 0) {
        // With a duration of 1.5 s each step takes off about 0.067, so volume 1 fades in about 15
        // steps and a lower one sooner.
        object->source->volume = MoveTowards(object->source->volume, 0, step / fadeDuration);
        co_await Seconds(step);
    }
    Release(*object);
}

void AudioManager::Release(AudioObject& object) {
    object.source->Stop();
    object.inUse = false;
}

void AudioManager::StopAllSounds() {
    for (const auto source : Scene::FindAll<AudioSource>()) {
        if (source == music_.source || source == ambient_.source) continue;
        source->Stop();
        // Gives a pool entry back; for a source outside the pool it does nothing, and the Stop
        // above is what silences it.
        StopAudio(source);
    }
}

void AudioManager::PageSwitched(std::string newPage) {
    // Going from SelectTarget to InGame leaves lastPage_ and the fades as they are.
    if (newPage == lastPage_ || (lastPage_ == "SelectTarget" && newPage == "InGame")) return;
    lastPage_ = newPage;
    // With no loop playing this passes null, which matches no pool entry.
    StopAudio(std::exchange(pageLoop_, nullptr), 1.5f);

    constexpr float fadeTime = 1;
    if (newPage == "FindOpponent") {
        Fade("Music", false, fadeTime);
        pageLoop_ = PlaySoundLoop("Sounds/FindingOpp", 1);
    } else if (newPage == "Versus") {
        Fade("Music", false, fadeTime);
        PlaySound("Sounds/OppFound", 2);
        PlaySound("Sounds/Versus", 3);
    } else if (newPage == "FirstArrangement") {
        pageLoop_ = PlaySoundLoop("Sounds/FirstFire");
    } else if (newPage == "InGame") {
        Fade("Ambient", true, fadeTime);
        Fade("Music", false, fadeTime);
    } else if (newPage == "MainMenu") {
        StopAllSounds();
        Fade("Ambient", false, fadeTime);
        Fade("Music", true, fadeTime);
    } else if (newPage == "WinLoss") {
        Fade("Ambient", false, fadeTime);
    }
}

}  // namespace Lumo::Tarvelund
