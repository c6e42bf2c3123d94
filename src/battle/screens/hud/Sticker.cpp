/*
 * Gives a bubble its two roles: touched in the picker, it hands its index to the popup, and after
 * Use it plays its entrance, waits for lifeTime and then closes and destroys itself.
 */
#include "battle/screens/hud/Sticker.h"

#include "app/helpers/GeneralEM.h"
#include "battle/screens/hud/Popup_Sticker.h"
#include "engine/animation/Animation.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Sticker, Component) {
    FIELDS(lifeTime, index);
    OPERATIONS(OnTouch);
}

Ref<Sticker> Sticker::SetText(std::string text) {
    GeneralEM::SetText(*GetComponentInChildren<Label>(), std::move(text));
    return this;
}

void Sticker::OnTouch() {
    const auto picker = Popup_Sticker::Instance();
    if (picker && index >= 0) picker->OnStickerSelect(index);
}

void Sticker::Use() {
    // OnTouch ignores an index below 0, so a bubble on display cannot be sent again.
    index = -1;
    Schedule("CloseMe", lifeTime, [this] { CloseMe(); });
    GetComponent<Animation>()->Play("Sticker_Open");
    if (const auto button = GetComponentInChildren<Button>()) button->SetEnabled(false);
}

void Sticker::CloseMe() {
    GetComponent<Animation>()->Play("Sticker_Close");
    Destroy(sceneItem(), 1);
}

}  // namespace Lumo::Tarvelund
