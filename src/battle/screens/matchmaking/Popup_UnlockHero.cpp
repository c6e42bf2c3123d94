/*
 * Shows the player's current hero opposite a locked one and starts the single-player duel between
 * them. Setup has to come first, as OnBattle fights the hero that it stored.
 */
#include "battle/screens/matchmaking/Popup_UnlockHero.h"

#include "app/content/HeroManager.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/hints/Popup_Help.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int helpText = 101672;

void ShowHero(HeroType hero, Asset look, Image& face, Image& ability, Label& name) {
    face.sprite = HeroManager::GetHeroImage(hero, look);
    // The hero type is used directly as the index, and at() throws if the list has no entry for
    // it.
    ability.sprite = HeroManager::CurrentImagesModel().heroAbility.at(static_cast<size_t>(hero));
    name.SetText(Base::PersianText(HeroManager::GetHeroName(hero, look)));
}

}  // namespace

DESCRIBE_COMPONENT(Popup_UnlockHero, GUI_Popup) {
    FIELDS(playerHeroFace, playerAbility, playerName, opponentHeroFace, opponentAbility, opponentName);
    OPERATIONS(OnBattle, OnQuickHelp);
}

void Popup_UnlockHero::Setup(HeroType hero) {
    opponentHero = hero;
    const Player& player = game().player;
    ShowHero(player.CurrentHero(), player.CurrentHeroFace(), *playerHeroFace, *playerAbility, *playerName);
    ShowHero(hero, Asset::Null, *opponentHeroFace, *opponentAbility, *opponentName);
}

void Popup_UnlockHero::OnBattle() {
    // Leaves the hero's number behind for GUI_SelectHero, which shows the help on unlocked heroes
    // when it starts and finds a value above 0. A hero that is already unlocked leaves it
    // unchanged.
    if (!game().player.IsHeroUnlocked(opponentHero)) UIHelpHeroInfo::heroIndex = static_cast<int>(opponentHero);
    Game::LoadSinglePlayer(opponentHero);
}

void Popup_UnlockHero::OnQuickHelp() {
    Popup_MessageBox::Show(helpText, 550, 250);
}

}  // namespace Lumo::Tarvelund
