#pragma once

#include <array>

#include "app/navigation/GUI_Page.h"
#include "protocol/payloads/ProfileRecords.h"

namespace Lumo::Tarvelund {

class UIQuickHelp;

// What lies over the board during a duel. The target page takes its place for a moment, after which it is made anew.
class GUI_InGame : public GUI_Page {
public:
    Ref<Button> stickerButton;
    Ref<UIQuickHelp> quickHelp;
    Ref<Label> playerName;

    void OnSettings();
    void OnSticker();
    // Each side's profile is fetched once in the life of the page.
    void DisplayProfileSummery(bool opponentSide);
    static void TurnEnded(std::string desc);

    // A duel is left only through the settings.
    void Back() override { OpenSettings(); }

private:
    void OnStart() override;
    void OpenSticker();
    void RestStickerButton(float seconds);

    std::array<std::optional<ProfileSummary>, 2> profileSummery;  // The player's, then the opponent's.
};

}  // namespace Lumo::Tarvelund
