#pragma once

#include "app/Base.h"
#include "engine/core/Loop.h"

namespace Lumo::Tarvelund {

// The switch that insures the league score for the coming match. It is off each time it appears.
class UIScoreShield : public Base {
public:
    Ref<SceneItem> check;
    Ref<SceneItem> uncheck;
    Ref<SceneItem> cover;
    Ref<Label> price;

    // Still holds after the page has gone.
    static bool Enabled() { return canUseArmor && armorEnabled; }

    // It stays in sight either way, but covered and out of use.
    void SetVisible(bool visible) override;
    void OnTouched();

private:
    void OnEnable() override;
    void Switch(bool on);

    static inline bool canUseArmor = true;
    static inline bool armorEnabled = false;
    // A new run of the game starts without what the last one left here.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] {
        canUseArmor = true;
        armorEnabled = false;
    });
};

}  // namespace Lumo::Tarvelund
