/*
 * Decides whether a part of a card is visible, either from the kind of card it sits on or from the
 * shared energy flag. The check runs when the part is enabled, when it starts and on a message for
 * its item, so a change of the flag or the card shows at the next of these.
 */
#include "battle/presentation/values/VisualParam_Type.h"

#include "app/helpers/Message.h"
#include "battle/board/Card.h"
#include "engine/core/Loop.h"
#include "engine/render/Renderer.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Graphic.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(VisualParam_Type, Component) {
    FIELDS(creature, epicCreature, magic, magicWithTarget, hasClassType, hasEnergyIndicator);
    OPERATIONS(HandleMessage);
}

void VisualParam_Type::HandleMessage(const Message& message) {
    // The param and values are not read: a message to this item serves as a cue to look at the
    // card again.
    if (message.destName == sceneItem().Name()) UpdateLogo();
}

void VisualParam_Type::UpdateLogo() {
    // The energy flag overrides the card kinds and switches the whole item. The cases below switch
    // one component and leave the item active, with a Renderer taken before a Graphic.
    if (hasEnergyIndicator) return sceneItem().SetActive(ShowEnergyIndicator);
    if (const auto renderer = GetComponent<Renderer>()) return renderer->SetEnabled(SuitsCard());
    if (const auto graphic = GetComponent<Graphic>()) graphic->SetEnabled(SuitsCard());
}

bool VisualParam_Type::SuitsCard() const {
    const auto card = GetComponentInParent<Card>(true);
    if (!card) return false;
    // A class name of two or more characters shows the part on a card of any type. With a shorter
    // one, the type flags below still decide.
    if (hasClassType && support::Length(card->className.Text()) > 1) return true;
    switch (card->type) {
        case BoardItemType::Creature: return creature;
        case BoardItemType::EpicCreature: return epicCreature;
        case BoardItemType::Magic: return magic;
        case BoardItemType::MagicWithTarget: return magicWithTarget;
        default: return false;
    }
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { VisualParam_Type::ShowEnergyIndicator = true; });

}  // namespace

}  // namespace Lumo::Tarvelund
