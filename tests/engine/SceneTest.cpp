/*
 * Checks the rules of the scene: the order of hooks, destruction, references, routines, messages,
 * time and transforms. Items are built from short text descriptions, and their Witness components
 * write what they hear to one shared list, which a test takes and compares after stepping frames.
 * A reaction keyed by such a line lets a test change the tree from inside a hook or a message.
 */
#include <gmock/gmock.h>

#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Frames = tests::Frames;

std::vector<std::string> heard;

// Taking the list also empties it, so each expectation covers just what was heard since the last
// one.
std::vector<std::string> Heard() {
    return std::exchange(heard, {});
}

// Tells of every hook, and runs what the test gives it for the hook of an item.
class Witness : public Component {
public:
    // The key is the whole line, such as "B hello", so renaming an item also changes which
    // reactions it sets off.
    static inline std::map<std::string, std::function<void(Witness&)>> reactions;

    void Hear(std::string what) {
        heard.push_back(sceneItem().Name() + " " + what);
        // The line is stored before its reaction runs, so whatever the reaction causes is listed
        // after it. The component is not touched after the call, because a reaction may have
        // destroyed it.
        if (const auto found = reactions.find(heard.back()); found != reactions.end()) found->second(*this);
    }

    // Hears first and waits afterwards, so number 1 comes before the first pause.
    Routine Count(int steps, float pause) {
        for (int i = 1; i <= steps; ++i) {
            Hear(std::to_string(i));
            co_await Seconds(pause);
        }
    }

    Routine CountAndFail() {
        co_await Count(2, 0);
        throw std::runtime_error("out of numbers");
    }

    Routine Supervise() {
        // The exception comes out of this co_await, so the next line must never be heard.
        co_await CountAndFail();
        Hear("unreachable");
    }
};

class HookWitness : public Witness {
    void OnCreate() override { Hear("create"); }
    void OnEnable() override { Hear("enable"); }
    void OnStart() override { Hear("start"); }
    void OnFrame() override { Hear("frame"); }
    void OnLateFrame() override { Hear("late"); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }
    void OnPause(bool) override { Hear("pause"); }
};

class EarlyWitness : public Witness {
    void OnFrame() override { Hear("frame"); }
};

DESCRIBE_COMPONENT(Witness, Component) {
    OPERATIONS(Hear);
}
DESCRIBE_COMPONENT(HookWitness, Witness) {}
DESCRIBE_COMPONENT(EarlyWitness, Witness) {
    // This puts C's frame ahead of A's in the first test, although A is C's parent.
    type.StepsBefore<HookWitness>();
}

// What the items of an earlier test heard as they were destroyed is not this test's.
class SceneRules : public tests::EngineTest {
protected:
    SceneRules() { heard.clear(); }
    // Reactions capture locals of a test body by reference, so they must not outlast the test.
    ~SceneRules() override { Witness::reactions.clear(); }
};

TEST_F(SceneRules, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    // B is inactive and hears nothing, not even create, yet it counts as a child below.
    const auto root =
        Make("A: {HookWitness: {}, children: {B: {HookWitness: {}, active: false}, C: {EarlyWitness: {}}}}");
    EXPECT_THAT(Heard(), ElementsAre("A create", "A enable"));
    Frames::Step();
    EXPECT_THAT(Heard(), ElementsAre("A start", "C frame", "A frame", "A late"));
    Loop::SetPaused(true);
    EXPECT_THAT(Heard(), ElementsAre("A pause"));

    Destroy(root->Find("C"), 0.5f);
    // The delay is 0.5 s: C is still there after 0.4 s and gone after 0.6 s.
    Frames::StepSeconds(0.4f);
    EXPECT_EQ(root->ChildCount(), 2);
    Frames::StepSeconds(0.2f);
    EXPECT_EQ(root->ChildCount(), 1);

    heard.clear();
    Destroy(root);
    // Destroy only schedules the end: the reference still holds, and A gets one more full frame
    // before it is disabled and destroyed.
    EXPECT_TRUE(root);
    Frames::Step();
    EXPECT_THAT(Heard(), ElementsAre("A frame", "A late", "A disable", "A destroy"));
    EXPECT_FALSE(root);
}

