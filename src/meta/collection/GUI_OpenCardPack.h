#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

class UICardParent_Pack;

// Where packs are opened, one at a time, and their cards line up.
class GUI_OpenCardPack : public GUI_Page {
public:
    float cardScale = 0.38f;
    Ref<RectTransform> explodeArea;
    Ref<RectTransform> cardContainer;

    // Takes a card from the pack, and sends it to its place in the row.
    void DropCard(Ref<UICardParent_Pack> card);
    // Sends the row away.
    void CollectAll();
    void Back() override;

private:
    void OnStart() override;
};

}  // namespace Lumo::Tarvelund
