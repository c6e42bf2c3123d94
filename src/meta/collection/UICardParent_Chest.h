#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// The cell of a card that was won: it says which hero can play the card.
class UICardParent_Chest : public Base {
public:
    Ref<Label> groupName;
    Ref<Image> groupLogo;  // May be absent.

    void UpdateData(std::string_view cardCode);

    // "Hunter", "Neutral" and so on, ready for display.
    static std::string GroupNameOf(std::string_view cardCode);
};

}  // namespace Lumo::Tarvelund
