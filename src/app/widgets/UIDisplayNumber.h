#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// A number that counts towards its target. It does not step by itself: a subclass, or whoever owns it, calls
// UpdateNumber and DisplayText in each frame.
class UIDisplayNumber : public Base {
public:
    bool blend = true;
    int stringFormat = 0;  // A string with one argument; with 0 or less, the plain number.
    Ref<Label> display;    // The label on its own item, if there is one.
    float currentValue = 0;
    float nextValue = 0;

    // Shows the value at once, and gives it back.
    int Setup(int value);

    // The target.
    int IntValue() const;
    void SetIntValue(int value) { nextValue = static_cast<float>(value); }
    float FloatValue() const { return nextValue; }
    void SetFloatValue(float value) { nextValue = value; }
    // What is shown.
    int CurIntValue() const;
    float CurFloatValue() const { return currentValue; }
    std::string StrIntValue() const { return std::to_string(CurIntValue()); }
    bool Modified() const { return currentValue != nextValue; }

    void UpdateNumber() { currentValue = Count(currentValue, nextValue, blend); }
    virtual void DisplayText();

    // One frame's step of every counting widget.
    static float Count(float shown, float target, bool blend);

    void OnCreate() override;
};

}  // namespace Lumo::Tarvelund
