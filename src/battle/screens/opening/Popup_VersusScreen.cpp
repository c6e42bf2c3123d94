/*
 * Fills in both heroes' pictures and names, and closes the popup eight seconds after it starts.
 */
#include "battle/screens/opening/Popup_VersusScreen.h"

#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Popup_VersusScreen, GUI_Popup) {
    FIELDS(playerImage, opponentImage, playerName, opponentName);
}

void Popup_VersusScreen::Setup(std::shared_ptr<Sprite> playerHero, std::shared_ptr<Sprite> oppHero) {
    playerImage->sprite = std::move(playerHero);
    opponentImage->sprite = std::move(oppHero);
    playerName->SetText(PlayerName(game().player.NickName()));
    opponentName->SetText(PlayerName(game().opponent.NickName()));
}

void Popup_VersusScreen::OnStart() {
    // Calls the base class by name, because this class overrides Back to do nothing and a plain
    // Back() would leave the popup open.
    DelayCall(8, [this] { GUI_Popup::Back(); });
}

}  // namespace Lumo::Tarvelund
