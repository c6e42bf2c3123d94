#include "app/hints/Popup_Help.h"

#include "app/content/GameStringTable.h"
#include "app/content/HeroManager.h"
#include "app/helpers/Factory.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Popup_Help, GUI_Popup) {}

Ref<SceneItem> Popup_Help::Display(Topics topic) {
    const auto popup = guiManager().OpenPopup<Popup_Help>();
    return popup ? Factory::Ui::CloneHelpUi(support::EnumName(topic), popup->Context()->sceneItem()) : nullptr;
}

DESCRIBE_COMPONENT(UIHelpHeroInfo, Base) {
    FIELDS(desc, descAbility, face, ability, logo);
}

void UIHelpHeroInfo::OnEnable() {
    const int hero = std::exchange(heroIndex, 0);
    const auto& pictures = HeroManager::CurrentImagesModel();
    face->sprite = pictures.heroFace_Set_1.at(hero);
    logo->sprite = pictures.heroSymbol.at(hero);
    ability->sprite = pictures.heroAbility.at(hero);
    GeneralEM::SetText(*desc, GameStringTable::Get(103180 + hero, true));
    GeneralEM::SetText(*descAbility, GameStringTable::Get(103400 + hero, true));
}

void UIHelpHeroInfo::OnDisable() {
    desc->SetText("");
    for (const auto image : {face, logo, ability}) image->sprite = nullptr;
}

// A list with an entry for each hero, of which it keeps those that the player has.
class UIHelpCheckUnlockedHero : public Base {
public:
    std::vector<Ref<SceneItem>> heros;  // From the first hero type on.

private:
    void OnStart() override {
        float height = 100;
        for (int type = 1; const auto entry : heros) {
            entry->SetActive(game().player.IsHeroUnlocked(static_cast<HeroType>(type++)));
            if (entry->ActiveSelf()) height += 230;
        }
        TransformEM::SetAnchordHeight(*rectTransform(), height);
    }
};

DESCRIBE_COMPONENT(UIHelpCheckUnlockedHero, Base) {
    FIELDS(heros);
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { UIHelpHeroInfo::heroIndex = 0; });

}  // namespace

}  // namespace Lumo::Tarvelund