TEST_F(SceneRules, ASecondRootDestroysItselfBeforeAnythingBelowItIsCreated) {
    AddAsset("Scenes/hub", "hub: {children: {Root: {HookWitness: {}, children: {Link: {HookWitness: {}}}}, Page: {}}}");
    Ref<Witness> first;
    // The first Root keeps itself across loads; a later one finds `first` set and destroys itself.
    // Page can already be found here, so the scene's items are all in place before this create
    // hook runs.
    Witness::reactions["Root create"] = [&](Witness& root) {
        if (first) return DestroyNow(root.sceneItem());
        EXPECT_TRUE(Scene::Find("Page"));
        first = root;
        Scene::Keep(root.sceneItem());
    };
    Scene::Load("hub");
    Frames::Step();
    const auto page = Scene::Find("Page");
    // The new names let the kept items' lines be filtered out below, so that only the second
    // load's remain.
    first->sceneItem().Find("Link")->SetName("FirstLink");
    first->sceneItem().SetName("FirstRoot");
    heard.clear();

    Scene::Load("hub");
    Frames::Step();
    std::erase_if(heard, [](const std::string& line) { return line.starts_with("First"); });
    EXPECT_THAT(Heard(), ElementsAre("Root create", "Root destroy"));
    EXPECT_TRUE(first);
    EXPECT_FALSE(page);
    // The two roots are the kept one and the Page of the second load.
    EXPECT_EQ(Scene::Roots().size(), 2);
}

TEST_F(SceneRules, AStaleRefStaysEmptyAndItsUseIsContained) {
    const auto gone = Make("Gone: {EarlyWitness: {}}");
    const auto single = Scene::Single<EarlyWitness>();
    DestroyNow(gone);
    Frames::Step();
    EXPECT_FALSE(Scene::Single<EarlyWitness>());

    const auto next = Make("Next: {EarlyWitness: {}, children: {Other: {EarlyWitness: {}}}}");
    EXPECT_FALSE(gone);
    // A component made after the old one is gone must not pass for it, so the Ids have to differ.
    EXPECT_NE(Scene::Single<EarlyWitness>().Id(), single.Id());
    EXPECT_EQ(Scene::Single<EarlyWitness>(), next->GetComponent<EarlyWitness>());

    tests::ExpectError("empty Ref");
    // `gone` is empty, so this call fails inside the hook. The error must be logged, and Other
    // must still get its frame.
    Witness::reactions["Next frame"] = [&](Witness&) { gone->SetActive(true); };
    Frames::Step();
    EXPECT_THAT(Heard(), ElementsAre("Next frame", "Other frame"));
}

TEST_F(SceneRules, ARoutineOutlivesDisablingButNotDeactivation) {
    const auto witness = Make("A: {Witness: {}}")->GetComponent<Witness>();
    const RoutineHandle routine = witness->StartRoutine(witness->Count(9, 1));
    // Ticks are due at 1.5 s, 2.5 s and 3.5 s. The item is deactivated at 1 s, and the next 2 s
    // reach 3 s, which gives two ticks and no further number: scheduled calls go on while the item
    // is inactive, but the routine has ended.
    witness->ScheduleRepeating("tick", 1.5f, 1, [&] { witness->Hear("tick"); });
    EXPECT_THAT(Heard(), ElementsAre("A 1"));
    witness->SetEnabled(false);
    Frames::StepSeconds(1);
    EXPECT_THAT(Heard(), ElementsAre("A 2"));

    witness->sceneItem().SetActive(false);
    Frames::StepSeconds(2);
    EXPECT_THAT(Heard(), ElementsAre("A tick", "A tick"));
    witness->CancelScheduled("tick");
    // Activating the item again does not revive the routine.
    witness->sceneItem().SetActive(true);
    Frames::StepSeconds(2);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneRules, ARoutineMayDestroyItsOwnerAndFailuresReachTheOutermostRoutine) {
    const auto doomed = Make("A: {Witness: {}}")->GetComponent<Witness>();
    // The owner goes while its own routine is running, and "A 3" must never follow.
    Witness::reactions["A 2"] = [](Witness& self) { DestroyNow(self.sceneItem()); };
    doomed->StartRoutine(doomed->Count(9, 0));
    Frames::Step(5);
    EXPECT_THAT(Heard(), ElementsAre("A 1", "A 2"));

    tests::ExpectError("out of numbers");
    const auto failing = Make("B: {Witness: {}}")->GetComponent<Witness>();
    failing->StartRoutine(failing->Supervise());
    Frames::Step(5);
    EXPECT_THAT(Heard(), ElementsAre("B 1", "B 2"));
}

