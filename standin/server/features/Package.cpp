/*
 * Reads the shop's packages from YAML and writes them as catalogue entries for the client.
 * ReadPackages checks each entry as it is loaded, and CatalogueEntry relies on those checks when
 * it works out discounts. The small helpers turn numbers, prices and assets into the texts that an
 * entry needs.
 */
#include "standin/server/features/Package.h"

#include "standin/server/Content.h"
#include "support/Format.h"
#include "support/Text.h"

namespace standin {
namespace {

// Keeps a missing value apart from a 0 in the file.
std::optional<int> ReadOptional(const YAML::Node& node) {
    return node ? std::optional(node.as<int>()) : std::nullopt;
}

std::string PersianNumber(int number) {
    std::u32string digits = support::ToUtf32(FieldText(number));
    // Moves every character by the distance between the two zeros, so 25 becomes ۲۵. A minus sign
    // would be moved as well, so the number must not be negative.
    for (char32_t& digit : digits) digit += U'۰' - U'0';
    return support::ToUtf8(digits);
}

std::string EmptyIfZero(int number) {
    return number == 0 ? "" : FieldText(number);
}

// A price in cents goes out as a store would write it, for the client would put the local currency's name before it.
std::string PriceText(int price, wire::PriceCurrency currency) {
    // Other currencies go out as a bare number, and a price of 0 as an empty field in any
    // currency. 1999 cents become €19.99.
    if (price == 0 || currency != wire::PriceCurrency::Cent) return EmptyIfZero(price);
    return support::Format("€{0}.{1:00}", price / 100, price % 100);
}

Bilingual NameOf(const Goods& goods) {
    switch (goods.asset) {
        case Asset::Stone_0: return {"سنگ", "Stones"};
        case Asset::Elixir_1: return {"کیمیا", "Elixir"};
        case Asset::NormalCardPack_2: return {"بستهٔ کارت", "Card packs"};
        case Asset::SpecialCardPack_29: return {"بستهٔ ویژه", "Special packs"};
        case Asset::Booster_7: return {"شتاب", "Boosters"};
        case Asset::Ticket_35: return {"بلیت", "Tickets"};
        // Any asset not named above is shown as an ornament.
        default: return {"آرایه", "Ornament"};
    }
}

}  // namespace

std::vector<Package> ReadPackages(const std::filesystem::path& file) {
    std::vector<Package> packages;
    ReadEntries(file, [&](const YAML::Node& entry) {
        // Left out, the picture is "0", the style empty, the currency stones and the level 1.
        packages.push_back({
            .id = entry["id"].as<int>(),
            .group = ReadEnum<wire::MarketPackageGroup>(entry["group"]),
            .title = ReadText(entry["title"]),
            .label = ReadText(entry["label"]),
            .description = ReadText(entry["text"]),
            .picture = entry["picture"].as<std::string>("0"),
            .style = entry["style"].as<std::string>(""),
            .goods = ReadGoods(entry["goods"]),
            .extra = ReadInt(entry["extra"]),
            .currency = ReadEnum(entry["currency"], wire::PriceCurrency::Stone),
            .price = ReadInt(entry["price"]),
            .discounted = ReadOptional(entry["discounted"]),
            .level = ReadInt(entry["level"], 1),
            .cycle = ReadInt(entry["cycle"]),
            .pause = ReadInt(entry["pause"]),
            .stock = ReadOptional(entry["stock"]),
            .perPlayer = ReadOptional(entry["perPlayer"]),
        });
        const Package& package = packages.back();
        if (package.goods.empty()) throw std::runtime_error("a package needs goods");
        // An empty optional compares as less than any number, so a package without a discount
        // passes. A discounted price of 0 or more also implies a price above 0, by which
        // CatalogueEntry divides.
        if (package.discounted >= package.price) throw std::runtime_error("a discount must lower the price");
    });
    return packages;
}

std::string CatalogueEntry(const Package& package, const Availability& availability) {
    // The division rounds down, so the percentage rounds up: 200 instead of 300 gives 100 - 66 =
    // 34. A discounted price below the full one gives at least 1, so 0 means no discount and can
    // decide below whether the title is sent.
    const int percent = package.discounted ? 100 - 100 * *package.discounted / package.price : 0;
    const Bilingual discountTitle{PersianNumber(percent) + "٪ تخفیف", FieldText(percent) + "% off"};
    const Bilingual extraTitle{PersianNumber(package.extra) + " هدیه", FieldText(package.extra) + " free"};
    const auto store = package.CostsMoney() ? wire::MarketStore::Myket : wire::MarketStore::AllStores;

    // The client's fields go by position, so their order must stay. Counts, names and assets are
    // three lists in the same order of goods. A package without a stock limit sends 0 as its
    // stock.
    return Fields("#", package.id, package.group, store, package.title, List("^", package.goods, &Goods::count),
                  EmptyIfZero(package.extra), PriceText(package.price, package.currency),
                  PriceText(package.discounted.value_or(0), package.currency), package.currency, EmptyIfZero(percent),
                  package.label, package.extra ? extraTitle : Bilingual(), percent ? discountTitle : Bilingual(),
                  List("^", package.goods, NameOf), package.picture, List("^", package.goods, &Goods::asset),
                  package.description, package.style, EmptyIfZero(availability.secondsLeft),
                  EmptyIfZero(availability.secondsLocked), availability.onSale, package.stock.value_or(0),
                  availability.stockLeft, availability.purchasesLeft);
}

}  // namespace standin
