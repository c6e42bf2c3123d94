/*
 * Checks how audio clips are read from WAV files and how sources play them over simulated time.
 * The fixture writes a half-second Beep into the scratch folder and adds that folder as an asset
 * root, so MakeSource can name the clip in YAML. SoundWatch records what reaches the output, which
 * lets tests compare volumes and looping without a real device. The parameterised test uses an
 * actual sound device instead, under two SDL driver names.
 */
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Loop.h"
#include "engine/platform/SoundDevice.h"
#include "engine/templates/Assets.h"
#include "tests/common/LogWatch.h"
#include "tests/common/Scratch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/SoundWatch.h"

namespace engine {
namespace {

using namespace std::string_literals;
namespace Frames = tests::Frames;

class Sound : public tests::EngineTest {
protected:
    // Half a second at 8000 bytes a second, with a chunk of odd length before the samples.
    const std::string wav =
        "RIFF\xd0\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
        "note\3\0\0\0abc\0data\xa0\x0f\0\0"s +
        std::string(4000, '\x80');

    Sound() {
        Assets::AddRoot(tests::ScratchFolder());
        Write("Beep", wav);
    }

    static void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(tests::ScratchFolder() / (name + ".wav"), std::ios::binary) << bytes;
    }

    static Ref<AudioSource> MakeSource(const std::string& fields) {
        return Make("Speaker: {AudioSource: {clip: Beep, " + fields + "}}")->GetComponent<AudioSource>();
    }
};

TEST_F(Sound, AClipKnowsItsLengthAndABrokenOneReadsAsNone) {
    // Short loses 2000 of its 4000 sample bytes but keeps its header, so the length must come from
    // the bytes present: 2000 / 8000 = 0.25. Broken ends before any samples.
    Write("Short", wav.substr(0, wav.size() - 2000));
    Write("Broken", wav.substr(0, 30));
    EXPECT_EQ(Assets::Load<AudioClip>("Beep")->length, 0.5f);
    EXPECT_EQ(Assets::Load<AudioClip>("Short")->length, 0.25f);
    EXPECT_FALSE(Assets::Load<AudioClip>("Missing"));
    tests::ExpectError("Broken.wav is not a WAV file");
    EXPECT_FALSE(Assets::Load<AudioClip>("Broken"));
}

TEST_F(Sound, PlaysAfterItsDelayForItsLengthWhateverTheTimeScale) {
    const tests::SoundWatch watch;
    const auto source = MakeSource("volume: 1");
    // Sources run on unscaled time, so a scale of 0 does not hold back the delay or the sound.
    Time::SetScale(0);
    source->Play(1);
    // The volume is changed after Play but before the delay ends, and the sound starts with the
    // new value.
    source->volume = 0.4f;
    Frames::StepSeconds(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(watch.Sounds().empty());

    // The sound runs from 1 to 1.5 seconds: at 1.4 it still plays and at 1.6 it is over. The delay
    // counts as playing.
    Frames::StepSeconds(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    Frames::StepSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(watch.Sounds(), testing::ElementsAre(testing::FieldsAre("Beep", 0.4f, false, false)));
}

TEST_F(Sound, ALoopFollowsVolumesAndPausesAndEndsWithItsItem) {
    const tests::SoundWatch watch;
    const auto effect = MakeSource("loop: true, playOnEnable: true, volume: 0.5");
    MakeSource("loop: true, playOnEnable: true, ignoreListenerVolume: true");
    Frames::StepSeconds(2);
    Audio::SetListenerVolume(0.5f);
    Frames::Step();
    Loop::SetPaused(true);
    EXPECT_TRUE(watch.IsPaused());
    Loop::SetPaused(false);
    EXPECT_FALSE(watch.IsPaused());

    DestroyNow(effect->sceneItem());
    // The listener volume scales the first source to 0.5 * 0.5 = 0.25, while the second ignores it
    // and stays at 1. Only the sound whose item was destroyed has its last field set.
    EXPECT_THAT(watch.Sounds(), testing::ElementsAre(testing::FieldsAre("Beep", 0.25f, true, true),
                                                     testing::FieldsAre("Beep", 1.f, true, false)));
}

class SoundDriver : public Sound, public testing::WithParamInterface<const char*> {};

TEST_P(SoundDriver, TheGameRunsAlikeWithAndWithoutADevice) {
    // SDL reads this variable when it opens its audio, so it must be set before the device is
    // made. No driver is called absent, yet the source must end at the same time.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    Audio::SetOutput(MakeSoundDevice());
    const auto source = MakeSource("playOnEnable: true");
    MakeSource("playOnEnable: true, loop: true");
    Frames::StepSeconds(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    Frames::StepSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundDriver, testing::Values("dummy", "absent"));

}  // namespace
}  // namespace engine
