/*
 * Turns messages addressed to a card's or hero's item into attached effects, glows, greying and a
 * death sequence. The effect manager looks the param up in one table, whose row decides whether
 * the effect is merely launched or also listed by name so that it can be ended later. The glows
 * and the greying store a target and move alpha towards it frame by frame, while the shadow
 * derives its alpha afresh from height. The death part runs on timers set at creation, and
 * messages pick its animation.
 */
#include "battle/presentation/cards/CardEffects.h"

#include "app/helpers/Message.h"
#include "battle/board/Board.h"
#include "battle/presentation/effects/EffectBase.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/scenery/BoardBackground.h"
#include "battle/presentation/values/CardParams.h"
#include "engine/animation/Animator.h"
#include "engine/core/Loop.h"
#include "engine/render/Renderer.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"

namespace Lumo::Tarvelund {
namespace {

// How a row reacts to a message: Passing and Numbered launch an effect each time and keep no
// record of it, Switched follows the message's flag on and off, and Final obeys a true flag but
// ignores a false one.
enum class Life { Passing, Numbered, Switched, Final };

struct NamedEffect {
    std::string_view name;
    int id;
    Life life;
};

constexpr NamedEffect namedEffects[] = {
    {"MagicUsed", 101, Life::Final},     {"Frozen", 102, Life::Switched},  {"Burn", 103, Life::Passing},
    {"HolyShield", 104, Life::Switched}, {"Stealth", 105, Life::Switched}, {"Defender", 106, Life::Switched},
    {"MagicSpell", 107, Life::Switched}, {"TakeHit", 108, Life::Numbered}, {"SwapCard", 109, Life::Passing},
    {"SummonCard", 111, Life::Passing},  {"Poison", 112, Life::Switched},  {"Dual", 113, Life::Switched},
    {"AntiMagic", 114, Life::Switched},
};

constexpr int blackHoleIndex = 100;

void ShowWith(Renderer& renderer, Color color) {
    renderer.SetMaterialColor(color);
    renderer.SetEnabled(color.a > 0);
}

}  // namespace

DESCRIBE_COMPONENT(CardEffectManager, Component) {
    OPERATIONS(HandleMessage);
}

DESCRIBE_COMPONENT(CanAttackGlow, Component) {
    OPERATIONS(HandleMessage);
}

DESCRIBE_COMPONENT(CardEffect_CanAttack, CanAttackGlow) {}

DESCRIBE_COMPONENT(HeroEffect_CanAttack, CanAttackGlow) {}

DESCRIBE_COMPONENT(CardEffect_GrayScale, Component) {
    OPERATIONS(HandleMessage);
}

DESCRIBE_COMPONENT(CardEffect_Death, Component) {
    FIELDS(strikeAnimCount, animationDuration, decomposeDuration);
    OPERATIONS(HandleMessage);
}

DESCRIBE_COMPONENT(CardShadow, Component) {
    FIELDS(color);
}

void CardEffectManager::HandleMessage(const Message& message) {
    if (message.destName != sceneItem().Name()) return;
    if (message.param == "PutOnGround") return MarkGround();
    const auto* effect = std::ranges::find(namedEffects, message.param, &NamedEffect::name);
    if (effect == std::end(namedEffects)) return;

    if (effect->life == Life::Passing) {
        AddEffect(effect->id);
    } else if (effect->life == Life::Numbered) {
        Message::Broadcast(AddEffect(effect->id), {.destName = "Text", .param = "Cur", .intValue = message.intValue});
    } else if (message.boolValue) {
        EnableEffect(message.param, effect->id);
    } else if (effect->life == Life::Switched) {
        DisableEffect(message.param);
    }
}

Ref<SceneItem> CardEffectManager::AddEffect(int id) {
    const auto effects = EffectManager::Instance();
    return effects ? effects->AttachEffect(id, sceneItem()) : nullptr;
}

void CardEffectManager::EnableEffect(const std::string& name, int id) {
    // A name is listed once, so a repeated "Frozen" with a true flag attaches no second effect.
    if (std::ranges::find(effectList, name, &EffectInfo::name) == effectList.end())
        effectList.push_back({name, AddEffect(id)});
}

void CardEffectManager::DisableEffect(const std::string& name) {
    // The effect is reached by item name, which must equal the mark's name; an EffectDead on that
    // item then lets it fade before destroying it. The message goes out even if the name is not
    // listed.
    Message::Broadcast(sceneItem(), {.destName = name, .param = "Die"});
    std::erase_if(effectList, [&](const EffectInfo& effect) { return effect.name == name; });
}

void CardEffectManager::DisableAll() {
    // The list is emptied first, because DisableEffect erases from effectList and would otherwise
    // upset the loop over it.
    for (const EffectInfo& effect : std::exchange(effectList, {})) DisableEffect(effect.name);
}

void CardEffectManager::MarkGround() const {
    const auto board = Board::Instance();
    if (board && board->background) board->background->PutCardOnGround(transform().Position() + Vec3(0, 0, 0.15f));
}

void CanAttackGlow::HandleMessage(const Message& message) {
    if (message.destName != sceneItem().Name()) return;
    if (message.param == "Cur" || message.param == "Current" || message.param == "CanAttack")
        canAttack = message.boolValue;
}

float CanAttackGlow::Step(float alpha) const {
    return MoveTowards(alpha, canAttack ? 1.f : 0.f, 2 * Time::Delta());
}

void CardEffect_CanAttack::OnFrame() {
    const auto renderer = GetComponent<Renderer>();
    const Color color = renderer->MaterialColor();
    ShowWith(*renderer, color.WithAlpha(Step(color.a)));
}

void HeroEffect_CanAttack::OnFrame() {
    const auto image = GetComponent<Image>();
    image->color.a = Step(image->color.a);
    image->SetEnabled(image->color.a > 0);
}

void CardEffect_GrayScale::HandleMessage(const Message& message) {
    if (message.destName != sceneItem().Name() || (message.param != "Gray" && message.param != "Deactivated")) return;
    grayValue = message.boolValue ? 0.2f : 1;
    StartRoutine(Fade());
}

Routine CardEffect_GrayScale::Fade() {
    const auto renderers = GetComponentsInChildren<Renderer>();
    if (renderers.empty()) co_return;
    // The first renderer's colour is the starting point for all of them. Since grayValue is read
    // anew each frame, a message during the fade changes its goal. Going from 1 to 0.2 takes 0.8
    // seconds.
    for (Color color = renderers.front()->MaterialColor();;) {
        color.a = MoveTowards(color.a, grayValue, Time::Delta());
        for (const auto renderer : renderers) renderer->SetMaterialColor(color);
        if (color.a == grayValue) co_return;
        co_await NextFrame();
    }
}

void CardEffect_Death::OnCreate() {
    // With the default durations the remains start to fade at 2 seconds and are destroyed at 4,
    // which leaves the fades 2 seconds to finish.
    Schedule("DecomposeMe", animationDuration, [this] { DecomposeMe(); });
    Destroy(sceneItem(), animationDuration + decomposeDuration);
}

void CardEffect_Death::HandleMessage(const Message& message) {
    if (message.destName != sceneItem().Name()) return;
    if (const auto card = GetComponentInParent<Card>(true)) SetFace(card->code);
    // Runs from 1 to strikeAnimCount and round again: with 2 it gives 1, 2, 1. It advances on
    // every message addressed here, "BlackHole" included, and is shared by all dying cards.
    animIndex = animIndex < strikeAnimCount ? animIndex + 1 : 1;

    const auto animator = GetComponent<Animator>();
    if (message.param == "Strike" || message.param == "Magic") animator->SetInteger("Index", animIndex);
    if (message.param == "BlackHole") animator->SetInteger("Index", blackHoleIndex);
}

void CardEffect_Death::SetFace(std::string_view code) {
    for (const auto face : GetComponentsInChildren<VisualParam_Face>()) face->SetFace(code);
}

void CardEffect_Death::DecomposeMe() {
    const auto board = Board::Instance();
    if (const auto card = GetComponentInParent<Card>(true); board && card) {
        board->oppDesk->RemoveCard(card);
        board->ownDesk->RemoveCard(card);
    }
    for (const auto part : GetComponentsInChildren<EffectHide>()) part->HideMe();
}

void CardShadow::OnFrame() {
    // Lifting means a falling z: at 0 the alpha is 1, at -0.4 it is 0.4, and from about -0.67 on
    // it is 0 and the renderer is off. The alpha set in the color field is replaced.
    ShowWith(*GetComponent<Renderer>(), color.WithAlpha(Clamp01(1 + 1.5f * transform().Position().z)));
}

}  // namespace Lumo::Tarvelund
