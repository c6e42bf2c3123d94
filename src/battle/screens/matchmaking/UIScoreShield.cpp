/*
 * Switches the score shield on and off for the coming match, if the player has enough stones for
 * it. A touch only flips the switch and explains it, and no stones are taken here.
 */
#include "battle/screens/matchmaking/UIScoreShield.h"

#include "app/dialogs/UINotificationBox.h"
#include "app/root/Game.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int tooFewStonesText = 101611;
constexpr int explanationText = 101612;

}  // namespace

DESCRIBE_COMPONENT(UIScoreShield, Base) {
    FIELDS(check, uncheck, cover, price);
    OPERATIONS(OnTouched);
}

void UIScoreShield::OnEnable() {
    const Player& player = game().player;
    // Worked out only when the component is enabled. OnTouched relies on this result and does not
    // look at the stones again.
    canUseArmor = player.Stone() >= player.BuyArmorCost();
    price->SetText(PersianText(player.BuyArmorCost()));
    // The shield starts switched off each time, so it has to be chosen anew.
    Switch(false);
}

void UIScoreShield::SetVisible(bool visible) {
    cover->SetActive(!visible);
    GetComponent<Button>()->interactable = visible;
}

void UIScoreShield::OnTouched() {
    if (!canUseArmor) {
        UINotificationBox::Show(tooFewStonesText);
        return;
    }
    Switch(!armorEnabled);
    Popup_MessageBoxAutoHide::Show(explanationText, 250, 100)->SetPosition(-20, 165)->SetArrow(-170, 165, 0);
}

void UIScoreShield::Switch(bool on) {
    armorEnabled = on;
    check->SetActive(on);
    uncheck->SetActive(!on);
}

}  // namespace Lumo::Tarvelund
