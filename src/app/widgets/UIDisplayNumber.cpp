/*
 * Eases a shown number towards its target and writes it, rounded, to a label. Setup makes the
 * shown value and the target equal, so nothing is left to count until a new target is set.
 */
#include "app/widgets/UIDisplayNumber.h"

#include "app/content/GameStringTable.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIDisplayNumber, Base) {
    FIELDS(blend, stringFormat, display);
}

void UIDisplayNumber::OnCreate() {
    if (!display) display = GetComponent<Label>();
}

int UIDisplayNumber::Setup(int value) {
    currentValue = nextValue = static_cast<float>(value);
    DisplayText();
    return value;
}

int UIDisplayNumber::IntValue() const {
    return support::RoundToInt(nextValue);
}

int UIDisplayNumber::CurIntValue() const {
    return support::RoundToInt(currentValue);
}

float UIDisplayNumber::Count(float shown, float target, bool blend) {
    if (!blend) return target;
    const float next = Lerp(shown, target, Time::Delta() * 2);
    // Near a large target a step is too small for a float to take, and the count would never end.
    const bool isStuck = next == shown && Time::Delta() > 0;
    // At 0.05 s a frame, a count from 0 to 100 shows 10, then 19, in ever smaller steps. The jump
    // over the last 0.1 ends it exactly on the target, which Modified needs to turn false.
    return isStuck || std::abs(target - next) < 0.1f ? target : next;
}

void UIDisplayNumber::DisplayText() {
    if (!display) return;
    display->SetText(stringFormat > 0 ? GameStringTable::Get(stringFormat, true, CurIntValue())
                                      : PersianText(CurIntValue()));
}

}  // namespace Lumo::Tarvelund
