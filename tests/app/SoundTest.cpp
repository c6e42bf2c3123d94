/*
 * Steps the engine through fractions of seconds and listens to what the two sound players do:
 * SoundManager, built here from a short description, and AudioManager, loaded from its template. A
 * SoundWatch records the sounds as they are played, with clip, volume and whether they stopped.
 * Fades run on frame time, so each check holds only for the time stepped before it.
 */
#include "app/sound/AudioManager.h"
#include "app/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/templates/Assets.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/SoundWatch.h"

namespace Lumo::Tarvelund {
namespace {

namespace Frames = tests::Frames;

class MixerTest : public tests::EngineTest {
protected:
    MixerTest() { Make("Sound: {SoundManager: {musicList: [Music/Menu], ambientList: [Music/Ambient]}}"); }

    tests::SoundWatch speakers;
};

TEST_F(MixerTest, MusicFadesInFollowsItsVolumeAndDucksUnderAVoice) {
    const auto music = SoundManager::PlayMusic(0);
    // The music is the first sound that was started, so it stays at the front when the voice
    // joins.
    const auto heard = [&] { return speakers.Sounds().front().volume; };
    Frames::StepSeconds(0.5f);
    EXPECT_NEAR(heard(), 0.25f, 0.03f);
    Frames::StepSeconds(0.6f);
    // Asking for the music that is already playing gives back its player and does not start a
    // second one.
    EXPECT_EQ(SoundManager::PlayMusic(0), music);

    const auto voice = SoundManager::PlaySound("Sounds/LowHealth", 0, 1, true);
    // The type is what makes the music give way, and it is set after the start, so it has to be
    // noticed while the voice plays.
    voice->type = SoundPlayer::AudioType::Dialog;
    Frames::StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(heard(), 0.2f);
    SoundManager::StopPlayer(voice);
    SoundManager::SetMusicVolume(0.3f);
    Frames::StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(heard(), 0.3f);
}

TEST_F(MixerTest, MusicThatWasStoppedCanStartAgainAtOnce) {
    const auto first = SoundManager::PlayMusic(0);
    SoundManager::StopPlayers(SoundPlayer::AudioType::Music);
    const auto second = SoundManager::PlayMusic(0);
    Frames::StepSeconds(5.1f);
    // The stopped player is gone by now, and its end has not pulled down the volume of the one
    // that followed.
    EXPECT_FALSE(first);
    EXPECT_FLOAT_EQ(second->audioSource->volume, 1);
}

TEST_F(MixerTest, ASoundLeavesNothingBehind) {
    EXPECT_FALSE(SoundManager::PlaySound("Sounds/None"));
    const auto click = SoundManager::PlaySound("click/Click", 0.5f, 0.4f);
    // The sound waits half a second, so after 0.4 nothing has been heard yet.
    Frames::StepSeconds(0.4f);
    EXPECT_TRUE(speakers.Sounds().empty());
    ASSERT_TRUE(Frames::StepUntil([&] { return !click; }, 3));
    EXPECT_FLOAT_EQ(speakers.Sounds().at(0).volume, 0.4f);
}

class AudioManagerTest : public tests::EngineTest {
protected:
    Ref<AudioManager> manager =
        Instantiate(Assets::LoadTemplate("Protoforms/AudioManager"))->GetComponent<AudioManager>();

    float VolumeOf(std::string_view child) const {
        return manager->sceneItem().Find(child)->GetComponent<AudioSource>()->volume;
    }
};

TEST_F(AudioManagerTest, FollowsThePages) {
    const tests::SoundWatch speakers;
    Frames::StepSeconds(0.5f);
    manager->PageSwitched("FindOpponent");  // While the music is still rising.
    Frames::StepSeconds(1.2f);
    // The fade out has to win over the fade in that was still under way when the page changed.
    EXPECT_EQ(VolumeOf("MusicSource"), 0);
    EXPECT_EQ(speakers.Sounds().back().clip, "Sounds/FindingOpp");

    manager->PageSwitched("InGame");
    Frames::StepSeconds(2);
    EXPECT_TRUE(speakers.Sounds().back().stopped);
    EXPECT_EQ(VolumeOf("ambientSource"), 1);

    manager->PageSwitched("MainMenu");
    Frames::StepSeconds(1.2f);
    EXPECT_EQ(VolumeOf("ambientSource"), 0);
    EXPECT_FLOAT_EQ(VolumeOf("MusicSource"), 0.3f);
}

TEST_F(AudioManagerTest, AFullPoolGivesUpItsFirstSource) {
    const auto first = manager->PlaySound("click/Click");
    // With the first one these make 20 clicks, which fill the pool. The next sound finds no free
    // source and takes the first.
    for (int i = 1; i < 20; ++i) manager->PlaySound("click/Click");
    tests::ExpectError("Unused audio Item not found!");
    EXPECT_EQ(manager->PlaySoundLoop("Sounds/LowHealth"), first);
    Frames::StepSeconds(2);
    EXPECT_TRUE(first->IsPlaying()) << "The click that it replaced must not end it";
    // The clicks are over by now, so a free source is found and the loop keeps its own.
    EXPECT_NE(manager->PlaySound("click/Click"), first);
}

}  // namespace
}  // namespace Lumo::Tarvelund
