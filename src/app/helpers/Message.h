#pragma once

#include <any>

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// What the model tells the visual parts of a card or hero. It passes every active item below the one it is sent to;
// a receiver (a component with the operation "HandleMessage") acts only if `destName` is its item's name.
struct Message {
    std::string destName;
    std::string param;
    std::string text;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
    std::any objValue;

    // Nothing happens for an absent item. Name only what matters:
    //     Message::Broadcast(card, {.destName = "Health", .param = "Cur", .intValue = 3});
    static void Broadcast(Ref<SceneItem> sceneItem, Message message) {
        if (sceneItem) sceneItem->BroadcastMessage("HandleMessage", std::move(message));
    }
};

}  // namespace Lumo::Tarvelund
