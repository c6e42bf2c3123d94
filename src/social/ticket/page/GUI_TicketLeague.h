#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

class UiTicketLeagueHintPanel;
class UiTicketLeaguePanelController;

// The ticket league's page: three tabs, and a battle button that says why when it refuses.
class GUI_TicketLeague : public GUI_Page {
public:
    Ref<UiTicketLeaguePanelController> panelController;
    Ref<Button> battleButton;
    Ref<RectTransform> battleButtonDeactiveImage;
    Ref<UiTicketLeagueHintPanel> battleButtonHintPanel;
    Ref<Button> backButton;

    // Only the first call counts.
    void Setup(TicketLeaguePanelState targetPanel);
    void GoToBattle();
    // Also asks for the profile, so that the menu shows the tickets and assets as they are now.
    void Back() override;

private:
    static constexpr float RefreshRateSeconds = 1;

    void OnStart() override;
    void OnFrame() override;
    void OnBattleButton();

    bool isSetup = false;
    float refreshTimer = 0;
};

}  // namespace Lumo::Tarvelund
