#pragma once

#include "meta/shop/ShopItemManager.h"

namespace Lumo::Tarvelund {

// What a package's `Picture` says: "2" is a tile's third picture, and "2.150" the same at 150 percent.
struct PictureChoice {
    explicit PictureChoice(std::string_view text);
    void Scale(Transform& picture) const { picture.SetLocalScale(picture.LocalScale() * scale); }

    int index = -1;
    float scale = 1;
};

// The icon of one asset.
class UIShopPicture : public Component {
public:
    // An asset whose icon is left out shows nothing.
    Ref<SceneItem> cardPackObject, ticketPackObject, cardPackKhafanObject, gemPackObject, stoneObject, elixirObject,
        chatPackObject, heroPicObject, cardBackObject;
    Ref<Image> heroImage;
    // The two sides of a card design.
    Ref<Image> cardBackImage;
    Ref<Image> cardReverseImage;

    void Reset();
    // Adds to what shows.
    void SelectPicture(Asset asset);
    // Switches the widget on, with that icon alone.
    void Show(Asset asset);
    // As a part of a tile.
    void UpdateData(ShopPackage package);

private:
    Ref<SceneItem> IconOf(Asset asset) const;
};

}  // namespace Lumo::Tarvelund
