/*
 * Lets the player pick a hero picture or a card back on a sliding panel. DisplayHeroInfo fits the
 * two picture buttons to the current hero and refreshes them against what the player owns.
 * Touching an owned item marks it, unmarks its siblings and stores the choice in the player, while
 * touching one not owned asks whether to go to the shop.
 */
#include "battle/screens/matchmaking/UISelectHeroFace.h"

#include "app/content/HeroManager.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/LumoEM.h"
#include "app/navigation/GUI_Page.h"
#include "app/root/Game.h"
#include "app/widgets/UIPosition.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "meta/shop/ShopItemManager.h"

namespace Lumo::Tarvelund {
namespace {

constexpr Vec3 stowed{0, -500, 0};
constexpr int cardBacksShelf = 5;
constexpr int heroPicturesShelf = 6;

}  // namespace

DESCRIBE_COMPONENT(UISelectHeroFaceButton, Base) {
    FIELDS(type, profileAsset, toggleBackground, toggleChecked);
    OPERATIONS(OnTouchHero, OnTouchCardBack);
}

DESCRIBE_COMPONENT(UISelectHeroFace, Base) {
    FIELDS(frame, heros);
    OPERATIONS(Close, DisplayHeroInfo);
}

bool UISelectHeroFaceButton::IsOn() const {
    return toggleChecked->Enabled();
}

void UISelectHeroFaceButton::SetIsOn(bool on) {
    toggleChecked->SetEnabled(on);
}

bool UISelectHeroFaceButton::IsOwned() const {
    return game().player.IsAssetUnlocked(profileAsset);
}

void UISelectHeroFaceButton::Refresh() {
    // Refresh can hide a button but does not bring it back, so a caller that gives the button a
    // new asset has to show it first, as DisplayHeroInfo does.
    if (!IsOwned() && !ShopItemManager::AssetExistInPackages(profileAsset)) return SetVisible(false);
    GetComponent<Image>()->color.a = IsOwned() ? 1 : 0.2f;
    toggleBackground->SetActive(IsOwned());
    const Player& player = game().player;
    SetIsOn(profileAsset == (type == Type::CardBack ? player.CurrCardFrame() : player.CurrentHeroFace()));
}

void UISelectHeroFaceButton::OnTouchHero() {
    if (!IsOwned()) return OfferShop(CheckForNotPurchasableItems(101615), heroPicturesShelf);
    ToggleAll();
    // Stored before the broadcast, because the DisplayHeroInfo methods it sets off read the chosen
    // face back from the player.
    game().player.SetCurrentHeroFace(profileAsset);
    GetComponentInParent<GUI_Page>()->sceneItem().BroadcastMessage("DisplayHeroInfo");
}

void UISelectHeroFaceButton::OnTouchCardBack() {
    if (!IsOwned()) return OfferShop(101614, cardBacksShelf);
    ToggleAll();
    game().player.SetCurrCardFrame(profileAsset);
}

void UISelectHeroFaceButton::OfferShop(int question, int shelf) {
    if (Game::IsInFriendly()) return;  // A friend is waiting.
    auto onAnswer = [button = Ref(this), shelf](bool yes) {
        // The answer may come after the button is gone, hence the test of the reference.
        if (yes && button) button->GotoShop(shelf);
    };
    MessageBoxManager::ShowConfirmBox(question, onAnswer, 500, 200);
}

void UISelectHeroFaceButton::ToggleAll() {
    for (const auto button : sceneItem().Parent()->GetComponentsInChildren<UISelectHeroFaceButton>()) {
        button->SetIsOn(button == Ref(this));
    }
}

int UISelectHeroFaceButton::CheckForNotPurchasableItems(int goToShopMessageId) const {
    // These two assets get a message of their own in place of the usual question about the shop.
    const bool isNotSold =
        profileAsset == Asset::CardBack_43_Tessomira || profileAsset == Asset::HeroPic_20_Priest2_Hooram;
    return isNotSold ? 101619 : goToShopMessageId;
}

void UISelectHeroFace::OnEnable() {
    frame->Init(stowed);
}

bool UISelectHeroFace::IsOpen() const {
    return frame->Visible() && frame->Position() != stowed;
}

void UISelectHeroFace::Open() {
    // Coming into sight anew makes each button look at the player's assets again.
    SetVisible(false);
    SetVisible(true);
    frame->SetPositionAndCall(Vec3(0), nullptr);
}

void UISelectHeroFace::Close() {
    // Hiding waits for the callback of the move, so that the panel stays in sight while it slides
    // down.
    frame->SetPositionAndCall(stowed, [this](UIPosition&) { SetVisible(false); });
}

void UISelectHeroFace::SetVisible(bool value) {
    frame->SetVisible(value);
    GetComponent<Image>()->SetEnabled(value);
    GetComponent<Mask>()->SetEnabled(value);
}

void UISelectHeroFace::DisplayHeroInfo() {
    const HeroType hero = game().player.CurrentHero();
    // Only the second button changes with the hero. The first keeps the asset it was set up with.
    heros[1]->profileAsset = LumoEM::GetCorrespondingAsset(hero);
    for (const auto button : heros) {
        button->GetComponent<Image>()->sprite = HeroManager::GetHeroImage(hero, button->profileAsset);
        button->SetVisible(true);
        button->Refresh();
    }
}

}  // namespace Lumo::Tarvelund
