/*
 * Shows the current hero at large and fills a bar with the games played towards the next step.
 * DisplayHeroInfo reads everything from the player and sets the target number. OnFrame then moves
 * the shown number on and sizes the bar to match it, so the bar grows along with the count.
 */
#include "battle/screens/matchmaking/UISelectHeroInfo.h"

#include "app/content/GameStringTable.h"
#include "app/content/HeroManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "app/root/Game.h"
#include "battle/screens/matchmaking/UISelectHeroFace.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/UINotificon.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

// The hero's index is added to this, so the hero with index 3 has its ability under 103403.
constexpr int abilityTexts = 103400;

}  // namespace

DESCRIBE_COMPONENT(UISelectHeroInfo, UIDisplayNumber) {
    FIELDS(heroFace, heroName, heroLogo, heroDesc, heroBar, selectHeroFace);
    OPERATIONS(OnSelectFace, DisplayHeroInfo);
}

void UISelectHeroInfo::OnSelectFace() {
    if (selectHeroFace->IsOpen()) {
        selectHeroFace->Close();
    } else {
        selectHeroFace->Open();
    }
    UINotificon::SetHeroPicture(false);
}

void UISelectHeroInfo::DisplayHeroInfo() {
    const Player& player = game().player;
    const HeroType hero = player.CurrentHero();
    const int index = static_cast<int>(hero);
    heroFace->sprite = HeroManager::GetHeroImage(hero, player.CurrentHeroFace());
    heroName->SetText(PersianText(HeroManager::GetHeroName(hero, player.CurrentHeroFace())));
    heroLogo->sprite = HeroManager::CurrentImagesModel().heroSymbol.at(index);
    const std::string ability = GameStringTable::Get(abilityTexts + index, false);
    GeneralEM::SetText(*heroDesc, PersianText(support::Replace(ability, "\n", " ")));

    // Beyond the last level there is no range, and the bar stays empty.
    barRange = player.LevelRange();
    // Only the part within the present range counts: 120 games with a range of 50 give 20. The
    // test also keeps the remainder from dividing by zero.
    SetIntValue(barRange > 0 ? support::ToInt(player.HeroPlayed().at(index)) % barRange : 0);
}

void UISelectHeroInfo::OnFrame() {
    UpdateNumber();
    // A shown value of 20 in a range of 50 gives 0.4 of the full width, which OnStart took from
    // the bar before anything resized it.
    TransformEM::SetAnchordWidth(*heroBar, barWidth * InverseLerp(0, static_cast<float>(barRange), CurFloatValue()));
}

}  // namespace Lumo::Tarvelund