TEST_F(SceneRules, TheTreeMayChangeWhileAMessageTravels) {
    const auto root = Make(R"(
A:
  Witness:
  children: {B: {Witness: {}}, C: {Witness: {}}, D: {Witness: {}}, E: {Witness: {}, active: false}, F: {Witness: {}}})");
    // C is destroyed and D deactivated before the message reaches them, E was inactive from the
    // start, and the copy joins too late to hear it. The copy has to be made before B destroys
    // itself.
    Witness::reactions["B hello"] = [&](Witness& self) {
        DestroyNow(root->Find("C"));
        root->Find("D")->SetActive(false);
        Instantiate(Ref(self.sceneItem()), root)->SetName("Copy");
        DestroyNow(self.sceneItem());
    };
    root->BroadcastMessage("Hear", "hello");
    EXPECT_THAT(Heard(), ElementsAre("A hello", "B hello", "F hello"));
    root->Find("Copy")->SendMessageUpwards("Hear", "up");
    EXPECT_THAT(Heard(), ElementsAre("Copy up", "A up"));
}

TEST_F(SceneRules, GameTimeIsScaledAndAFrameCountsAtMostAThirdOfASecond) {
    Time::SetScale(0.5f);
    Frames::Clock().Advance(10);
    Frames::Step();
    // The clock jumps 10 s, but the frame counts 1/3 s, which the scale of 0.5 turns into 1/6 s of
    // game time. Real time is not capped.
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Time::Now(), 1.0f / 6);
    EXPECT_GT(Time::Real(), 10);
}

TEST_F(SceneRules, TransformsTurnAboutZThenXThenYAndCanKeepTheirPlace) {
    const auto root = Make("A: {at: [1, 0, 0], rotation: [90, 90, 0], scale: 2, children: {B: {at: [0, 1, 0]}}}");
    const auto child = root->Find("B");
    // B's offset (0, 1, 0) is scaled to (0, 2, 0), turned about X to (0, 0, 2) and then about Y to
    // (2, 0, 0); A's place makes it (3, 0, 0). Turning about Y first would give (1, 0, 2).
    EXPECT_LT(glm::distance(child->transform().Position(), Vec3(3, 0, 0)), 1e-5f);
    child->SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child->transform().Position(), Vec3(3, 0, 0)), 1e-5f);
    // Without a parent, B has to carry A's scale itself to keep its size.
    EXPECT_EQ(child->transform().LocalScale(), Vec3(2));
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 200, 310})), Vec3(20, 200, 310)), 1e-2f);
}

TEST_F(SceneRules, RectanglesFollowTheirParent) {
    const auto root = Make(R"(
A:
  size: [200, 100]
  children:
    Inner: {inset: [10, 20, 30, 0], children: {Corner: {anchor: top-right, pivot: top-right, size: 8, at: [-2, -2]}}})");
    root->rectTransform()->SetSizeDelta({400, 100});
    // The width is 400 - 10 - 30 = 360 and the height 100 - 20 - 0 = 80.
    EXPECT_EQ(root->Find("Inner")->rectTransform()->Size(), Vec2(360, 80));
    // A is centred on the origin, so its right edge is at 200 and its top at 50. The insets there
    // are 30 and 0, and the offset of -2 gives 168 and 48. The position is that of the pivot, so
    // Corner's size of 8 does not enter.
    EXPECT_EQ(root->Find("Inner/Corner")->transform().Position(), Vec3(168, 48, 0));
}

}  // namespace
