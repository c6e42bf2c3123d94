#include "app/navigation/GUI_Loading.h"
#include "app/navigation/GUI_Page.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

// The hub that the player reaches after the login.
class GUI_MainMenu : public GUI_Page {
    void OnStart() override {
        Game::matchType = MatchType::Challenge;
        Game::gameModeType = GameModeType::PeriodicLeague;
        Game::SetShowLoader(false);
        Game::Door().Open(0);
    }
};

DESCRIBE_COMPONENT(GUI_MainMenu, GUI_Page) {}

}  // namespace Lumo::Tarvelund
