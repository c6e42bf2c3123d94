/*
 * Plays clips through SDL_mixer, on up to 32 channels at once. The first Start opens the device;
 * each Start then takes a free channel, loads the clip through a cache keyed by path, and notes in
 * channels_ which voice the channel carries. Calls for a single voice look it up there, and do
 * nothing when it has no channel. The cache and the channels share ownership of the samples, which
 * tells when one is out of use.
 */
#include "engine/platform/SoundDevice.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "support/Log.h"

namespace engine {
namespace {

constexpr int ChannelCount = 32;
constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
// Samples above this size (music, voices) are dropped once no channel holds them.
constexpr Uint32 LargestKeptBytes = 1 << 20;

class SoundDevice : public AudioOutput {
public:
    // Chunks are freed after the channels are halted and while the mixer is still open. Without an
    // open device there are none, as Start gives up before Load.
    ~SoundDevice() override {
        if (!open_.value_or(false)) return;
        Mix_HaltChannel(-1);
        channels_ = {};
        samples_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(Voice voice, const AudioClip& clip, float volume, bool loop) override {
        if (!Open()) return;
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return;
        const Samples samples = Load(clip.file);
        if (!samples) return;
        // Comes before SetVolume, which finds the channel by its voice. It also lets go of the
        // chunk that the channel held before.
        channels_[static_cast<std::size_t>(channel)] = {voice, samples};
        SetVolume(voice, volume);
        Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
        // Comes after playing has begun; until then the new channel counts as idle and would be
        // cleared.
        DropLargeUnused();
    }

    void SetVolume(Voice voice, float volume) override {
        if (const auto channel = ChannelOf(voice))
            Mix_Volume(*channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    void Stop(Voice voice) override {
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

    void SetPaused(bool paused) override {
        if (!open_.value_or(false)) return;
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }

private:
    using Samples = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        std::optional<Voice> voice;
        Samples samples;
    };

    bool Open() {
        // A failure is remembered too, so the device is tried just once.
        if (open_) return *open_;
        // Sounds are mixed in the format of their files, whatever the hardware's. Else each would be converted as it
        // is loaded, which for a tune takes five times its size, and leaves it twice as large.
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0;
        if (*open_) {
            Mix_AllocateChannels(ChannelCount);
        } else {
            support::Log::Info(std::string("No sound device, playing on in silence: ") + SDL_GetError());
        }
        return *open_;
    }

    Samples Load(const std::filesystem::path& file) {
        const auto [entry, isNew] = samples_.try_emplace(file);
        // A file that failed to load stays in the map as null, and is neither tried nor logged
        // again.
        if (!isNew) return entry->second;
        if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
            entry->second = Samples(chunk, Mix_FreeChunk);
        } else {
            support::Log::Warning("Can't play " + file.string() + ": " + SDL_GetError());
        }
        return entry->second;
    }

    // Clears the idle channels first, so that a count of 1 means that the cache alone holds the
    // chunk. At 88,200 bytes a second, the limit is about 12 seconds of sound.
    void DropLargeUnused() {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            if (!Mix_Playing(channel)) channels_[static_cast<std::size_t>(channel)] = {};
        }
        std::erase_if(samples_, [](const auto& entry) {
            // A failed file's null entry has a count of 0, so its alen is not looked at.
            return entry.second.use_count() == 1 && entry.second->alen > LargestKeptBytes;
        });
    }

    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(channels_, std::optional(voice), &Channel::voice);
        if (found == channels_.end()) return std::nullopt;
        return static_cast<int>(found - channels_.begin());
    }

    std::optional<bool> open_;  // Absent until it was tried.
    std::array<Channel, ChannelCount> channels_;
    std::map<std::filesystem::path, Samples> samples_;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSoundDevice() {
    return std::make_unique<SoundDevice>();
}

}  // namespace engine
