#pragma once

#include <memory>

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// Presents the two heroes before a duel. It closes by itself, and in no other way.
class Popup_VersusScreen : public GUI_Popup {
public:
    Ref<Image> playerImage;
    Ref<Image> opponentImage;
    Ref<Label> playerName;
    Ref<Label> opponentName;

    void Setup(std::shared_ptr<Sprite> playerHero, std::shared_ptr<Sprite> oppHero);
    void Back() override {}

private:
    void OnStart() override;
};

}  // namespace Lumo::Tarvelund
