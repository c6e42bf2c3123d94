#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// A bar with a "value/maximum" label, both of which count towards a new value.
class UIProgressBar : public Base {
public:
    bool blend = true;
    int stringFormat = 0;    // A string that takes the value and the maximum.
    Ref<RectTransform> bar;  // The first image below it, unless one is named.
    Ref<Label> label;        // Likewise.
    float width = 0;         // Of the full bar; taken when it starts.
    float currValue = 0;
    float nextValue = 0;
    float maxValue = 999999;

    // Shows the value without counting.
    virtual void Setup(float current, float maximum);
    virtual void UpdateData(float current, float maximum);
    // Shows the experience inside its level, and gives the level.
    virtual int UpdateData(float totalXp);

    virtual void UpdateNumber();
    virtual void ComputeBarSize();
    virtual void DisplayText();

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Lumo::Tarvelund
