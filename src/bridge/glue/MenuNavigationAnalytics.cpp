#include "app/navigation/GUI_Page.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

std::string ReportedName(const Component& component) {
    return support::Replace(component.sceneItem().Name(), "(Clone)", "");
}

}  // namespace

// Reports each click of the button on its item, under the name of the page, or else the popup, that it lies in.
class MenuNavigationAnalytics_ButtonClicked : public Component {
    void OnCreate() override {
        GetComponent<Button>()->onClick.AddListener([self = Ref(this)] {
            if (self) self->Report();
        });
    }

    // The click may already have hidden the screen.
    void Report() const {
        Ref<Base> screen = GetComponentInParent<GUI_Page>(true);
        if (!screen) screen = GetComponentInParent<GUI_Popup>(true);
        AnalyticsManager::MenuNavigation::SendButtonClicked(screen ? ReportedName(*screen) : "", ReportedName(*this));
    }
};
DESCRIBE_COMPONENT(MenuNavigationAnalytics_ButtonClicked, Component) {}

// Reports that its item has appeared.
class MenuNavigationAnalytics_UiOpened : public Component {
    void OnStart() override { AnalyticsManager::MenuNavigation::SendUiOpened(ReportedName(*this)); }
};
DESCRIBE_COMPONENT(MenuNavigationAnalytics_UiOpened, Component) {}

}  // namespace Lumo::Tarvelund
