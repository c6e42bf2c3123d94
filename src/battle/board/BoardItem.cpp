/*
 * Applies named battle values to a card's or hero's properties, which broadcast them to the visual
 * parts. OnCreate has to run before any value is set, because it gives each property and mark the
 * scene item it works on. SetParam goes through ReadParam, so a text that is no number changes
 * nothing.
 */
#include "battle/board/BoardItem.h"

#include <fmt/format.h>

#include "battle/board/Board.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(BoardItem, Base) {
    FIELDS(type, side);
}

void BoardItem::OnCreate() {
    for (BoardProperty* property : {&face, &energy, &attack, &health}) property->sceneItem = sceneItem();
    for (CardEffectStatus* mark : {&actionReady, &isTarget, &isAttacker}) mark->sceneItem = sceneItem();
    position = transform().Position();
}

Ref<CardAnimation> BoardItem::Animation() {
    // Looked up on first use and kept from then on.
    if (!cardAnimation) cardAnimation = GetComponent<CardAnimation>();
    return cardAnimation;
}

bool BoardItem::VerifyEnergy() const {
    return Board::Instance()->ownHero->AvailableEnergy() >= energy.Cur();
}

std::optional<int> BoardItem::ReadParam(std::string_view param, std::string_view value) const {
    const auto number = support::TryParse<int>(value);
    if (!number) ReturnError(fmt::format("The {} of card {} is not a number: '{}'", param, ingameId, value));
    return number;
}

bool BoardItem::SetParam(std::string_view param, std::string_view value, bool showEffect) {
    // The name is checked before the text is parsed, so an unknown name returns false without
    // logging an error.
    const bool isKnown =
        param == "health" || param == "maxHealth" || param == "damage" || param == "energy" || param == "maxEnergy";
    const auto number = isKnown ? ReadParam(param, value) : std::nullopt;
    if (!number) return false;

    if (param == "health") {
        health.showEffect = showEffect;
        // This must come before SetCurrent, since it needs the old health: going from 20 to 17
        // passes -3.
        if (showEffect && *number < health.Cur()) Animation()->TakeDamage(std::max(*number, -999) - health.Cur());
        health.SetCurrent(*number);
    } else if (param == "maxHealth") {
        health.SetMax(*number);
    } else if (param == "damage") {
        attack.showEffect = showEffect;
        attack.SetCurrent(*number);
    } else {
        energy.showEffect = showEffect;
        // The energy property does not clamp itself, so the limit is applied here: 130 becomes
        // 100. A maximum is stored as given.
        param == "energy" ? energy.SetCurrent(std::clamp(*number, 0, 100)) : energy.SetMax(*number);
    }
    return true;
}

}  // namespace Lumo::Tarvelund
