#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// One mark of a card or hero, such as "can act" or "frozen". The match enables it, the board may hide it, and a
// training script may force it either way. Every change is broadcast to the item's visual parts.
class CardEffectStatus {
public:
    static constexpr int Unset = -1;

    CardEffectStatus(std::string nodeName, std::string effectName)
        : nodeName(std::move(nodeName)), effectName(std::move(effectName)) {}

    Ref<SceneItem> sceneItem;  // Where the broadcasts start.
    std::string nodeName;
    std::string effectName;

    bool Enabled() const { return enabled == 1; }
    bool Visible() const { return visible == 1; }
    bool Force() const { return force == 1; }
    // Whether the mark shows.
    bool Highlighted() const { return force == Unset ? Enabled() && Visible() : Force(); }

    // These take 0 or 1, and so a flag. Forcing with `Unset` hands the mark back to the other two.
    void SetEnabled(int value) { Set(enabled, value); }
    void SetVisible(int value) { Set(visible, value); }
    void SetForce(int value) { Set(force, value); }

    void UpdateVisual() const;

private:
    void Set(int& input, int value);

    int enabled = Unset;
    int visible = 1;
    int force = Unset;
};

}  // namespace Lumo::Tarvelund
