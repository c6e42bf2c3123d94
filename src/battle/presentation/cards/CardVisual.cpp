/*
 * Keeps a card's look in step with its data by broadcasting values to named items below it. The
 * manager activates one look and deactivates the other; activation leads to OnEnable, which sends
 * the card's present state again. Death replaces both looks with the remains, after which
 * switching does nothing.
 */
#include "battle/presentation/cards/CardVisual.h"

#include "app/content/CardManager.h"
#include "app/helpers/Message.h"
#include "battle/board/Card.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(CardVisual, Base) {
    FIELDS(hasName, hasDesc, hasAttackSign);
}

DESCRIBE_COMPONENT(CardVisualManager, Component) {
    FIELDS(inHandVisual, OnDeskVisual, cardDeathProtoform);
    OPERATIONS(HandleMessage);
}

void CardVisual::OnEnable() {
    const auto card = GetComponentInParent<Card>(true);
    // A code shorter than two characters counts as no card to show.
    if (!card || card->code.size() < 2) return;

    ShowValues(*card);
    if (hasName || hasDesc) {
        ShowTexts(*card);
    } else if (hasAttackSign) {
        // A status broadcasts by itself only when an input changes, so marks that changed while
        // this look was hidden must be sent again here.
        card->actionReady.UpdateVisual();
        for (const CardEffectStatus* keyword : card->Keywords()) keyword->UpdateVisual();
        card->deactivated.UpdateVisual();
    }
    Message::Broadcast(sceneItem(), {.destName = "Effects", .param = "MagicSpell"});
    card->positionOffset = Vec3(0);
}

void CardVisual::ShowValues(const Card& card) const {
    for (const Message& message : {
             Message{.destName = "Face", .param = "Text", .text = card.code},
             Message{.destName = "Rarity", .param = "Cur", .intValue = card.rarity.Cur()},
             Message{.destName = "Energy", .param = "Cur", .intValue = card.energy.Cur()},
             Message{.destName = "Health", .param = "Max", .intValue = card.health.Max()},
             Message{.destName = "Health", .param = "Cur", .intValue = card.health.Cur()},
             Message{.destName = "Attack", .param = "Cur", .intValue = card.attack.Cur()},
             Message{.destName = "Class", .param = "Text", .text = card.className.Text()},
         }) {
        Message::Broadcast(sceneItem(), message);
    }
}

void CardVisual::ShowTexts(const Card& card) const {
    const auto* spec = CardManager::GetSpecByCode(card.code);
    // Without a spec the texts stay as they were.
    if (!spec) return;
    if (hasName) Message::Broadcast(sceneItem(), {.destName = "Name", .param = "Text", .text = spec->name()});
    if (hasDesc) Message::Broadcast(sceneItem(), {.destName = "Desc", .param = "Text", .text = spec->desc()});
}

void CardVisualManager::OnCreate() {
    card = GetComponentInParent<Card>(true);
}

void CardVisualManager::HandleMessage(const Message& message) {
    if (message.destName != sceneItem().Name()) return;
    if (message.param == "Shrink") Shrink();
    if (message.param == "Expand") Expand();
    if (message.param == "Death") Death();
}

void CardVisualManager::Show(Ref<SceneItem> shown, Ref<SceneItem> hidden) {
    if (!shown) return;  // The card has died.
    shown->SetActive(true);
    hidden->SetActive(false);
    CheckSide();
}

void CardVisualManager::Death() {
    // An empty inHandVisual means the card has already died, so a repeated "Death" makes no second
    // set of remains.
    if (!inHandVisual) return;
    Instantiate(cardDeathProtoform, sceneItem());
    Destroy(inHandVisual);
    Destroy(OnDeskVisual);
}

void CardVisualManager::CheckSide() {
    // Both conditions must hold for the half turn about y; without a card the item faces forward.
    // Show calls this on each switch, but a change of hand or side without a switch needs a call
    // of its own.
    const bool isHidden = card && card->IsOpponentSide() && card->IsInHand();
    transform().SetLocalEulerAngles({0, isHidden ? 180 : 0, 0});
}

}  // namespace Lumo::Tarvelund
