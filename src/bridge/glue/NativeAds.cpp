#include "app/navigation/GUI_Page.h"
#include "engine/templates/DescribeComponent.h"

// The game shows no native ads. These mark where they would go, and hide themselves.
namespace Lumo::Tarvelund {

class Popup_NativeAd : public GUI_Popup {
    void OnStart() override { SetVisible(false); }
};
DESCRIBE_COMPONENT(Popup_NativeAd, GUI_Popup) {}

class UINativeAds : public Base {
    void OnStart() override { SetVisible(false); }
};
DESCRIBE_COMPONENT(UINativeAds, Base) {}

}  // namespace Lumo::Tarvelund
