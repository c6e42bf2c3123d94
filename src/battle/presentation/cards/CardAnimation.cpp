/*
 * Turns battle events into what is seen and heard of one card. Fixed clips go through Play, clips
 * fitted between two world points go through PlayBetween, and the card's own position, offset and
 * rotation are set beside them. Changes of look are broadcast from the scene item under names such
 * as "Effects" and "Visual". Methods that give seconds return at once; what has to happen later
 * runs in a routine, which can outlast that time.
 */
#include "battle/presentation/cards/CardAnimation.h"

#include "app/content/CardManager.h"
#include "app/helpers/Message.h"
#include "app/sound/SoundManager.h"
#include "battle/board/Board.h"
#include "battle/board/Draggable.h"
#include "battle/commands/Command_BoardState.h"
#include "battle/presentation/cards/CardEffects.h"
#include "battle/presentation/cards/RescalableAnimation.h"
#include "battle/presentation/effects/SelfDestroy.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

// Serves both as the wait reported for attacks and as the delay inside Conquer and DoAttackToKing,
// so changing it shifts all of them together.
constexpr float attackSeconds = 0.75f;
constexpr float magicSeconds = 1.5f;
constexpr float heldDepth = -1;  // A card that is nearer than this is off the table.
// Smaller z is nearer to the viewer, so both of these raise a card off the table.
constexpr Vec3 lift{0, 0, -2};
constexpr Vec3 hop{0, 0, -0.4f};

// The maximum goes first, so that the health is not cut short by the old one.
void SetValues(Card& card, std::string_view maxHealth, std::string_view health, std::string_view energy,
               std::string_view damage) {
    card.SetParam("maxHealth", maxHealth, false);
    card.SetParam("health", health, false);
    card.SetParam("energy", energy, false);
    card.SetParam("damage", damage, false);
    // Reads the code from the card itself, so callers must set `code` before they call SetValues.
    card.SetParam("rarity", card.code, false);
    Message::Broadcast(card.sceneItem(), {.destName = "Legendary"});
}

Routine Conquer(Ref<Card> card, Vec3 target) {
    co_await Seconds(attackSeconds);
    // The card may have gone during the wait, so the reference is tested again before use.
    if (!card) co_return;
    CardManager::PlayCardSound(card->code, 0);
    card->position = target;
}

// Each twitch lasts a tenth of a second and counts as one frame.
Routine Jiggle(Ref<Card> card) {
    // With frames of 0.03 seconds the budget lasts for seven twitches, about 0.7 seconds in all;
    // shorter frames give more twitches and a longer shake.
    for (float budget = 0.2f; card && budget > 0;) {
        budget -= Time::Delta();
        // On the desk z stays between -0.9 and -0.3, so the shaking card never sinks into the
        // table.
        card->positionOffset =
            card->IsOnDesk() ? Vec3(0, -0.2f, Random::Range(-0.3f, 0.3f) - 0.6f) : Vec3(0, Random::Value(), 0);
        card->rotation = {0, 0, Random::Range(-10.f, 10.f)};
        co_await Seconds(0.1f);
    }
    if (card) card->positionOffset = card->rotation = Vec3(0);
}

}  // namespace

DESCRIBE_COMPONENT(CardAnimation, Component) {
    FIELDS(visualAnimation);
}

// Looked up on first use and then kept. The result can be null, which is why the methods that
// start routines for attacks on a king or for a spell test it first.
Ref<Card> CardAnimation::card() {
    if (!card_) card_ = GetComponent<Card>();
    return card_;
}

void CardAnimation::Play(std::string_view clip) {
    visualAnimation->Stop();
    visualAnimation->Play(clip);
}

// Without a RescalableAnimation nothing plays, yet the attack methods still report their usual
// seconds.
void CardAnimation::PlayBetween(std::string_view clip, Vec3 from, Vec3 to) {
    if (const auto clips = GetComponent<RescalableAnimation>()) clips->PlayAnimation(clip, from, to);
}

void CardAnimation::Send(std::string destination, std::string param, bool flag) {
    Message::Broadcast(sceneItem(), {.destName = std::move(destination), .param = std::move(param), .boolValue = flag});
}

float CardAnimation::Draw() {
    transform().SetPosition({4, -6, 0});
    Play("DrawCard");
    return 0.75f;
}

