/*
 * Plays effect commands on a staged board and checks how long each holds up the command queue,
 * what it draws and what is left afterwards. Play queues one Command_Effect and steps frames until
 * the queue is empty, so its result is game time that can be compared with an effect's duration.
 * Particle systems are counted before and after a play, so the board has to be settled before the
 * first count is taken.
 */
#include "app/content/CardManager.h"
#include "battle/commands/Command_Effect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/SelfDestroy.h"
#include "engine/audio/AudioClip.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/templates/Assets.h"
#include "tests/flows/StagedBoard.h"
#include "tests/harness/Picture.h"

namespace Lumo::Tarvelund {
namespace {

using enum CompetSide;

class EffectCommand : public StagedBoard {
protected:
    // Gives the seconds for which it held up the playback.
    static float Play(int caster, std::vector<int> targets, int id) {
        CommandManager::Queue<Command_Effect>(caster, std::move(targets), id);
        const float start = Time::Now();
        // Waits for the whole queue and not for this one command, so commands left over from
        // before would add to the result.
        EXPECT_TRUE(Frames::StepUntil([] { return CommandManager::Instance()->Count() == 0; }));
        return Time::Now() - start;
    }

    static size_t CountParticleSystems() { return Scene::FindAll<ParticleSystem>().size(); }
};

FLOW_ON(EffectCommand, Effects, EachOneShowsWaitsItsTimeAndClearsUp) {
    SetUpBoard();
    const int target = OnDesk("G011", Opp)->ingameId;
    const size_t things = Scene::Roots().size();
    const std::map<int, float> fixedWaits{{0, 0.25f}, {12, 1}, {27, 0}, {28, 1}, {31, 0.5f}, {32, 1}, {42, 0}};

    for (int id = 0; id <= 51; ++id) {
        // 13 stays until its caster is silenced and 34 shows nothing, as the tests below check, so
        // neither could pass here.
        if (id == 13 || id == 34 || id == 44) continue;
        SCOPED_TRACE(id);
        const auto* entry = EffectManager::Instance()->FindEffectById(id);
        ASSERT_TRUE(entry || fixedWaits.contains(id));
        const bool isPose = !entry && id != 42;  // Heroes strike none.
        const size_t before = CountParticleSystems();

        // A fixed wait wins over the entry: id 12 must take 1 second whatever its duration says.
        // The entry is read only for ids without a fixed wait, and the assertion above has ruled
        // out that both are missing.
        EXPECT_NEAR(Play(isPose ? target : 1, {target}, id),
                    fixedWaits.contains(id) ? fixedWaits.at(id) : entry->duration, 0.07f);
        Frames::Step(2);
        EXPECT_GT(CountParticleSystems(), before);
        Frames::StepSeconds(4);
        EXPECT_EQ(CountParticleSystems(), before);
        EXPECT_EQ(Scene::Roots().size(), things);
    }
    for (const auto& entry : EffectManager::Instance()->Effects()) {
        EXPECT_TRUE(entry.soundName.empty() || Assets::Load<AudioClip>("EffectsSounds/" + entry.soundName)) << entry.id;
    }
}

// The marks and gestures of a card throw numbers of their own, and each of them draws something.
FLOW_ON(EffectCommand, Effects, EachOfACardsOwnShowsSomething) {
    SetUpBoard();
    for (int id = 101; id <= 114; ++id) {
        if (id == 110) continue;  // Not a card's.
        const auto effect = EffectManager::Instance()->ThrowEffect(id);
        ASSERT_TRUE(effect.instance) << id;
        EXPECT_FALSE(effect.instance->GetComponentsInChildren<Renderer>(true).empty()) << id;
    }
}

FLOW_ON(EffectCommand, Effects, NothingIsShownOfTheOpponentsHandOrOfWhatIsMissing) {
    SetUpBoard();
    const int hidden = InHand("G011", Opp)->ingameId;
    Frames::Step();
    const size_t before = CountParticleSystems();
    const struct {
        int caster;
        std::vector<int> targets;
        int id;
    } cases[] = {{hidden, {1}, 1}, {1, {2, hidden}, 1}, {99, {2}, 1}, {1, {99}, 1},
                 {1, {99, 2}, 46}, {1, {2}, 34},        {1, {2}, 200}};
    // One bad target is enough to show nothing: {2, hidden} and {99, 2} each hold a target that
    // could be hit.
    for (const auto& [caster, targets, id] : cases) {
        EXPECT_LT(Play(caster, targets, id), 0.06f) << id;
        EXPECT_EQ(CountParticleSystems(), before) << id;
    }

    tests::ExpectError("Can't find effect id 999");
    EXPECT_FALSE(EffectManager::Instance()->ThrowEffect(999).instance);
}

FLOW_ON(EffectCommand, Effects, AHexStaysUntilItsCasterIsSilenced) {
    SetUpBoard();
    const auto caster = OnDesk("G011", Own);
    Play(caster->ingameId, {}, 13);
    Play(caster->ingameId, {}, 13);
    Frames::StepSeconds(10);
    // The second play must not stack a second hex on the first, and ten seconds must not end it.
    EXPECT_EQ(Scene::FindAll<SelfDestroy>().size(), 1);

    Play(2, {1, caster->ingameId}, 27);
    EXPECT_TRUE(caster->IsDisabled());
    EXPECT_FALSE(SelfDestroy::Exist(caster->ingameId));
}

FLOW_ON(EffectCommand, Effects, AHerosSecondFaceBringsItsOwnBolt) {
    SetUpBoard();
    Player& opponent = Base::game().opponent;
    board().LoadHero("ML0", Opp, 2, 0, 0, -1);
    opponent.SetCurrentHero(HeroType::Mage);
    opponent.SetCurrentHeroFace(Asset::HeroPic_19_Mage2_Malco);
    Play(1, {2}, 38);
    // StarBolt must be absent here, so this check has to come before the second hero plays the
    // same id.
    EXPECT_TRUE(Scene::Find("MageBolt") && !Scene::Find("StarBolt"));
    Play(2, {1}, 38);
    EXPECT_TRUE(Scene::Find("StarBolt"));
}

FLOW_ON(EffectCommand, Effects, ASalvosCasterHoldsItsPoseForAllOfIt) {
    SetUpBoard();
    const auto caster = OnDesk("G011", Own);
    const float one = EffectManager::Instance()->FindEffectById(11)->duration;
    for (int shot = 0; shot < 3; ++shot) CommandManager::Queue<Command_Effect>(caster->ingameId, std::vector{2}, 11);
    Frames::Step();
    // With the queue emptied after one frame, the hold cannot rest on the later shots still
    // waiting. It ends between 3.8 and 4.2 durations: for a duration of 0.5 seconds, the checks
    // fall at about 1.9 and 2.1 seconds.
    CommandManager::Instance()->ClearAllCommand();
    Frames::StepSeconds(one * 3.8f);
    EXPECT_EQ(caster->positionOffset.z, -0.5f);
    Frames::StepSeconds(one * 0.4f);
    EXPECT_EQ(caster->positionOffset.z, 0);
}

FLOW_ON(EffectCommand, Effects, TheFullestBoardUnderFireStaysWithinAHundredDrawCalls) {
    SetUpBoard();
    // The iterator runs on through both sides, so each card has a spec of its own. Two sides of 10
    // held and 5 placed cards use 30 specs, and the manager must have at least that many.
    auto spec = CardManager::Instance()->cardSpecs.begin();
    std::vector<int> creatures;
    for (const CompetSide side : {Own, Opp}) {
        for (int held = 0; held < 10; ++held) InHand((spec++)->code, side)->actionReady.SetEnabled(side == Own);
        for (int placed = 0; placed < 5; ++placed) {
            const auto card = OnDesk((spec++)->code, side);
            card->Keywords()[creatures.size() % 7]->SetEnabled(true);
            creatures.push_back(card->ingameId);
        }
    }
    Frames::StepSeconds(2);
    // The first five creatures are those of the Own side, which was filled first. The picture is
    // taken while they die and all ten are being hit.
    for (int dying = 0; dying < 5; ++dying) board().FindCard(creatures[dying])->Animation()->Die("Strike");
    Play(1, creatures, 1);
    Frames::StepSeconds(0.15f);

    tests::TakePicture();
    EXPECT_LE(Graphics::LastStats().drawCalls, 100);
}

}  // namespace
}  // namespace Lumo::Tarvelund
