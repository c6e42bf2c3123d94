/*
 * Shows a shop package before it is bought: a card design that can be turned, a hero picture or a
 * set of stickers. The Setup of a preview first calls Present, which stores the package for the
 * buy button, fills in name and price, and returns the asset that the rest of Setup works with.
 * Setup then decides what the button may do for an asset that the player already owns. Buying and
 * closing are shared by the three previews through OnBuyButton.
 */
#include "meta/shop/popups/Popup_ShopPreview.h"

#include "app/content/GameStringTable.h"
#include "app/content/StickerManager.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/Factory.h"
#include "app/helpers/TransformEM.h"
#include "app/root/Game.h"
#include "battle/gestures/GestureManager.h"
#include "battle/screens/hud/Sticker.h"
#include "engine/core/Screen.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/shop/GUI_Shop.h"
#include "meta/shop/Purchasing.h"
#include "meta/shop/ShopPrice.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int notForSaleText = 101617;
// In degrees, for tilting a card up or down.
constexpr float steepestTilt = 40;

void ShowShopContent(bool show) {
    // A preview may be open without a shop, and then there is nothing to hide.
    if (const auto shop = GUI_Shop::Instance()) shop->Content()->sceneItem().SetActive(show);
}

}  // namespace

DESCRIBE_COMPONENT(Popup_ShopPreview, GUI_Popup) {
    FIELDS(buyButton, title, price);
    OPERATIONS(OnBuyButton);
}

DESCRIBE_COMPONENT(Popup_ShopPreviewCardBack, Popup_ShopPreview) {
    FIELDS(leftObject, rightObject);
}

DESCRIBE_COMPONENT(Popup_ShopPreviewHeroPic, Popup_ShopPreview) {
    FIELDS(container);
}

DESCRIBE_COMPONENT(Popup_ShopPreviewSticker, Popup_ShopPreview) {
    FIELDS(container);
}

Asset Popup_ShopPreview::Present(ShopPackage package) {
    pack = std::move(package);
    title->SetText(PersianText(pack->Title));
    const Asset asset = FirstAsset(*pack);
    // This test comes before the prices, so an asset that is not for sale shows the fixed text
    // even if its package carries a price.
    if (ShopPrice::IsNotForSale(asset)) {
        price->SetText(GameStringTable::Get(101618, true));
        buyButton->interactable = false;
    } else if (pack->IsDiscounted()) {
        ShopPrice::ShowDiscounted(price, pack, nullptr);
    } else if (!pack->MainPrice.empty()) {
        ShopPrice::ShowMain(price, pack, nullptr);
    }
    return asset;
}

void Popup_ShopPreview::OnBuyButton() {
    if (pack) Purchasing::Purchase(pack->PackageId, pack->Store);
    // The popup closes at once and does not wait for the outcome of the purchase.
    Back();
}

void Popup_ShopPreviewCardBack::Setup(ShopPackage package) {
    const Asset asset = Present(std::move(package));
    leftRotation = {-20, 145, 0};
    rightRotation = {-20, 207, 0};
    Message::Broadcast(sceneItem(), {.destName = "Frame", .param = "Current", .intValue = static_cast<int>(asset)});
    buyButton->sceneItem().SetActive(!game().player.IsAssetUnlocked(asset));
    if (ShopPrice::IsNotForSale(asset)) UINotificationBox::Show(notForSaleText);
}

void Popup_ShopPreviewCardBack::OnFrame() {
    if (gesture()->currentType != GestureType::SWIPE) {
        selectedObject = nullptr;
    } else {
        const bool isOnTheLeft = gesture()->TouchPosition(0).x < std::floor(Screen::Size().x / 2);
        // The card is chosen when the swipe begins and kept until the gesture ends, so a finger
        // that crosses the middle goes on turning the same card. On a screen 1080 wide, a first
        // touch at x 539 takes the left card and one at 540 the right.
        if (!selectedObject) selectedObject = isOnTheLeft ? leftObject : rightObject;
        Turn(selectedObject == leftObject ? leftRotation : rightRotation);
    }
    leftObject->transform().SetEulerAngles(leftRotation);
    rightObject->transform().SetEulerAngles(rightRotation);
}

void Popup_ShopPreviewCardBack::Turn(Vec3& angles) const {
    const Vec3 swipe = gesture()->swipeVector;
    // The cosine fits the tilt to the side that faces the player: at a y angle of 0 the swipe
    // counts in full, at 90 hardly at all, and at 180 it is reversed. From the left card's start,
    // x -20 and y 145, a vertical swipe of 10 gives about -28.2. Only the tilt is limited; the
    // turn about y may go round and round.
    angles.x = std::clamp(angles.x + swipe.y * std::cos(glm::radians(angles.y)), -steepestTilt, steepestTilt);
    angles.y -= swipe.x;
}

Ref<Popup_ShopPreviewHeroPic> Popup_ShopPreviewHeroPic::Setup(ShopPackage package) {
    const Asset asset = Present(std::move(package));
    if (game().player.IsAssetUnlocked(asset)) buyButton->interactable = false;
    // Without a picture there is nothing to preview, so the popup closes and the message for an
    // asset not for sale is left out.
    if (!Factory::Ui::CloneShopHeroPreview(support::EnumName(asset), container)) {
        Back();
    } else if (ShopPrice::IsNotForSale(asset)) {
        Popup_MessageBox::Show(notForSaleText, 500, 200);
    }
    return Ref(this);
}

void Popup_ShopPreviewHeroPic::OnEnable() {
    ShowShopContent(false);
}

void Popup_ShopPreviewHeroPic::OnDisable() {
    // This has to undo OnEnable, or the shop would stay without its tiles. The cloned picture goes
    // too, so that the next hero does not join it in the container.
    ShowShopContent(true);
    TransformEM::RemoveChildren(*container);
}

void Popup_ShopPreviewSticker::Setup(ShopPackage package) {
    const Asset asset = Present(std::move(package));
    buyButton->sceneItem().SetActive(!game().player.IsAssetUnlocked(asset));
    // The stickers of an earlier package are removed before the new ones are added.
    TransformEM::RemoveChildren(*container);
    for (const auto& spec : StickerManager::GetStickersByAsset(asset)) {
        const auto sticker = StickerManager::CreateStickerObject(spec.text(), false);
        if (!sticker) break;
        sticker->index = -1;
        sticker->sceneItem().SetParent(container);
    }
}

}  // namespace Lumo::Tarvelund
