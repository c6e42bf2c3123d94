/*
 * Notes the sounds the engine asks for instead of playing them: SoundWatch hands the engine an
 * output that shares its notes, so these last as long as either of the two.
 */
#include "tests/harness/SoundWatch.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace tests {

class SoundWatch::Output : public engine::AudioOutput {
public:
    explicit Output(std::shared_ptr<Notes> notes) : notes_(std::move(notes)) {}

    void Start(Voice voice, const engine::AudioClip& clip, float volume, bool loop) override {
        indices_[voice] = notes_->sounds.size();
        notes_->sounds.push_back({clip.name, volume, loop});
    }
    void SetVolume(Voice voice, float volume) override {
        // The check keeps operator[] from adding an unknown voice with index 0, which would change
        // the first sound's volume.
        if (indices_.contains(voice)) notes_->sounds[indices_[voice]].volume = volume;
    }
    void Stop(Voice voice) override {
        if (indices_.contains(voice)) notes_->sounds[indices_[voice]].stopped = true;
    }
    void SetPaused(bool paused) override { notes_->isPaused = paused; }

private:
    std::shared_ptr<Notes> notes_;
    std::map<Voice, std::size_t> indices_;
};

SoundWatch::SoundWatch() {
    engine::Audio::SetOutput(std::make_unique<Output>(notes_));
}

}  // namespace tests
