#include "app/Base.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"

namespace Lumo::Tarvelund {

// Makes the control on its item click.
class UIClickSound : public Base, public PointerHandler {
public:
    bool audible = true;
    std::string sound;  // See Base::PlaySound.

private:
    // Asked at the press, for the control's own action may disable it before the click arrives here.
    void OnPointerDown(const PointerEvent&) override {
        const auto control = GetComponent<Control>();
        wasUsable_ = !control || control->IsUsable();
    }

    void OnPointerClick(const PointerEvent&) override {
        if (audible && wasUsable_) PlaySound(sound);
    }

    bool wasUsable_ = true;
};

DESCRIBE_COMPONENT(UIClickSound, Base) {
    FIELDS(audible, sound);
}

}  // namespace Lumo::Tarvelund
