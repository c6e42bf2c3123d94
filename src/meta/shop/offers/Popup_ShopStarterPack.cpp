/*
 * Fills the starter pack popup from a list of packages and starts the purchase of the pack that is
 * tapped. The popup picks a panel, the panel fills its pack slots, and a slot sets its own
 * picture, amounts, prices and button. The popup's Ref is handed down the same way, so buying, the
 * close button and the end of the offer lead to its Back. The panel's Setup also supplies the
 * clock and the menu that OnFrame tests from then on.
 */
#include "meta/shop/offers/Popup_ShopStarterPack.h"

#include "app/helpers/GeneralEM.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/menu/GUI_MainMenu.h"
#include "meta/shop/Purchasing.h"
#include "meta/shop/ShopPrice.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UiStarterPackItem, Base) {
    FIELDS(type, count);
}

DESCRIBE_COMPONENT(UiStarterPack, Base) {
    FIELDS(pictures, items, title, discountPercent, finalPrice, oldPrice, discountPercentBack, purchaseButton);
}

DESCRIBE_COMPONENT(UiStarterPackPanel, Base) {
    FIELDS(closeButton, packs, timer);
}

DESCRIBE_COMPONENT(Popup_ShopStarterPack, GUI_Popup) {
    FIELDS(panel_1Pack, panel_2Pack);
}

void UiStarterPackItem::Setup(const MarketPackageItem& package) {
    const auto amount = ProductCountOf(package, type);
    SetVisible(amount.has_value());
    if (amount) count->SetText(ShapedCount(GetSimplifiedCountText(*amount)));
}

// A line whose letters are all Latin keeps its digits, so the number is shaped apart from the " K" that follows it.
std::string UiStarterPackItem::ShapedCount(std::string_view text) {
    // "1.5 K" splits at index 3: "1.5" is shaped and " K" is appended as it stands. A text without
    // a blank, such as "999", is shaped whole.
    const auto unit = text.find(' ');
    if (unit == std::string_view::npos) return PersianText(text);
    return PersianText(text.substr(0, unit)) + std::string(text.substr(unit));
}

std::string UiStarterPackItem::GetSimplifiedCountText(int count) {
    // Dividing by 1000.0 keeps the fraction; an integer division would turn 1500 into 1.
    return count < 1000 ? std::to_string(count) : support::Format("{0} K", count / 1000.0);
}

void UiStarterPack::Setup(const ShopPackage& package, Ref<GUI_Popup> parentPopup) {
    const int chosen = support::ToInt(package->Picture);
    // A number outside the list leaves every picture off.
    for (int i = 0; i < std::ssize(pictures); ++i) pictures[i]->SetActive(i == chosen);
    for (const auto item : items) item->Setup(*package);

    const bool isDiscounted = package->IsDiscounted();
    title->SetText(PersianText(package->Title));
    discountPercentBack->sceneItem().SetActive(isDiscounted);
    discountPercent->sceneItem().SetActive(isDiscounted);
    oldPrice->sceneItem().SetActive(isDiscounted);
    GeneralEM::SetText(*discountPercent, PersianText(package->DiscountTitle));
    oldPrice->SetText(GetDisplayPriceText(package->MainPrice, package->PriceCurrency));
    finalPrice->SetText(
        GetDisplayPriceText(isDiscounted ? package->DiscountedPrice : package->MainPrice, package->PriceCurrency));

    // The listener runs after Setup has returned, so it holds its own package and not the
    // reference. The button is disabled first, so that a second tap does not start another
    // purchase.
    purchaseButton->onClick.AddListener([button = purchaseButton, package, parentPopup] {
        button->SetEnabled(false);
        Purchasing::Purchase(package->PackageId, package->Store);
        parentPopup->Back();
    });
}

std::string UiStarterPack::GetDisplayPriceText(std::string_view price, PriceCurrency priceCurrency) {
    if (priceCurrency == PriceCurrency::Cent) return ShopPrice::CentText(price);
    return ShopPrice::MainText(price, priceCurrency).value_or("-");
}

void UiStarterPackPanel::Setup(const ShopPackages& packages, Ref<GUI_Popup> parent) {
    parentPopup = parent;
    // The first package's clock serves the whole panel. The list must not be empty here, which the
    // popup's Setup checks beforehand.
    clock_ = OfferClock(*packages.at(0));
    closeButton->onClick.AddListener([panel = Ref(this)] { panel->Back(); });
    for (size_t i = 0; i < std::min(packs.size(), packages.size()); ++i) packs[i]->Setup(packages[i], parent);
    mainMenu = Scene::FindFirst<GUI_MainMenu>();
}

void UiStarterPackPanel::Back() {
    if (parentPopup) parentPopup->Back();
}

void UiStarterPackPanel::OnFrame() {
    // The clock is asked first, so the label is refreshed before the menu is tested. A menu that
    // was not found counts as a closed one.
    if (!clock_.Show(*timer) || !mainMenu || !mainMenu->IsOpen()) Back();
}

Ref<Popup_ShopStarterPack> Popup_ShopStarterPack::Setup(const ShopPackages& packages) {
    DeactivateAllPanels();
    // An empty list leaves both panels hidden. Two or more packages go to panel_2Pack, which takes
    // as many as it has slots.
    if (packages.empty()) return Ref(this);
    const auto panel = packages.size() == 1 ? panel_1Pack : panel_2Pack;
    panel->SetVisible(true);
    panel->Setup(packages, Ref(this));
    return Ref(this);
}

void Popup_ShopStarterPack::DeactivateAllPanels() {
    panel_1Pack->SetVisible(false);
    panel_2Pack->SetVisible(false);
}

}  // namespace Lumo::Tarvelund
