#include "meta/collection/GUI_OpenCardPack.h"

#include "app/helpers/TransformEM.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "meta/collection/packs/CardPacks.h"
#include "meta/collection/packs/UICardParent_Pack.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(GUI_OpenCardPack, GUI_Page) {
    FIELDS(cardScale, explodeArea, cardContainer);
    OPERATIONS(DropCard);
}

void GUI_OpenCardPack::OnStart() {
    Game::Door().Open(0);
}

void GUI_OpenCardPack::DropCard(Ref<UICardParent_Pack> card) {
    const float width = cardContainer->Size().x;
    TransformEM::SetParent(card->sceneItem(), cardContainer->sceneItem(), true, true, true);
    card->destPosition = {width / 3 * static_cast<float>(card->index) - width / 2, 0, 0};
    card->destScale = Vec3(cardScale);
}

void GUI_OpenCardPack::CollectAll() {
    for (const auto cell : cardContainer->sceneItem().Children()) cell->SendMessage("GoAway");
}

// The pack has been opened on the server already, so its cards are not lost to an impatient back key: the first one
// shows them all at once, and the next one leaves.
void GUI_OpenCardPack::Back() {
    const auto opening = explodeArea->GetComponentInChildren<UICardPack>();
    if (opening && opening->HasCardsLeft()) return opening->RevealAtOnce();
    TransformEM::RemoveChildren(explodeArea->sceneItem());
    TransformEM::RemoveChildren(cardContainer->sceneItem());
    network().GetProfile();
    game().playerCards->GetCardsFromServer();
    GUI_Page::Back();
}

}  // namespace Lumo::Tarvelund
