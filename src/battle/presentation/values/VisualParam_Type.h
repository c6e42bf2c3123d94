#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

struct Message;

// A part that shows only on certain kinds of card, or only in matches that are played with energy.
class VisualParam_Type : public Component {
public:
    // The server says so when a match starts.
    static inline bool ShowEnergyIndicator = true;

    bool creature = false;
    bool epicCreature = false;
    bool magic = false;
    bool magicWithTarget = false;
    bool hasClassType = false;
    bool hasEnergyIndicator = false;

    void HandleMessage(const Message& message);
    void UpdateLogo();

private:
    void OnEnable() override { UpdateLogo(); }
    void OnStart() override { UpdateLogo(); }
    bool SuitsCard() const;
};

}  // namespace Lumo::Tarvelund