void CardAnimation::PlaceCard(int location, int count) {
    CardManager::PlayCardSound(card()->code, 0);
    // The left variant is only for the first place on a desk that now holds at least four cards:
    // location 0 with count 4 uses it, while location 0 with count 3, or location 1 with count 4,
    // does not.
    Play(count < 4 || location > 0 ? "PlaceCard" : "PlaceCard_Left");
    AnalyticsManager::GamePlay::SendCardPlayed(card()->code);
}

void CardAnimation::OpponentPlaceCard() {
    transform().SetPosition(transform().Position() + Vec3(0, 0, -1));
    CardManager::PlayCardSound(card()->code, 1.5f);
    Play("OpponentPlaceCard");
}

void CardAnimation::BackToHand() {
    CardManager::PlayCardSound(card()->code, 0);
    Play(card()->IsPlayerSide() ? "BackToHand" : "OpponentBackToHand");
}

float CardAnimation::StealCard() {
    Play(card()->IsPlayerSide() ? "StealCard" : "StealCardOpponent");
    return 1;
}

float CardAnimation::ShowEnemyCard() {
    Play("ShowEnemyCard");
    return 3;
}

float CardAnimation::Attack(Vec3 target) {
    const Vec3 from = transform().Position();
    // A card on the table has both ends of its path raised, so one at z 0 attacking a target at z
    // 0 travels at z -2. A card already held up is not raised a second time.
    const Vec3 raise = from.z > heldDepth ? lift : Vec3(0);
    PlayBetween("Attack", from + raise, target + raise);
    return attackSeconds;
}

float CardAnimation::OpponentAttack(Vec3 target) {
    PlayBetween("OpponentAttack", transform().Position() + hop, target);
    return attackSeconds;
}

float CardAnimation::AttackToKing(Vec3 target) {
    if (card()) StartRoutine(DoAttackToKing(target));
    return attackSeconds;
}

float CardAnimation::OpponentAttackToKing(Vec3 target) {
    if (card()) StartRoutine(DoOpponentAttackToKing(target));
    return attackSeconds;
}

Routine CardAnimation::DoAttackToKing(Vec3 target) {
    if (transform().Position().z > heldDepth) {
        // Covers four fifths of the way: a target 5 units off gives an offset of 4, plus the lift.
        card()->positionOffset = (target - transform().Position()) / 1.25f + lift;
        // This wait is as long as the time AttackToKing reports, so for a card on the table the
        // clip starts only about when playback moves on.
        co_await Seconds(attackSeconds);
        card()->positionOffset = Vec3(0);
    }
    PlayBetween("AttackToKing", transform().Position(), target);
}

Routine CardAnimation::DoOpponentAttackToKing(Vec3 target) {
    if (transform().Position().z < heldDepth) {  // The player is holding it up to read it.
        card()->positionOffset = Vec3(0);
        // There is no time limit here. The caller has already been given attackSeconds, so the
        // clip may start long after playback has gone on.
        co_await Until([drag = card()->dragScript] { return !drag->previewMode; });
        co_await Seconds(0.5f);
    }
    PlayBetween("OpponentAttackToKing", transform().Position() + hop, target);
}

float CardAnimation::UseMagic() {
    AnalyticsManager::GamePlay::SendCardPlayed(card()->code);
    card()->speed = 0.5f;
    card()->actionReady.SetEnabled(false);
    return Cast("UseMagic", {0, 0, -2});
}

float CardAnimation::OpponentUseMagic() {
    return Cast("OpponentUseMagic", {0, 0, -3});
}

float CardAnimation::Cast(std::string_view clip, Vec3 place) {
    // Goes first, although the lines below still use the card: DestroyCard has to leave the object
    // alive long enough for the clip.
    if (const auto board = Board::Instance()) board->DestroyCard(card()->ingameId, 5);
    card()->position = place;
    // Rotation is cleared in the card's fields and in the transform alike, so that no tilt from
    // the hand is left in one of them when the clip starts.
    card()->rotation = card()->curRotation = Vec3(0);
    transform().SetEulerAngles(Vec3(0));
    Play(clip);
    return magicSeconds;
}

// Not a coroutine itself: the clip starts with the call, and only the wait is left to the caller.
// Conquer holds the card and not this component, so it can notice that the card has gone.
Routine CardAnimation::ConquestCard(Vec3 target) {
    PlayBetween("ConquestCard", transform().Position(), target);
    return Conquer(card(), target);
}

Routine CardAnimation::HintMe() {
    return Jiggle(card());
}

void CardAnimation::MagicSpell(float duration) {
    if (card()) StartRoutine(DoMagicSpell(duration));
}

