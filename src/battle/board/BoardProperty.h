#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// A value that a card or hero displays. Each change is broadcast to the item's visual parts of the same name, so the
// model never touches a renderer.
class BoardProperty {
public:
    BoardProperty(std::string propertyName, bool clampValue)
        : propertyName(std::move(propertyName)), clampValue(clampValue) {}

    bool showEffect = false;  // Goes along with every broadcast.
    Ref<SceneItem> sceneItem;

    int Max() const { return maxValue; }
    int Min() const { return minValue; }
    int Cur() const { return curValue; }
    const std::string& Text() const { return text; }

    void SetMax(int value);
    void SetMin(int value);
    // The only one that says nothing when the value stays the same.
    void SetCurrent(int value);
    void SetText(std::string value);

private:
    void Broadcast(std::string param, int intValue, std::string textValue = {}) const;

    std::string propertyName;
    std::string text;
    int curValue = -999;
    int maxValue = 999;
    int minValue = 0;
    bool clampValue;
};

}  // namespace Lumo::Tarvelund
