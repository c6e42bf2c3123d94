#pragma once

#include "battle/board/Card.h"

namespace Lumo::Tarvelund {

enum class GameBoolean { False, True };
DESCRIBE_ENUM(GameBoolean, False, True);

// What a card's clips can set off. It lies beside the player of those clips, on the card or below it.
class CardAnimationEvents : public Component {
public:
    enum class ShakeReason { PutOnGround, Attack };

    // While this is false the card does not glide to its place, so that a clip can move it.
    void UpdateCardPosition(GameBoolean update) { card().updatePosition = update == GameBoolean::True; }
    void MulCardSpeed(float factor) { card().speed *= factor; }
    void DivCardSpeed(float divisor) { card().speed /= divisor; }
    void MovementMode(Card::MovementMode mode) { card().movementMode = mode; }
    // By the card's attack. Only a strong card shakes the table by landing.
    void ShakeCamera(ShakeReason reason);
    void PlayAnimSound(const std::string& name);
    void SpawnEffect(int id);
    void EnableEffect(const std::string& name) { SwitchEffect(name, true); }
    void DisableEffect(const std::string& name) { SwitchEffect(name, false); }
    // Changes to the desk's look, in the middle of a placing.
    void Shrink();

private:
    Card& card();
    void SwitchEffect(const std::string& name, bool on) const;

    Ref<Card> card_;
};

DESCRIBE_ENUM(CardAnimationEvents::ShakeReason, PutOnGround, Attack);

}  // namespace Lumo::Tarvelund
