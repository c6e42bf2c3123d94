#pragma once

#include "meta/shop/ShopItemManager.h"

// How the shop writes prices. All texts are ready for display.
namespace Lumo::Tarvelund::ShopPrice {

// Two looks are listed, but cannot be bought.
bool IsNotForSale(Asset asset);
// Whether it is paid through the app store.
bool IsRealMoney(PriceCurrency currency);

// With the currency where the language has it. None for cents, and for an unknown currency.
std::optional<std::string> MainText(std::string_view price, PriceCurrency currency);
// The same, but with the currency on the left in both languages.
std::optional<std::string> DiscountedText(std::string_view price, PriceCurrency currency);
// "199" is the currency's name and 1.99. A price that the store has formatted stays as it is.
std::string CentText(std::string_view price);

// These write one of the package's prices into a label. A price in cents that is still being fetched from the store
// shows a copy of `spinner` until it is there.
void ShowMain(Ref<Label> label, ShopPackage package, Ref<SceneItem> spinner);
// Hides the label when there is no discount.
void ShowDiscounted(Ref<Label> label, ShopPackage package, Ref<SceneItem> spinner);

}  // namespace Lumo::Tarvelund::ShopPrice
