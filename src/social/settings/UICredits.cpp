/*
 * Rolls the credits by lowering the scroll position from 1, the top, and writes the version label.
 */
#include "social/settings/UICredits.h"

#include "engine/platform/AppInfo.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UICredits, Component) {
    FIELDS(speed, scrollRect);
}

DESCRIBE_COMPONENT(UIDisplayVersion, Component) {}

void UICredits::OnEnable() {
    if (!scrollRect) scrollRect = GetComponent<ScrollView>();
    scrollRect->SetVerticalPosition(1);
}

void UICredits::OnFrame() {
    // Scaling by the frame time keeps the pace the same at any frame rate: at a speed of 0.05 the
    // whole way takes 20 seconds.
    const float position = scrollRect->NormalizedPosition().y - Time::Delta() * speed;
    scrollRect->SetVerticalPosition(position > 0 ? position : 1);
}

void UIDisplayVersion::OnStart() {
    GetComponent<Label>()->SetText("Version " + std::string(AppInfo::Version));
}

}  // namespace Lumo::Tarvelund
