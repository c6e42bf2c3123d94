#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

class Card;

// Holds a card of the board up to be read. Meanwhile the battle's playback stands still and the board takes no touch.
class CardHold {
public:
    // `shift` moves the card from its usual place, in world units.
    void Begin(Ref<Card> card, Vec3 shift = Vec3(0));
    // Once a frame, for the board would put the card back.
    void Renew() const;
    // Lets the battle go on, even if the card has gone meanwhile.
    void End();
    bool IsOn() const { return isOn_; }

private:
    Ref<Card> card_;
    Vec3 shift_{0};
    bool isOn_ = false;
};

}  // namespace Lumo::Tarvelund
