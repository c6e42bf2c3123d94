/*
 * Checks how the shop's list of packages is taken in, timed and remembered, and how prices,
 * pictures and counts become text. The catalogue flows sign in, build packages with OnSale and
 * pass them to the response handler through Receive. Time is then skipped or a second list sent,
 * and the static catalogue is asked what it offers.
 */
#include "engine/templates/Assets.h"
#include "engine/ui/Label.h"
#include "meta/shop/ShopPrice.h"
#include "meta/shop/offers/Popup_ShopStarterPack.h"
#include "meta/shop/tiles/UIShopPicture.h"
#include "protocol/payloads/ParseResult.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;
namespace Shop = ShopItemManager;

MarketPackageItem OnSale(std::string id, Asset asset, const std::function<void(MarketPackageItem&)>& change = nullptr) {
    MarketPackageItem package{
        .PackageId = std::move(id), .Asset = {{asset}}, .Active = "1", .RemainingMaxStockPerProfile = -1};
    if (change) change(package);
    return package;
}

void Receive(std::vector<MarketPackageItem> list) {
    Shop::OnGetMarketPackagesResponse(ParseResult::Of(ProcessCode::GetMarketPackagesResponse, std::move(list)));
}

FLOW(ShopCatalogue, TimersCountFromTheArrivalOfTheList) {
    SignIn();
    const auto offer = [](std::string id, std::string style, std::string seconds, int stock) {
        return OnSale(id, Asset::Stone_0, [&](auto& made) {
            made.Style = style;
            made.ActiveTimer = seconds;
            made.Remain = stock;
        });
    };
    player().SetAssetValue(Asset::CardBack_12_Espar, 1);
    // Of these, "timed" and "stock" count as popups: "over" has neither time nor stock left, and
    // "plain" lacks the style, which may differ in case and have more after it, as popupX shows.
    Receive({OnSale("locked", Asset::Stone_0, [](auto& made) { made.InactiveTimer = "600"; }),
             OnSale("owned", Asset::CardBack_12_Espar), offer("over", "Popup", "0", 0), offer("plain", "", "600", 3),
             offer("timed", "popupX", "600", 0), offer("stock", "Popup", "", 3)});
    // IDs are matched whatever their case. The player already holds this card back, so the package
    // cannot be bought.
    EXPECT_FALSE(Shop::CanBuyPackage(*Shop::GetByPackageId("OWNED")));
    EXPECT_FALSE(Shop::SetLastUsedPackage("OWNED"));

    SkipTime(599s);
    EXPECT_FALSE(Shop::CanBuyPackage(*Shop::GetByPackageId("locked")));
    EXPECT_EQ(Shop::MarketPopups().size(), 2);
    EXPECT_EQ(Shop::MarketPopup()->PackageId, "timed");
    // The 600th second unlocks "locked" and ends "timed", so the popup in front passes to "stock".
    SkipTime(1s);
    EXPECT_TRUE(Shop::CanBuyPackage(*Shop::GetByPackageId("locked")));
    EXPECT_EQ(Shop::MarketPopup()->PackageId, "stock");
}

