/*
 * Offers one of two exits and sees to it that the battle is left only once.
 */
#include "battle/screens/result/ResultPage.h"

#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(ResultPage, GUI_Page) {
    FIELDS(backToBattle, backToDefault);
    OPERATIONS(BackToBattle, BackToDefault);
}

void ResultPage::ShowExit(bool playAgain) {
    backToBattle->SetActive(playAgain);
    backToDefault->SetActive(!playAgain);
}

void ResultPage::Leave(bool goToBattle) {
    // The flag is set before leaving, so a second press or a timed departure does nothing.
    if (!std::exchange(isClosing, true)) Game::GameFinishedBackToMenu(goToBattle);
}

}  // namespace Lumo::Tarvelund
