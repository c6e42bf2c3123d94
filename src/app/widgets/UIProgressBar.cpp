/*
 * Moves a shown value towards a target frame by frame and draws it as the width of a bar and as
 * text. Setup sets both values at once, while UpdateData changes the target and the maximum.
 * OnFrame then steps the value, sizes the bar and writes the label, in that order, so that bar and
 * text agree.
 */
#include "app/widgets/UIProgressBar.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/TransformEM.h"
#include "app/player/ConstantVariables.h"
#include "app/widgets/UIDisplayNumber.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIProgressBar, Base) {
    FIELDS(blend, stringFormat, bar, label, maxValue);
}

void UIProgressBar::OnStart() {
    if (!bar) bar = GetComponentInChildren<Image>()->rectTransform();
    if (!label) label = GetComponentInChildren<Label>();
    // This width counts as full from here on: if it is 200, a value of 30 out of 120 gives a bar
    // of 50.
    width = bar->SizeDelta().x;
}

void UIProgressBar::OnFrame() {
    UpdateNumber();
    ComputeBarSize();
    if (label) DisplayText();
}

void UIProgressBar::Setup(float current, float maximum) {
    currValue = nextValue = std::min(current, maximum);
    maxValue = maximum;
}

void UIProgressBar::UpdateData(float current, float maximum) {
    nextValue = std::min(current, maximum);
    maxValue = maximum;
}

int UIProgressBar::UpdateData(float totalXp) {
    float range = 0;
    const int level = ConstantVariables::ComputeLevel(totalXp, range);
    UpdateData(totalXp, range);
    return level;
}

void UIProgressBar::UpdateNumber() {
    currValue = UIDisplayNumber::Count(currValue, nextValue, blend);
}

void UIProgressBar::ComputeBarSize() {
    TransformEM::SetAnchordWidth(*bar, width * InverseLerp(0, maxValue, currValue));
}

void UIProgressBar::DisplayText() {
    const int current = support::RoundToInt(currValue);
    const int maximum = support::RoundToInt(maxValue);
    // With a stringFormat of 0 or less there is no string to look up, so ProgressText builds the
    // label.
    label->SetText(stringFormat > 0 ? GameStringTable::Get(stringFormat, true, current, maximum)
                                    : ProgressText(current, maximum));
}

}  // namespace Lumo::Tarvelund