FLOW(ShopCatalogue, RemembersWhatWasSeenForAsLongAsItIsListed) {
    SignIn();
    constexpr auto key = "ShopItemManager.CachedItems";
    // Records are joined by ^. The broken one is skipped without losing its neighbours, and "gone"
    // is dropped because the list below lacks it.
    Settings::SetString(key, R"({"id":"seen","isnew":false,"asset":2}^{broken^{"id":"gone","isnew":false,"asset":2})");
    Receive({OnSale("seen", Asset::NormalCardPack_2),
             OnSale("soldOut", Asset::NormalCardPack_2, [](auto& made) { made.RemainingMaxStockPerProfile = 0; }),
             OnSale("hidden", Asset::Stone_0, [](auto& made) { made.Active = "0"; }),
             OnSale("hollow", Asset::Stone_0, [](auto& made) { made.Asset.reset(); })});
    // A sold-out package stays listed, while one that is inactive or has no asset does not.
    EXPECT_EQ(Shop::Packages().size(), 2);
    EXPECT_EQ(Settings::GetString(key),
              R"({"id":"seen","isnew":false,"asset":2}^{"id":"soldOut","isnew":true,"asset":2})");

    Receive({OnSale("gone", Asset::NormalCardPack_2), OnSale("elixir", Asset::Elixir_1)});
    // Its record went when it was off the list, so it counts as new again.
    EXPECT_TRUE(Shop::IsNewPackage("gone"));
    Shop::SetNewCardPackCount(0);
    EXPECT_EQ(Shop::NewCardPackCount(), 0);
    EXPECT_EQ(Shop::NewBoosterCount(), 1);
}

BILINGUAL_FLOW(ShopPrice, IsWrittenAsTheLanguageAndTheCurrencyAsk) {
    SignIn();
    const std::string toman = Base::GetCurrencyText(PriceCurrency::Toman);
    const std::string amount = Base::PersianText(500);
    EXPECT_EQ(ShopPrice::MainText("500", PriceCurrency::Toman), isEnglish ? "500 Toman" : toman + " " + amount);
    // The main text follows the language, while the discounted one keeps the Persian form in both.
    EXPECT_EQ(ShopPrice::DiscountedText("500", PriceCurrency::Toman), toman + " " + amount);
    EXPECT_EQ(UiStarterPack::GetDisplayPriceText("500", PriceCurrency{9}), "-");
    // The last two digits are the fraction, so 5 is padded to 0.05, and a text that is no number
    // reads as 0.
    for (const auto& [cents, shown] : {std::pair{"1230", "12.30"}, {"5", "0.05"}, {"soon", "0.00"}}) {
        EXPECT_EQ(ShopPrice::CentText(cents), toman + Base::PersianText(shown));
    }

    // A price that is being fetched shows when it comes, even if its tile is out of sight by then.
    const auto package = std::make_shared<MarketPackageItem>(OnSale("cents", Asset::Stone_0));
    package->PriceCurrency = PriceCurrency::Cent;
    package->NeedSync = true;
    const auto item = Instantiate(Assets::LoadTemplate("Kit/Label"));
    ShopPrice::ShowMain(item->GetComponent<Label>(), package, Assets::LoadTemplate("Protoforms/Shop/Spinner"));
    item->SetActive(false);
    Frames::StepSeconds(0.3f);
    // The one child is the spinner, which stays until the price is there.
    EXPECT_EQ(item->ChildCount(), 1);
    package->MainPrice = "€1.99";
    package->NeedSync = false;
    Frames::StepSeconds(0.3f);
    EXPECT_EQ(item->GetComponent<Label>()->Text(), "€1.99");
    EXPECT_EQ(item->ChildCount(), 0);
}

TEST(ShopTexts, APictureIsAnIndexWithAnOptionalPercentage) {
    // The part after the point is a percentage: 2.150 is picture 2 at 150 / 100 = 1.5. Empty text
    // gives -1 at full size, and an unreadable percentage gives a scale of 0.
    for (const auto& [text, index, scale] :
         {std::tuple{"1", 1, 1.f}, {"2.150", 2, 1.5f}, {"", -1, 1.f}, {"0.x", 0, 0.f}}) {
        EXPECT_EQ(PictureChoice(text).index, index) << text;
        EXPECT_EQ(PictureChoice(text).scale, scale) << text;
    }
}

TEST(ShopTexts, ThousandsAreShortened) {
    for (const auto& [count, text] : {std::pair{999, "999"}, {1000, "1 K"}, {2250, "2.25 K"}}) {
        EXPECT_EQ(UiStarterPackItem::GetSimplifiedCountText(count), text);
    }
}

}  // namespace
}  // namespace Lumo::Tarvelund
