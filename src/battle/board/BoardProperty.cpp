/*
 * Holds a number with its limits and a text, and announces changes to the scene item under the
 * property's name. The limit setters announce the limit first and then correct the current value
 * through SetCurrent.
 */
#include "battle/board/BoardProperty.h"

#include "app/helpers/Message.h"

namespace Lumo::Tarvelund {

void BoardProperty::SetMax(int value) {
    maxValue = value;
    Broadcast("Max", value);
    // With 30 of 30, a maximum of 25 sends "Max" 25, then "Cur" 25.
    if (clampValue && curValue > value) SetCurrent(value);
}

void BoardProperty::SetMin(int value) {
    minValue = value;
    Broadcast("Min", value);
    if (clampValue && curValue < value) SetCurrent(value);
}

void BoardProperty::SetCurrent(int value) {
    if (clampValue) value = value < minValue ? minValue : std::min(value, maxValue);
    // Compared after clamping, so 40 against a full 30 stays silent.
    if (std::exchange(curValue, value) != value) Broadcast("Cur", value);
}

void BoardProperty::SetText(std::string value) {
    text = std::move(value);
    Broadcast("Text", 0, text);
}

void BoardProperty::Broadcast(std::string param, int intValue, std::string textValue) const {
    Message::Broadcast(sceneItem, {.destName = propertyName,
                                   .param = std::move(param),
                                   .text = std::move(textValue),
                                   .intValue = intValue,
                                   .boolValue = showEffect});
}

}  // namespace Lumo::Tarvelund
