#pragma once

#include <array>

#include "app/Base.h"
#include "protocol/wire/Asset.h"

namespace Lumo::Tarvelund {

class UIPosition;

// One of a hero's pictures, or one card back. What the player neither owns nor can buy is not shown.
class UISelectHeroFaceButton : public Base {
public:
    enum class Type { HeroFace, CardBack };

    Type type = Type::CardBack;
    Asset profileAsset = Asset::Null;  // Null is the standard look, which everybody has.
    Ref<SceneItem> toggleBackground;
    Ref<Image> toggleChecked;

    bool IsOn() const;
    void SetIsOn(bool on);
    // Shows the button as the player's assets and choices stand.
    void Refresh();

    void OnTouchHero();
    void OnTouchCardBack();
    // This one on, and its siblings off.
    void ToggleAll();
    int CheckForNotPurchasableItems(int goToShopMessageId) const;

private:
    void OnEnable() override { Refresh(); }
    bool IsOwned() const;
    void OfferShop(int question, int shelf);
};

// The panel of pictures and card backs that slides up over the heroes.
class UISelectHeroFace : public Base {
public:
    Ref<UIPosition> frame;
    std::array<Ref<UISelectHeroFaceButton>, 2> heros;  // The standard picture and the second one.

    // Or on its way there.
    bool IsOpen() const;
    void Open();
    void Close();
    void SetVisible(bool value) override;
    void DisplayHeroInfo();

private:
    void OnEnable() override;
    void OnStart() override { SetVisible(false); }
};

DESCRIBE_ENUM(UISelectHeroFaceButton::Type, HeroFace, CardBack);

}  // namespace Lumo::Tarvelund
