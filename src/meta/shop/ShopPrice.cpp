/*
 * Turns a package's price and currency into text and writes it into labels. Currencies counted in
 * units get their name beside the number, while cents become a decimal amount or keep the store's
 * own text. Prices in cents may still be on their way from the store, so their label waits for the
 * package's NeedSync flag to clear.
 */
#include "meta/shop/ShopPrice.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund::ShopPrice {
namespace {

using PriceField = std::string MarketPackageItem::*;

bool IsCountedInUnits(PriceCurrency currency) {
    return currency == PriceCurrency::Toman || currency == PriceCurrency::Coin || currency == PriceCurrency::Stone;
}

// A scheduled call, for a tile is filled before it is put into a tab that may be switched off.
void ShowCents(Ref<Label> label, ShopPackage package, PriceField price, Ref<SceneItem> spinner) {
    if (!package->NeedSync) return label->SetText(CentText((*package).*price));
    constexpr std::string_view name = "ShowCents";
    label->SetText("");
    const auto shown = spinner ? Instantiate(spinner, label->sceneItem()) : nullptr;
    // Captures copies, so the package lives on while the label waits. The price is a pointer to a
    // member and is read only when the flag has cleared, which gives the fetched value and not the
    // old one.
    label->ScheduleRepeating(name, 0.1f, 0.1f, [=] {
        if (package->NeedSync) return;
        Destroy(shown);
        label->SetText(CentText((*package).*price));
        label->CancelScheduled(name);
    });
}

}  // namespace

bool IsNotForSale(Asset asset) {
    return asset == Asset::HeroPic_20_Priest2_Hooram || asset == Asset::CardBack_43_Tessomira;
}

bool IsRealMoney(PriceCurrency currency) {
    return currency == PriceCurrency::Toman || currency == PriceCurrency::Cent;
}

std::optional<std::string> MainText(std::string_view price, PriceCurrency currency) {
    // An unknown currency also goes this way and comes back as none.
    if (GameStringTable::IsRtlMode() || !IsCountedInUnits(currency)) return DiscountedText(price, currency);
    return std::string(price) + " " + Base::GetCurrencyText(currency);
}

std::optional<std::string> DiscountedText(std::string_view price, PriceCurrency currency) {
    if (!IsCountedInUnits(currency)) return std::nullopt;
    return Base::GetCurrencyText(currency) + " " + Base::PersianText(price);
}

std::string CentText(std::string_view price) {
    // "$1.99" has its first digit at 1 and is kept; "199" has it at 0 and is converted.
    if (GeneralEM::FindDigit(price) > 0) return std::string(price);
    const int cents = support::ToInt(price);
    // Two digits are forced after the point, so 205 gives 2.05 and not 2.5.
    return Base::GetCurrencyText(PriceCurrency::Cent) +
           Base::PersianText(support::Format("{0}.{1:00}", cents / 100, cents % 100));
}

void ShowMain(Ref<Label> label, ShopPackage package, Ref<SceneItem> spinner) {
    if (package->PriceCurrency == PriceCurrency::Cent) {
        return ShowCents(label, package, &MarketPackageItem::MainPrice, spinner);
    }
    if (const auto text = MainText(package->MainPrice, package->PriceCurrency)) label->SetText(*text);
}

void ShowDiscounted(Ref<Label> label, ShopPackage package, Ref<SceneItem> spinner) {
    // Set both ways, so that a label hidden for one package shows again for the next.
    label->sceneItem().SetActive(package->IsDiscounted());
    if (!package->IsDiscounted()) return;
    if (package->PriceCurrency == PriceCurrency::Cent) {
        return ShowCents(label, package, &MarketPackageItem::DiscountedPrice, spinner);
    }
    if (const auto text = DiscountedText(package->DiscountedPrice, package->PriceCurrency)) label->SetText(*text);
}

}  // namespace Lumo::Tarvelund::ShopPrice
