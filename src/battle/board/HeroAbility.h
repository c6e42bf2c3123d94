#pragma once

#include "app/widgets/UIEventTrigger.h"

namespace Lumo::Tarvelund {

// The control beside a hero: a tap uses the hero's ability, and a long press explains it.
class HeroAbility : public UIEventTrigger {
public:
    static inline bool Disbaled = false;  // The match is played without abilities.

    Ref<Image> abilityImage;
    Ref<SceneItem> effect;

    // Whether the player can pay for it.
    static bool VerifyEnergy();

    void UseAbility();
    void DisplayHint();
    // Tells the player that the energy does not suffice, and points at it.
    void PointMana();
    void SetAbilityImage(int index);
    void DisplayEffect();

private:
    void OnFrame() override;
    Routine ShowManaPointer();

    float holdTime = 0;
    RoutineHandle pointing_;
};

}  // namespace Lumo::Tarvelund
