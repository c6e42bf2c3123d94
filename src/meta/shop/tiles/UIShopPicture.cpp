/*
 * Shows one asset as an icon by switching on one of several scene items and leaving the rest off.
 * UpdateData takes the first asset of a package and goes through Show, which clears all icons
 * before it selects one. Card backs and hero pictures share one icon for a whole family, so their
 * sprites are filled in as well. PictureChoice reads the small text format that also carries a
 * scale.
 */
#include "meta/shop/tiles/UIShopPicture.h"

#include "app/content/HeroManager.h"
#include "app/helpers/Factory.h"
#include "app/helpers/LumoEM.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {

// "2.150" splits into "2" and "150", giving index 2 and scale 1.5; a plain "2" keeps the scale at
// 1.
PictureChoice::PictureChoice(std::string_view text) {
    const auto parts = support::Split(text, '.');
    index = support::ToInt(parts.front(), -1);
    // The second part is a whole percentage and not a decimal fraction: "2.50" means half size.
    if (parts.size() > 1) scale = support::ToFloat(parts[1]) / 100;
}

DESCRIBE_COMPONENT(UIShopPicture, Component) {
    FIELDS(cardPackObject, ticketPackObject, cardPackKhafanObject, gemPackObject, stoneObject, elixirObject);
    FIELDS(chatPackObject, heroPicObject, cardBackObject, heroImage, cardBackImage, cardReverseImage);
    OPERATIONS(UpdateData);
}

void UIShopPicture::Reset() {
    for (const auto icon : {cardPackObject, ticketPackObject, cardPackKhafanObject, gemPackObject, stoneObject,
                            elixirObject, chatPackObject, heroPicObject, cardBackObject}) {
        // Icons are optional, so each is tested before use.
        if (icon) icon->SetActive(false);
    }
}

void UIShopPicture::SelectPicture(Asset asset) {
    const auto icon = IconOf(asset);
    // Without an icon the sprites are left untouched too.
    if (!icon) return;
    icon->SetActive(true);
    if (LumoEM::IsCardBack(asset)) {
        // The asset's own number names the sprites: value 12 gives "InHand_12" and "Back_12".
        const int design = static_cast<int>(asset);
        cardBackImage->sprite = Factory::Card::GetCardFrameSprite(support::Format("InHand_{0}", design));
        cardReverseImage->sprite = Factory::Card::GetCardFrameSprite(support::Format("Back_{0}", design));
    } else if (LumoEM::IsHeroPic(asset)) {
        heroImage->sprite = HeroManager::GetHeroImage(HeroType::UnknownType, asset);
    }
}

void UIShopPicture::Show(Asset asset) {
    sceneItem().SetActive(true);
    // Must precede SelectPicture, which only switches on; the other way round the new icon would
    // be hidden again.
    Reset();
    SelectPicture(asset);
}

void UIShopPicture::UpdateData(ShopPackage package) {
    Show(FirstAsset(*package));
    // Only the scale is used here; the icon follows from the asset, not from the index.
    PictureChoice(package->Picture).Scale(transform());
}

Ref<SceneItem> UIShopPicture::IconOf(Asset asset) const {
    // Families that span several assets are matched first; the switch then handles single assets.
    if (LumoEM::IsStickerPack(asset)) return chatPackObject;
    if (LumoEM::IsCardBack(asset)) return cardBackObject;
    if (LumoEM::IsHeroPic(asset)) return heroPicObject;
    switch (asset) {
        case Asset::Stone_0: return stoneObject;
        case Asset::Elixir_1: return elixirObject;
        case Asset::NormalCardPack_2: return cardPackObject;
        case Asset::Booster_7: return gemPackObject;
        case Asset::SpecialCardPack_29: return cardPackKhafanObject;
        case Asset::Ticket_35: return ticketPackObject;
        default: return nullptr;
    }
}

}  // namespace Lumo::Tarvelund
