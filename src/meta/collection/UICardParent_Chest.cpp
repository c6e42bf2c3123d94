/*
 * Turns a card's code into its hero type and uses that number both to find the group's name and to
 * pick its logo.
 */
#include "meta/collection/UICardParent_Chest.h"

#include "app/content/GameStringTable.h"
#include "app/content/HeroManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UICardParent_Chest, Base) {
    FIELDS(groupName, groupLogo);
}

void UICardParent_Chest::UpdateData(std::string_view cardCode) {
    groupName->SetText(GroupNameOf(cardCode));
    const auto hero = static_cast<size_t>(HeroManager::GetHeroTypeFromCode(cardCode));
    // heroLogo is indexed by hero type, so its order must follow the enum.
    if (groupLogo) groupLogo->sprite = HeroManager::CurrentImagesModel().heroLogo.at(hero);
}

std::string UICardParent_Chest::GroupNameOf(std::string_view cardCode) {
    // Type 2, for example, reads string 100002.
    return GameStringTable::Get(100000 + static_cast<int>(HeroManager::GetHeroTypeFromCode(cardCode)), true);
}

}  // namespace Lumo::Tarvelund
