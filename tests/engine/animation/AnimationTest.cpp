/*
 * Plays animation clips on small scene items and compares the animated values after a set stretch
 * of simulated time. MakePlayer builds a Card from YAML and keeps its Animation and ClipProbe; the
 * probe offers fields for curves to drive and operations for clip events to call. Most tests then
 * start a clip, step frames and read the probe or the transform. The last test drives the same
 * kind of probe through an Animator, whose parameters choose the clip.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/templates/DescribeComponent.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"

namespace engine {
namespace {

namespace Frames = tests::Frames;

struct ClipProbe : Component {
    Color color;
    float level = 0;
    std::string heard;

    void Note(const std::string& text) { heard += text; }
    void Add(float amount) { level += amount; }
    // Destroys the item at once, while the player on that same item is still sending events.
    void Vanish() { DestroyNow(sceneItem()); }
};

DESCRIBE_COMPONENT(ClipProbe, Component) {
    FIELDS(color, level);
    OPERATIONS(Note, Add, Vanish);
}

class Clips : public tests::EngineTest {
protected:
    // Each clip is a line of YAML.
    void MakePlayer(std::initializer_list<std::string_view> clips) {
        // Clips are indented by six spaces so that they nest under the clips key, which stands at
        // four. Glow has a probe of its own, as a target for tracks that name a child.
        std::string yaml = "Card:\n  ClipProbe: {}\n  children: {Glow: {ClipProbe: {}}}\n  Animation:\n    clips:\n";
        for (const std::string_view clip : clips) yaml.append("      ").append(clip).append("\n");
        const auto item = Make(yaml);
        player = item->GetComponent<Animation>();
        probe = item->GetComponent<ClipProbe>();
    }

    Ref<Animation> player;
    Ref<ClipProbe> probe;
};

TEST_F(Clips, DriveVectorsColoursAndFlagsAndEndOnTheirLastPose) {
    MakePlayer(
        {"Place: {ease: Linear, position: {0: [0, 0, -2], 1: [4, 2, 0]}, scale: {0: 1, 1: 3}, rotation: {0: 0, 1: 720},"
         " 'Glow:ClipProbe.color': {0: '#ff0000', 1: ['#0000ff', 0]}, 'Glow:active': {0: true, 0.8: false}, color.a: "
         "0.25}"});
    const Transform& transform = player->transform();
    const auto glow = player->sceneItem().Find("Glow");
    player->Play();
    // Halfway through linear tracks each value is the mean of its ends: z goes from -2 to 0 and
    // reads -1, and the turn about z reads 360 of 720 degrees. The color.a track sets alpha alone,
    // so the other channels keep their 1.
    Frames::StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(transform.LocalPosition(), Vec3(2, 1, -1)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(transform.LocalScale(), Vec3(2)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(transform.LocalEulerAngles(), Vec3(0, 0, 360)), 0, 0.1);
    EXPECT_NEAR(glow->GetComponent<ClipProbe>()->color.b, 0.5, 1e-3);
    EXPECT_EQ(probe->color, (Color{1, 1, 1, 0.25f}));
    EXPECT_TRUE(glow->ActiveSelf());

    player->Play();  // Goes on, and does not start over.
    // The total of 1.05 seconds passes the clip's end at 1. Had the second Play started over, the
    // clip would be at 0.55 and still playing.
    Frames::StepSeconds(0.55f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(transform.LocalPosition(), Vec3(4, 2, 0));
    EXPECT_FALSE(glow->ActiveSelf());
}

TEST_F(Clips, BuiltAtRunTimeReplaceTheirNamesakeAndCanRunBackwards) {
    MakePlayer({"Attack: {level: {0: 0, 9: 9}}"});
    player->Play();
    const AnimationClip clip{
        .name = "Attack",
        .curves = {{"", TypeInfo::Find("Transform"), "m_LocalPosition.x", Curve::Linear(0, 3, 1, 7)},
                   {"Gone", nullptr, "level", Curve::Linear(0, 0, 1, 1)}},
        .events = {{0, "Note", "a"}, {1, "Note", "b"}, {0.5f, "Unheard", {}, false}},
    };
    // The new clip takes the place of the YAML one with the same name, which also stops the
    // playback under way. The speed is set on the state that AddClip returns.
    player->AddClip(std::make_shared<AnimationClip>(clip))->speed = -2;
    EXPECT_FALSE(player->IsPlaying());

    player->Play("Attack");
    // At speed -2 the clip starts from its end: 0.1 seconds bring it to 1 - 0.2 = 0.8, where x is
    // 3 + 4 * 0.8 = 6.2. The event at 1 is therefore sent before the one at 0.
    Frames::StepSeconds(0.1f);
    EXPECT_NEAR(player->transform().LocalPosition().x, 6.2, 1e-3);
    Frames::StepSeconds(0.45f);
    EXPECT_EQ(player->transform().LocalPosition().x, 3);
    EXPECT_EQ(probe->heard, "ba");
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Clips, SendEachEventOnceInEachPassEvenInALongFrame) {
    const struct {
        WrapMode wrap;
        float speed;
        const char* heard;
    } cases[]{
        {WrapMode::Once, 1, "abc"},         {WrapMode::ClampForever, 1, "abc"}, {WrapMode::Loop, 1, "abcabcab"},
        {WrapMode::PingPong, 1, "abccbab"}, {WrapMode::Loop, -1, "cbacbac"},    {WrapMode::Once, -1, "cba"},
    };
    for (const auto& [wrap, speed, heard] : cases) {
        // One frame at 150 times the speed covers the same stretch as 150 frames, so a long frame
        // must send the events of several passes in order. PingPong gives abc forwards, cba
        // backwards and b on the way out again; the a at the turn is sent once.
        for (const int frames : {150, 1}) {
            MakePlayer({"Ring: {events: {0: Note(a), 0.4: Note(b), 0.9: Note(c)}, length: 1}"});
            player->State("Ring")->wrapMode = wrap;
            player->State("Ring")->speed = speed * 150 / static_cast<float>(frames);
            player->Play();
            Frames::Step(frames);
            EXPECT_EQ(probe->heard, heard) << support::EnumName(wrap) << " at " << speed << " in " << frames;
        }
    }
}

TEST_F(Clips, AnEventMayDestroyItsPlayerAndOneThatNobodyHearsIsLogged) {
    // Vanish destroys the player in the middle of a list of calls, so the sending code must cope
    // with losing its own item before it reaches Add(1).
    MakePlayer({"Die: {events: {0.1: [Add(2.5), Typo], 0.5: [Vanish, Add(1)]}}"});
    player->Play();
    tests::ExpectError("receives the clip event 'Typo'");
    Frames::StepSeconds(0.2f);
    EXPECT_EQ(probe->level, 2.5f);
    Frames::StepSeconds(1);
    EXPECT_FALSE(player);
}

TEST_F(Clips, QueueFadeAndShareTheItemByLayers) {
    MakePlayer({"Appear: {level: 1, length: 0.5}", "Beat: {wrap: Loop, level: 10, color.r: 0}",
                "Rest: {level: 20, length: 2}", "Flash: {level: 99, length: 0.2}"});
    player->Play("Appear");
    player->PlayQueued("Beat");
    // Beat waits for Appear to end at 0.5 seconds: it is still silent at 0.4 and has taken over at
    // 0.6.
    Frames::StepSeconds(0.4f);
    EXPECT_EQ(probe->level, 1);
    EXPECT_FALSE(player->IsPlaying("Beat"));
    Frames::StepSeconds(0.2f);
    EXPECT_EQ(probe->level, 10);

    player->State("Flash")->layer = 1;
    // Flash on layer 1 covers Beat on the lower layer without stopping it, so the level returns to
    // 10 once Flash has run its 0.2 seconds.
    player->Play("Flash");
    Frames::Step();
    EXPECT_EQ(probe->level, 99);
    Frames::StepSeconds(0.3f);
    EXPECT_EQ(probe->level, 10);

    player->CrossFade("Rest", 1);
    // Half of the one-second fade mixes both clips equally: (10 + 20) / 2 = 15. When the fade is
    // over, Beat is stopped and not merely silent.
    Frames::StepSeconds(0.5f);
    EXPECT_NEAR(probe->level, 15, 1e-3);
    Frames::StepSeconds(0.6f);
    EXPECT_EQ(probe->level, 20);
    EXPECT_FALSE(player->IsPlaying("Beat"));

    player->sceneItem().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    tests::ExpectError("Card has no clip 'Nap'");
    EXPECT_FALSE(player->Play("Nap"));
}

TEST_F(Clips, ThatDoNotFitTheirItemBreakTheTemplate) {
    int count = 0;
    for (const char* track : {"'Halo:scale'", "levl", "ClipProbe.level.y", "anchoredPosition.x"}) {
        const std::string name = "Misfit" + std::to_string(++count);
        AddAsset(name, fmt::format("Card:\n  ClipProbe: {{}}\n  Animation: {{clips: {{Idle: {{{}: 1}}}}}}", track));
        tests::ExpectError(name + ".yaml:3: clip Idle");
        EXPECT_FALSE(Assets::LoadTemplate(name)) << track;
    }
}

TEST_F(Clips, ComeFromFilesAndPlayWhenEnabled) {
    AddAsset("Clips/Grow", "scale: {0: 1, 1: 2}");
    AddAsset("Clips/Set", "Rest: {scale: 1}\nGrow: Clips/Grow");
    const auto item = Make("Gem: {Animation: {clips: Clips/Set, defaultClip: Grow, playOnEnable: true}}");
    Frames::StepSeconds(1.1f);
    EXPECT_EQ(item->transform().LocalScale(), Vec3(2));
    item->SetActive(false);
    // Enabling the item again plays the default clip from its beginning, so the scale drops from 2
    // back to about 1.
    item->SetActive(true);
    Frames::Step();
    EXPECT_NEAR(item->transform().LocalScale().x, 1, 0.01);
}

TEST_F(Clips, AnAnimatorFollowsItsParameters) {
    const auto item = Make(R"(
Tab:
  ClipProbe: {}
  Animator:
    clips: {Normal: {level: 1}, Selected: {level: 2}, Swallowed: {level: {0: 3, 1: 4}}}
    when: {Swallowed: {Index: 100}, Selected: {IsSelected: true}})");
    const auto animator = item->GetComponent<Animator>();
    const auto levelAfter = [&](float seconds) {
        Frames::StepSeconds(seconds);
        return item->GetComponent<ClipProbe>()->level;
    };
    EXPECT_EQ(levelAfter(0.1f), 1);
    animator->SetBool("IsSelected", true);
    // The change of clip is blended: after 0.05 seconds the level lies between 1 and 2, and 0.1
    // seconds later it has arrived.
    EXPECT_THAT(levelAfter(0.05f), testing::AllOf(testing::Gt(1), testing::Lt(2)));
    EXPECT_EQ(levelAfter(0.1f), 2);

    animator->SetEnabled(false);
    // A parameter set while the animator is disabled has no effect yet, but it is kept and takes
    // hold on enabling.
    animator->SetInteger("Index", 100);
    EXPECT_EQ(levelAfter(0.5f), 2);
    animator->SetEnabled(true);
    EXPECT_EQ(levelAfter(1.1f), 4);
    // Setting the value it already has must not restart Swallowed, which would bring the level
    // back towards 3.
    animator->SetInteger("Index", 100);
    EXPECT_EQ(levelAfter(0.2f), 4);
}

}  // namespace
}  // namespace engine