Routine CardAnimation::DoMagicSpell(float duration) {
    // A card in the hand is nudged upwards, one elsewhere towards the viewer; the end of the
    // routine clears either offset.
    card()->positionOffset = card()->IsInHand() ? Vec3(0, 0.2f, 0) : Vec3(0, 0, -0.5f);
    Send("Effects", "MagicSpell", true);
    co_await Seconds(duration);
    Send("Effects", "MagicSpell", false);
    card()->positionOffset = Vec3(0);
}

void CardAnimation::Die(std::string reason) {
    StartRoutine(DoDie(std::move(reason)));
}

// `reason` is taken by value because the routine outlives the call that started it. The waits of
// 0.5 and 1.5 seconds make up the two seconds before the card leaves the board.
Routine CardAnimation::DoDie(std::string reason) {
    card()->positionOffset = {0, 0, -0.2f};
    SoundManager::PlaySound("Sounds/Destroy", 0.3f);
    co_await Seconds(0.5f);

    // Stops the card from gliding to its place while the death is shown.
    card()->updatePosition = false;
    Send("Visual", "Death");
    if (const auto marks = sceneItem().GetComponentInChildren<CardEffectManager>()) marks->DisableAll();
    co_await EndOfFrame();

    Send("CardDeath", std::move(reason));
    co_await Seconds(1.5f);
    if (const auto board = Board::Instance()) board->DestroyCard(card()->ingameId, 2);
}

void CardAnimation::Summon() {
    Shrink();
    CardManager::PlayCardSound(card()->code, 0);
    Send("Effects", "SummonCard");
}

void CardAnimation::Expand() {
    Send("Visual", "Expand");
}

void CardAnimation::Shrink() {
    // A card in the hand keeps its full face, even when Summon or a clip's event asks for the
    // small one.
    if (!card()->IsInHand()) Send("Visual", "Shrink");
}

void CardAnimation::TakeDamage(int amount) {
    Message::Broadcast(sceneItem(), {.destName = "Effects", .param = "TakeHit", .intValue = amount});
}

void CardAnimation::CopyCard(const Card& src) {
    Send("Effects", "SwapCard");
    if (!card()) return;
    Card& copy = *card();
    // Has to precede SetValues, which derives the rarity from it.
    copy.code = src.code;
    copy.type = src.type;
    copy.keywordsHint = src.keywordsHint;
    copy.face.SetText(src.code);
    copy.frame.SetCurrent(src.frame.Cur());
    // Texts and marks are copied by these member lists, so a new one on Card must be added here to
    // be carried over.
    for (const auto text : {&Card::displayName, &Card::displayDesc, &Card::displayMagicDesc, &Card::className}) {
        (copy.*text).SetText((src.*text).Text());
    }
    SetValues(copy, std::to_string(src.health.Max()), std::to_string(src.health.Cur()),
              std::to_string(src.energy.Cur()), std::to_string(src.attack.Cur()));
    // Disabled marks are copied as well, which clears those that the card had before and `src`
    // lacks.
    for (const auto mark : {&Card::frozen, &Card::holyShield, &Card::stealth, &Card::defender, &Card::poison,
                            &Card::dual, &Card::antiMagic, &Card::deactivated}) {
        (copy.*mark).SetEnabled((src.*mark).Enabled());
    }
}

// Gives the card a new identity in place: code, texts, values and marks change, while ingameId
// stays, so the board still finds it under the same number.
void CardAnimation::ReplaceCard(const OnTheGroundCardStatus& record) {
    Card& changed = *card();
    SelfDestroy::Performe(changed.ingameId);
    Send("Effects", "SwapCard");
    changed.code = support::Trim(record.Code);
    changed.type = BoardItemType::Creature;
    changed.face.SetText(changed.code);
    // For a code without a spec the old name, descriptions, class and hints stay, while the face
    // and the values still change.
    if (const auto* spec = CardManager::GetSpecByCode(changed.code)) {
        changed.displayName.SetText(spec->name());
        changed.displayDesc.SetText(spec->desc());
        changed.displayMagicDesc.SetText(spec->desc());
        changed.className.SetText(spec->Class());
        changed.keywordsHint = spec->keywordsHint;
    }
    SetValues(changed, record.MaxHealth, record.Health, record.Energy, record.Damage);
    Command_BoardState::UpdateCardEffect(changed, record);
}

}  // namespace Lumo::Tarvelund
