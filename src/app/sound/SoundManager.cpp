/*
 * Plays each requested sound on a scene item of its own and sets its loudness from one of four
 * channels. A request goes through Play or FadeIn to CreateAudioPlayer, and the new SoundPlayer
 * enters itself in allPlayers, where the mixer finds it again. On every frame the mixer steps the
 * channels and hands their values to the listed players, which multiply them by their own fade and
 * requested volume. The channels are static, so they belong to no single SoundManager.
 */
#include "app/sound/SoundManager.h"

#include <array>

#include "app/helpers/Factory.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

// Plays the source that its template names once, at the volume of sound effects.
class AudioPlayer : public Component {
public:
    Ref<AudioSource> audioSource;
    float delay = 0;

private:
    void OnStart() override {
        if (!audioSource) return;
        // Read once, at the start: later changes of the setting do not reach this source, nor does
        // ducking, for it is not in allPlayers.
        audioSource->volume = SoundManager::SoundVolume();
        audioSource->Play(delay);
    }
};

DESCRIBE_COMPONENT(AudioPlayer, Component) {
    FIELDS(audioSource, delay);
}

DESCRIBE_COMPONENT(SoundManager, Component) {
    FIELDS(storyMusicVolumeFactor, musicList, ambientList);
}

void SoundPlayer::OnCreate() {
    audioSource = GetComponent<AudioSource>();
    // Holds the requested volume only until ApplyVolume first overwrites it, so it is kept here.
    audioVolume = audioSource->volume;
    allPlayers.emplace_back(this);
}

void SoundPlayer::OnDestroy() {
    std::erase(allPlayers, Ref(this));
}

void SoundPlayer::OnFrame() {
    currentFactor = MoveTowards(currentFactor, targetFactor, Time::Delta());
    ApplyVolume();
}

void SoundPlayer::ApplyVolume() {
    audioSource->volume = currentFactor * volume * audioVolume;
}

void SoundPlayer::Play(float delay, bool fadein) {
    if (audioSource->IsPlaying()) return;
    if (fadein) currentFactor = 0;
    // Must come before the start, or a fade-in would be heard at the source's old volume until the
    // next frame.
    ApplyVolume();
    audioSource->Play(delay);
}

void SoundPlayer::Stop(float delay) {
    targetFactor = 0;
    Destroy(sceneItem(), delay);
}

Ref<SoundManager> SoundManager::Instance() {
    return Scene::Single<SoundManager>();
}

SoundManager::Volume& SoundManager::Channel(AudioType type) {
    static std::array<Volume, 4> channels;
    return channels.at(static_cast<size_t>(type));
}

const FrameService SoundManager::resetChannelsAtStop(Phase::Stop, [] {
    for (const auto type : {AudioType::Sound, AudioType::Dialog, AudioType::Music, AudioType::Ambient}) {
        Channel(type) = {};
    }
});

void SoundManager::Volume::Step(float step) {
    currValue = MoveTowards(currValue, targValue, step);
    currFactor = MoveTowards(currFactor, targFactor, step);
    // The duck moves twice as fast as the rest: from 1 to 0.2 takes music 0.4 seconds, and sounds,
    // whose step is doubled already, 0.2.
    currFactorD = MoveTowards(currFactorD, targFactorD, 2 * step);
}

void SoundManager::OnFrame() {
    Channel(AudioType::Sound).Step(2 * Time::Delta());
    Channel(AudioType::Dialog).Step(2 * Time::Delta());
    Channel(AudioType::Music).Step(Time::Delta());
    Channel(AudioType::Ambient).Step(Time::Delta());
    UpdateAudioPlayers();
}

void SoundManager::UpdateAudioPlayers() {
    bool isSpeaking = false;
    for (const auto player : SoundPlayer::allPlayers) {
        player->volume = Channel(player->type).Value();
        // A voice counts from its creation to its removal, so the others are ducked during its
        // delay too.
        isSpeaking |= player->type == AudioType::Dialog;
    }
    for (const auto type : {AudioType::Sound, AudioType::Music, AudioType::Ambient}) {
        Channel(type).targFactorD = isSpeaking ? 0.2f : 1;
    }
}

// One that is fading out for good does not count: the menu would stay silent after a very short battle.
Ref<SoundPlayer> SoundManager::FindPlayer(AudioType type) {
    for (const auto player : SoundPlayer::allPlayers) {
        // StopPlayers keeps a player listed for 5 seconds with a target of 0; music asked for
        // meanwhile gets a new player.
        if (player->type == type && player->targetFactor > 0) return player;
    }
    return nullptr;
}

Ref<SoundPlayer> SoundManager::CreateAudioPlayer(AudioType type, std::shared_ptr<AudioClip> clip, float volume,
                                                 bool loop) {
    const auto item = SceneItem::Create("SoundPlayer", Instance()->sceneItem());
    const auto source = item->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->volume = volume;
    source->loop = loop;
    // Added after the source is set up, because SoundPlayer::OnCreate looks the source up and
    // reads its volume.
    const auto player = item->AddComponent<SoundPlayer>();
    player->type = type;
    player->volume = Channel(type).Value();
    return player;
}

Ref<SoundPlayer> SoundManager::Play(AudioType type, std::shared_ptr<AudioClip> clip, float delay, float volume,
                                    bool loop) {
    if (!clip || !Instance()) return nullptr;
    const auto player = CreateAudioPlayer(type, clip, volume, loop);
    player->Play(delay, false);
    // A clip of 3 seconds with a delay of 0.5 goes after 3.5; a looping one stays until it is
    // stopped.
    if (!loop) Destroy(player->sceneItem(), clip->length + delay);
    return player;
}

Ref<SoundPlayer> SoundManager::FadeIn(AudioType type, std::shared_ptr<AudioClip> clip) {
    if (const auto playing = FindPlayer(type)) return playing;
    Channel(type).targFactor = 1;
    // The channel's fade and the player's own both climb from 0 over a second, so halfway the
    // music is at about 0.5 * 0.5 = 0.25.
    Channel(type).currFactor = 0;
    const auto player = CreateAudioPlayer(type, std::move(clip), 1, true);
    player->Play(0, true);
    return player;
}

Ref<SoundPlayer> SoundManager::PlaySound(std::shared_ptr<AudioClip> clip, float delay, float volume, bool loop) {
    return Play(AudioType::Sound, std::move(clip), delay, volume, loop);
}

Ref<SoundPlayer> SoundManager::PlaySound(std::string_view audioName, float delay, float volume, bool loop) {
    return PlaySound(Assets::Load<AudioClip>(audioName), delay, volume, loop);
}

Ref<SoundPlayer> SoundManager::PlayDialog(std::string_view audioName, float delay) {
    return Play(AudioType::Dialog, Factory::Audio::GetDialog(audioName), delay, 1, false);
}

Ref<SoundPlayer> SoundManager::PlayMusic(int index) {
    // Needs a manager in the scene; an index outside the list throws.
    return FadeIn(AudioType::Music, Instance()->musicList.at(index));
}

Ref<SoundPlayer> SoundManager::PlayAmbient(int index) {
    return FadeIn(AudioType::Ambient, Instance()->ambientList.at(index));
}

void SoundManager::DestroyAudioPlayers(AudioType type, float delay) {
    for (const auto player : SoundPlayer::allPlayers) {
        if (player->type == type) player->Stop(delay);
    }
}

Ref<SoundPlayer> SoundManager::StopPlayer(Ref<SoundPlayer> player, float delay) {
    if (player) player->Stop(delay);
    return nullptr;
}

}  // namespace Lumo::Tarvelund
