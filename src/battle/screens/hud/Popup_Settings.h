#pragma once

#include "app/helpers/Stored.h"
#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

class UISettings;

// The settings as a popup, with the game's links. In a duel it is also the way to give up or to report the opponent.
class Popup_Settings : public GUI_Popup {
public:
    // The nickname that was reported last, which cannot be reported again.
    static inline const Stored<std::string> ReportedBadName{"Settings.ReportedBadName"};

    Ref<Button> discord;
    Ref<Button> twitch;
    Ref<Button> reddit;
    Ref<Button> telegramSupport;
    Ref<Button> telegramChannel;
    Ref<Button> instageram;
    Ref<Button> facebook;
    Ref<UISettings> settingsContainer;
    Ref<Button> surrenderButton;
    Ref<Button> exitTrainingButton;
    Ref<Button> reportBadNameButton;

    void OnSurrending();
    void OnExitTraining();
    void ReportNickName();
    void Back() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void SetUpLinks();
    void AskToWithdraw(int question);
    static void DoOnSurrending(bool onYes);
};

}  // namespace Lumo::Tarvelund
