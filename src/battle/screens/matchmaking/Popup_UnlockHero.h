#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund {

// Offers the duel against a locked hero, who joins whoever wins it.
class Popup_UnlockHero : public GUI_Popup {
public:
    Ref<Image> playerHeroFace;
    Ref<Image> playerAbility;
    Ref<Label> playerName;
    Ref<Image> opponentHeroFace;
    Ref<Image> opponentAbility;
    Ref<Label> opponentName;

    void Setup(HeroType hero);
    void OnBattle();
    void OnQuickHelp();

private:
    HeroType opponentHero{};
};

}  // namespace Lumo::Tarvelund
