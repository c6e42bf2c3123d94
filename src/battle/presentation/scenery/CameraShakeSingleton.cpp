/*
 * Shake sets the strength and the time left and activates the item, and OnFrame then moves the
 * camera and the cards until the time is up. After that it puts the camera back and deactivates
 * its own item, which ends the updates until the next Shake. A new call replaces a running shake
 * and does not add to it.
 */
#include "battle/presentation/scenery/CameraShakeSingleton.h"

#include "battle/board/Board.h"
#include "battle/presentation/scenery/Shaking.h"
#include "engine/core/Random.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(CameraShakeSingleton, Component) {
    FIELDS(shakeTransform, range, rotation);
}

void CameraShakeSingleton::Shake(Ref<BoardItem> exceptionedCard, int shakeIntensity, float durationTime) {
    const auto strength = static_cast<float>(std::clamp(shakeIntensity, 0, 15));
    exceptionCard = exceptionedCard;
    duration = Shaking::Duration(strength, durationTime);
    intensity = Shaking::Factor(strength);
    sceneItem().SetActive(true);
}

void CameraShakeSingleton::OnCreate() {
    if (!instance) instance = this;
    // The resting place is read once, so a camera that is moved later still returns here after a
    // shake.
    basePosition = shakeTransform->Position();
}

void CameraShakeSingleton::OnFrame() {
    if (duration <= 0) {
        shakeTransform->SetPosition(basePosition);
        return sceneItem().SetActive(false);
    }
    duration -= Time::Delta();
    // Measured from the resting place and not from the last position, so the jolts cannot add up
    // to a drift.
    shakeTransform->SetPosition(basePosition + Shaking::Within(range) * intensity);
    JoltCards();
}

// They settle by their own motion.
void CameraShakeSingleton::JoltCards() const {
    const auto board = Board::Instance();
    if (!board) return;
    for (const auto card : board->cards) {
        if (!card->IsOnDesk() || card.Id() == exceptionCard.Id()) continue;
        // Lopsided on purpose of the range: with a z of 0.2 and an intensity of 2, the jump lies
        // between -0.2 and 0.4, so a card goes up to twice as far towards lower z as away from it.
        const float jump = Random::Range(-0.5f * range.z, range.z) * intensity;
        card->transform().SetPosition(card->transform().Position() - Vec3(0, 0, jump));
        card->curRotation = Shaking::Within(rotation) * intensity;
    }
}

}  // namespace Lumo::Tarvelund
