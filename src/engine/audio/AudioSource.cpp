#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/templates/DescribeComponent.h"

namespace engine {
namespace {

AudioOutput::Voice lastVoice = 0;

}  // namespace

DESCRIBE_COMPONENT(AudioSource, Component) {
    FIELDS(clip, volume, loop, playOnEnable, ignoreListenerVolume);
    type.Operation<+[](AudioSource& self) { self.Play(); }>("PlayAudio");
}

void AudioSource::Play(float delay) {
    Stop();
    if (clip && IsActiveAndEnabled()) playing_ = {clip, loop, Time::UnscaledNow() + std::max(delay, 0.f)};
}

void AudioSource::Stop() {
    if (playing_ && playing_->voice != 0 && Audio::Output()) Audio::Output()->Stop(playing_->voice);
    playing_.reset();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// The voice starts here and not in Play, so that a volume set later in the same frame holds from the first sample.
void AudioSource::OnLateFrame() {
    if (!playing_ || Time::UnscaledNow() < playing_->startTime) return;
    AudioOutput* output = Audio::Output();
    const float heard = HeardVolume();
    const bool volumeChanged = std::exchange(playing_->volume, heard) != heard;
    if (playing_->voice == 0) {
        playing_->voice = ++lastVoice;
        if (output) output->Start(playing_->voice, *playing_->clip, heard, playing_->loop);
    } else if (!playing_->loop && Time::UnscaledNow() >= playing_->startTime + playing_->clip->length) {
        playing_.reset();  // The device may be a little behind, and is left to finish.
    } else if (output && volumeChanged) {
        output->SetVolume(playing_->voice, heard);
    }
}

float AudioSource::HeardVolume() const {
    return Clamp01(volume) * (ignoreListenerVolume ? 1 : Audio::ListenerVolume());
}

}  // namespace engine
