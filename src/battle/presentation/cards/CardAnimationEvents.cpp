/*
 * Passes the calls that a card's clips make on to the card, camera, sounds and effects. Changes to
 * speed and updatePosition outlast the call, so a clip that multiplies the speed has to divide it
 * by the same factor later.
 */
#include "battle/presentation/cards/CardAnimationEvents.h"

#include "app/helpers/Message.h"
#include "app/sound/SoundManager.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/scenery/CameraShakeSingleton.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(CardAnimationEvents, Component) {
    OPERATIONS(UpdateCardPosition, MulCardSpeed, DivCardSpeed, MovementMode, ShakeCamera, PlayAnimSound);
    OPERATIONS(SpawnEffect, EnableEffect, DisableEffect, Shrink);
}

// The result is dereferenced unchecked, so a Card must be found through the parent lookup before
// any event that needs it.
Card& CardAnimationEvents::card() {
    if (!card_) card_ = GetComponentInParent<Card>(true);
    return *card_;
}

void CardAnimationEvents::ShakeCamera(ShakeReason reason) {
    constexpr int lightest = 5;
    const auto shaker = CameraShakeSingleton::Instance();
    if (!shaker) return;
    const int attack = card().attack.Cur();
    if (reason == ShakeReason::Attack) return shaker->Shake(card(), attack);
    // Landing shakes at half strength, rounded down: an attack of 5 gives nothing, 6 gives 3 and 9
    // gives 4.
    if (attack > lightest) shaker->Shake(nullptr, attack / 2);
}

void CardAnimationEvents::PlayAnimSound(const std::string& name) {
    SoundManager::PlaySound("AnimSounds/" + name);
}

void CardAnimationEvents::SpawnEffect(int id) {
    if (const auto effects = EffectManager::Instance()) effects->AttachEffect(id, sceneItem());
}

void CardAnimationEvents::SwitchEffect(const std::string& name, bool on) const {
    Message::Broadcast(sceneItem(), {.destName = "Effects", .param = name, .boolValue = on});
}

void CardAnimationEvents::Shrink() {
    card().Animation()->Shrink();
}

}  // namespace Lumo::Tarvelund
