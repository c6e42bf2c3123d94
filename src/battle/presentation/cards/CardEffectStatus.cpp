/*
 * Stores a mark's inputs and broadcasts the combined result when an input changes, even if that
 * result stays the same.
 */
#include "battle/presentation/cards/CardEffectStatus.h"

#include "app/helpers/Message.h"

namespace Lumo::Tarvelund {

void CardEffectStatus::UpdateVisual() const {
    Message::Broadcast(sceneItem, {.destName = nodeName, .param = effectName, .boolValue = Highlighted()});
}

void CardEffectStatus::Set(int& input, int value) {
    if (std::exchange(input, value) != value) UpdateVisual();
}

}  // namespace Lumo::Tarvelund
