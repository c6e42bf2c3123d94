// The real card and hero templates, driven through the board's model.

#include "app/content/CardManager.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/scenery/BoardBackground.h"
#include "battle/presentation/scenery/CameraShakeSingleton.h"
#include "battle/presentation/values/HeroParams.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Assets.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/flows/StagedBoard.h"
#include "tests/harness/SoundWatch.h"

namespace Lumo::Tarvelund {
namespace {

using enum CompetSide;
using testing::ElementsAre;
using testing::IsEmpty;

// Paths begin below Swing/Pose, the node that carries both the looks under Visual and the marks
// under Effects.
Ref<SceneItem> Part(const Card& card, const std::string& path) {
    return card.sceneItem().Find("Swing/Pose/" + path);
}

TextMesh& TextOf(const Card& card, const std::string& path) {
    return *Part(card, path)->GetComponent<TextMesh>();
}

// The names come in the order of the children, so a comparison with ElementsAre checks the order
// of the marks too.
std::vector<std::string> EffectsOn(const Card& card) {
    std::vector<std::string> names;
    for (const auto effect : Part(card, "Effects")->Children()) names.push_back(effect->Name());
    return names;
}

bool ShowsItsBack(const Card& card) {
    // Judged by how the item is really turned and not by what the card's model says: the local z
    // axis points to negative z in the world once the card is turned over.
    return Part(card, "Visual")->transform().TransformVector({0, 0, 1}).z < 0;
}

bool IsAtRest(const Card& card) {
    const Transform& face = Part(card, "Visual")->transform();
    // A card is at rest when it follows its own position again, has arrived there and is back at
    // its plain size, the last two within 0.01.
    return card.updatePosition && glm::distance(face.Position(), card.position) < 0.01f &&
           glm::distance(face.WorldScale(), Vec3(1)) < 0.01f;
}

FLOW_ON(StagedBoard, CardLooks, AHiddenLookCatchesUpWhenItIsShown) {
    SetUpBoard();
    const auto card = OnDesk("G011", Own);
    card->SetParam("maxHealth", "9", true);
    card->SetParam("health", "4", false);
    card->actionReady.SetEnabled(true);
    EXPECT_EQ(TextOf(*card, "Visual/OnDesk/HealthGem/Health").text, "4");
    // 4 is below the maximum of 9, and a damaged card does not show its health in white.
    EXPECT_NE(TextOf(*card, "Visual/OnDesk/HealthGem/Health").color, Colors::White);

    OnTheGroundCardStatus other;
    // The code has a space in front and the numbers a leading zero. The card must still be found
    // as G002 and show 7, not 07.
    other.Code = " G002";
    other.MaxHealth = other.Health = "12";
    other.Energy = other.Damage = "07";
    other.IsDefender = other.CanAttackOnThisTurn = true;
    // The card lies on the desk, so its InHand look is hidden while the new values come in. Expand
    // then brings that look out, and the checks below read the values from it.
    card->Animation()->ReplaceCard(other);
    card->Animation()->Expand();
    Frames::StepSeconds(2.5f);
    EXPECT_EQ(TextOf(*card, "Visual/InHand/Name").text, CardManager::GetSpecByCode("G002")->name());
    EXPECT_EQ(TextOf(*card, "Visual/InHand/AttackGem/Attack").text, "7");
    EXPECT_EQ(TextOf(*card, "Visual/InHand/HealthGem/Health").text, "12");
    EXPECT_EQ(TextOf(*card, "Visual/InHand/HealthGem/Health").color, Colors::White);
    EXPECT_EQ(Part(*card, "Visual/InHand/CanAttack")->GetComponent<Renderer>()->MaterialColor().a, 1);
    EXPECT_THAT(EffectsOn(*card), ElementsAre("Defender"));

    const auto copy = OnDesk("G001", Opp);
    copy->Animation()->CopyCard(*card);
    EXPECT_EQ(TextOf(*copy, "Visual/OnDesk/HealthGem/Health").text, "12");
    EXPECT_TRUE(copy->defender.Enabled());
    // The copy takes over health and defence, but not the right to act.
    EXPECT_FALSE(copy->actionReady.Enabled());
}

FLOW_ON(StagedBoard, CardLooks, FramesAndGemsFollowTheKindOfCardAndItsOwnersDesign) {
    SetUpBoard();
    const auto& specs = CardManager::Instance()->cardSpecs;
    // Takes whichever magic card comes first in the specs, so the test is tied to no particular
    // code.
    const auto magic = InHand(std::ranges::find_if(specs, &CardManager::CardSpec::IsMagic)->code, Own);
    magic->frame.SetCurrent(42);
    Frames::Step();
    const auto textureOf = [&](const std::string& path) {
        return Part(*magic, "Visual/InHand/" + path)->GetComponent<Renderer>()->MainTexture();
    };
    // The picture's name is made of the kind of card and the number of the owner's frame, while
    // the back goes by the number alone.
    EXPECT_EQ(textureOf("Body/Frame"), Assets::Load<Texture>("CardFrame/Magic_42"));
    EXPECT_EQ(textureOf("Back"), Assets::Load<Texture>("CardFrame/Back_42"));
    EXPECT_TRUE(Part(*magic, "Visual/InHand/Body/Frame/Stardust")->ActiveSelf());
    // A magic card has no attack to show, so its number is switched off.
    EXPECT_FALSE(TextOf(*magic, "Visual/InHand/AttackGem/Attack").Enabled());
}

BILINGUAL_FLOW_ON(StagedBoard, CardLooks, EveryCardsTextsFitItsFace) {
    SetUpBoard();
    for (const auto& spec : CardManager::Instance()->cardSpecs) {
        const auto card = InHand(spec.code, Own);
        for (const auto text : card->GetComponentsInChildren<TextMesh>()) {
            EXPECT_FALSE(text->Layout().Overflows()) << spec.code << ": " << text->text;
        }
        // Each card leaves before the next one is drawn, so the hand never fills up however many
        // specs there are.
        board().DestroyCard(card->ingameId, 0);
        Frames::Step();
    }
}

FLOW_ON(StagedBoard, CardLooks, EachMarkShowsOnceAndGoesWhenTheCardIsSilenced) {
    SetUpBoard();
    const auto card = OnDesk("G011", Own);
    for (CardEffectStatus* keyword : card->Keywords()) {
        keyword->SetEnabled(true);
        // The mark is asked for again after the keyword was switched on. The exact list below has
        // each name once, so a second request must not add a second mark.
        keyword->UpdateVisual();
    }
    EXPECT_THAT(EffectsOn(*card),
                ElementsAre("Frozen", "HolyShield", "Stealth", "Defender", "Poison", "Dual", "AntiMagic"));

    card->SetIsDisabled(true);
    Frames::StepSeconds(1);
    EXPECT_THAT(EffectsOn(*card), IsEmpty());
    // A silenced card also fades: its face keeps a fifth of its opacity.
    EXPECT_EQ(Part(*card, "Visual/OnDesk/Body/Face")->GetComponent<Renderer>()->MaterialColor().a, 0.2f);

    // A forced value shows its mark even on a card that is silenced.
    card->frozen.SetForce(1);
    EXPECT_THAT(EffectsOn(*card), ElementsAre("Frozen"));
}

FLOW_ON(StagedBoard, CardLooks, EveryMoveEndsWithTheCardAtRestAndTheRightSideUp) {
    SetUpBoard();
    for (const CompetSide side : {Own, Opp}) {
        const auto card = InHand("G011", side);
        const int number = card->ingameId;
        CardAnimation& animation = *card->Animation();
        const bool isOwn = side == Own;
        // One card goes through all of these in order, and each move starts where the one before
        // it ended: it has to be placed before it can attack, and go back to the hand before it
        // can be placed again. A new move belongs where the card is already in the place it needs.
        const std::pair<std::string_view, std::function<void()>> moves[] = {
            {"arrive", [&] { isOwn ? animation.Draw() : animation.ShowEnemyCard(); }},
            {"place", [&] { board().PlaceCard(number, 0); }},
            {"attack", [&] { isOwn ? animation.Attack({2, 1, 0}) : animation.OpponentAttack({2, -1, 0}); }},
            {"attack a hero",
             [&] { isOwn ? animation.AttackToKing({0, 3, 0}) : animation.OpponentAttackToKing({-6, -3, 0}); }},
            {"hint", [&] { board().StartRoutine(animation.HintMe()); }},
            {"go back", [&] { board().BackToHand(number); }},
            {"place on a crowded desk",
             [&] {
                 for (int others = 0; others < 3; ++others) OnDesk("G001", side);
                 board().PlaceCard(number, 0);
             }},
            {"change sides", [&] { board().ConquestCard(number, 0); }},
        };
        for (const auto& [name, move] : moves) {
            move();
            // Long enough for each of the moves to finish. Checked earlier, a card still on its
            // way would not count as being at rest.
            Frames::StepSeconds(3.5f);
            EXPECT_TRUE(IsAtRest(*card)) << name;
            EXPECT_EQ(Part(*card, "Visual/OnDesk")->ActiveSelf(), card->IsOnDesk()) << name;
            // Only an enemy card in the hand shows its back. isOwn keeps the side the card began
            // on, which does no harm after the change of sides, for the card lies on the desk by
            // then.
            EXPECT_EQ(ShowsItsBack(*card), !isOwn && card->IsInHand()) << name;
        }
    }
}

FLOW_ON(StagedBoard, CardLooks, AMagicCardLeavesTheBoardAtOnceAndIsShownBeforeItGoes) {
    SetUpBoard();
    const auto card = InHand("M001", Opp);
    // The model and the item part ways here. The card is out of the board's list and the hand at
    // once, while its item stays to be turned face up and is destroyed only later, within 5.1
    // seconds.
    EXPECT_EQ(card->Animation()->OpponentUseMagic(), 1.5f);
    EXPECT_THAT(board().cards, IsEmpty());
    EXPECT_EQ(board().oppHand->Count(), 0);
    Frames::StepSeconds(1);
    EXPECT_FALSE(ShowsItsBack(*card));
    EXPECT_THAT(EffectsOn(*card), ElementsAre("MagicUsed"));
    Frames::StepSeconds(4.1f);
    EXPECT_FALSE(card);
}

FLOW_ON(StagedBoard, CardLooks, AHitShowsItsNumberAndDeathsTakeTurns) {
    SetUpBoard();
    std::vector<std::string> deaths;
    // Strike comes first and last and ends in two different ways, Burst and then Cleave, so the
    // reason alone does not settle how a card dies.
    for (const auto* reason : {"Strike", "Magic", "BlackHole", "Strike"}) {
        const auto card = OnDesk("G011", Own);
        // Gives the card a mark, so that there is something to clear when it dies.
        card->defender.SetEnabled(true);
        // Read before the hit, since the splat shows the change and not what is left: a card with
        // 5 health that drops to 0 shows -5.
        const int health = card->health.Cur();
        card->SetParam("health", "0", true);
        EXPECT_EQ(TextOf(*card, "Effects/TakeHit/Splat/Text").text, std::to_string(-health));

        card->Animation()->Die(reason);
        // The card is still on the board at 1.9 seconds and gone at 2.1, so the animator and the
        // late command are tried just before the end.
        Frames::StepSeconds(1.9f);
        deaths.push_back(Part(*card, "Visual/CardDeath")->GetComponent<Animator>()->CurrentState());
        EXPECT_THAT(EffectsOn(*card), IsEmpty());
        card->Animation()->Expand();  // A late command finds no looks, and does no harm.
        EXPECT_EQ(board().cards.size(), 1);
        Frames::StepSeconds(0.2f);
        EXPECT_THAT(board().cards, IsEmpty());
    }
    EXPECT_THAT(deaths, ElementsAre("Burst", "Cleave", "Swallow", "Cleave"));
}

FLOW_ON(StagedBoard, HeroLooks, CrystalsShowWhatIsLockedFreeAndAboutToBeSpent) {
    SetUpBoard();
    Hero& hero = *board().ownHero;
    // Writes one letter for each crystal: a dot when it is scaled to nothing, ~ when it is smaller
    // than full size, o when it is full and white, x when it is full and tinted. Half a second is
    // stepped first so that the scales have settled.
    const auto crystals = [&] {
        Frames::StepSeconds(0.5f);
        std::string row;
        for (const auto crystal : hero.GetComponentInChildren<VisualParam_HeroEnergy>()->images) {
            const float scale = crystal->transform().LocalScale().x;
            row += scale == 0 ? '.' : scale < 1 ? '~' : crystal->color == Colors::White ? 'o' : 'x';
        }
        return row;
    };
    hero.SetParam("energy", "6", false);
    hero.SetParam("overlock", "2", false);
    hero.energy.SetMax(3);
    // Energy 6 leaves six of the ten crystals visible, and the 2 that are overlocked come first.
    // With a maximum of 3 the last three of the six are small, with 5 none is.
    EXPECT_EQ(crystals(), "xxo~~~....");
    hero.energy.SetMax(5);
    EXPECT_EQ(crystals(), "xxoooo....");
}

FLOW_ON(StagedBoard, HeroLooks, TheGlassBreaksOnceAndFaceAndArmourFollowTheirValues) {
    const tests::SoundWatch speakers;
    SetUpBoard();
    Hero& hero = *board().oppHero;
    const auto part = [&](const std::string& name) { return hero.sceneItem().Find("Panel/Portrait/" + name); };
    // The second number counts the breaks so far. The glass shows at 7 and below, so going from 7
    // to 5 makes no new sound, 9 takes the glass away without one, and 0 breaks it a second time.
    for (const auto& [health, breaks] : {std::pair{8, 0}, {7, 1}, {5, 1}, {9, 1}, {0, 2}}) {
        hero.SetParam("health", std::to_string(health), false);
        Frames::Step(2);
        EXPECT_EQ(part("Glass")->GetComponent<Image>()->Enabled(), health <= 7);
        EXPECT_EQ(part("Fallen")->ActiveSelf(), health == 0);
        EXPECT_EQ(std::ranges::count(speakers.Sounds(), "Sounds/GlassBreaking", &tests::SoundWatch::Sound::clip),
                  breaks);
    }
    // The number behind the ^ picks another face for the hero. There is none for 99, and the plain
    // first face is shown instead.
    for (const auto& [text, picture] :
         {std::pair{"H0^2", "Hero/AltFace_2"}, {"H0^99", "Hero/Face_1"}, {"H18", "Hero/SecondFace_1"}}) {
        hero.face.SetText(text);
        EXPECT_EQ(part("Face")->GetComponent<Image>()->sprite->name, picture);
    }
    for (const int armor : {3, 0}) {
        hero.SetParam("armor", std::to_string(armor), false);
        EXPECT_EQ(part("Shield/Gem")->ActiveSelf(), armor > 0);
        // At 0 the gem is hidden but its text is left alone, so it still reads 3 from the round
        // before.
        EXPECT_EQ(part("Shield/Gem/Text")->GetComponent<Label>()->Text(), "3");
    }
}

FLOW_ON(StagedBoard, Scenery, TheGroundFollowsTheServersChoiceAndAShakeSparesTheAttacker) {
    SetUpBoard();
    // 7 and -1 both end at Back_1, and 5 has a ground of its own.
    for (const auto& [id, ground] : {std::pair{7, "Back_1"}, {-1, "Back_1"}, {5, "Back_5"}}) {
        BoardBackgroundSelector::SetCurrentId(id);
        Frames::Step(2);
        EXPECT_EQ(board().background->sceneItem().Name(), ground);
        // The old ground has to be gone once the new one is there, or the two would lie on top of
        // each other.
        EXPECT_EQ(Scene::FindAll<BoardBackground>().size(), 1);
    }

    const auto attacker = OnDesk("G011", Own), bystander = OnDesk("G011", Opp), held = InHand("G011", Own);
    // The cards must have come to rest, since the turns read below are later compared exactly.
    Frames::StepSeconds(3);
    const auto shaker = CameraShakeSingleton::Instance();
    const Vec3 rest = shaker->shakeTransform->Position(), attackerTurn = attacker->curRotation,
               heldTurn = held->curRotation;
    shaker->Shake(attacker, 20);
    // The shake is still running at 0.45 seconds and over at 0.55, when the camera is back exactly
    // where it was. Only the other card on the desk is tilted by it: the attacker and the card in
    // the hand keep their turn.
    Frames::StepSeconds(0.45f);
    EXPECT_NE(shaker->shakeTransform->Position(), rest);
    EXPECT_NE(bystander->curRotation, Vec3(0));
    EXPECT_EQ(attacker->curRotation, attackerTurn);
    EXPECT_EQ(held->curRotation, heldTurn);
    Frames::StepSeconds(0.1f);
    EXPECT_EQ(shaker->shakeTransform->Position(), rest);
}

}  // namespace
}  // namespace Lumo::Tarvelund
