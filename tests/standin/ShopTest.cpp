/*
 * Exercises the shop through the protocol: the catalogue, purchases with the game's own
 * currencies, free packages, stock and limits, and purchases paid in the store. A store purchase
 * takes two steps, an order that yields a payload and a report that returns it with a token. Tests
 * read balances from the answers, so the expected numbers carry on from one purchase to the next.
 */
#include <set>

#include "TestClient.h"
#include "protocol/payloads/MarketRecords.h"
#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/features/Shop.h"
#include "standin/server/player/Profile.h"

namespace standin {
namespace {

using namespace std::chrono_literals;
using enum ProcessCode;

class ShopTest : public StandinTest {
protected:
    std::vector<wire::MarketPackageItem> Catalogue() {
        return client.Ask(GetMarketPackages, "1#0").As<std::vector<wire::MarketPackageItem>>();
    }

    wire::MarketPackageItem Listed(const std::string& package) {
        // Asks for a fresh catalogue on each call, so timers and stock reflect the clock and the
        // purchases up to now.
        for (const auto& item : Catalogue()) {
            if (item.PackageId == package) return item;
        }
        throw std::runtime_error("The catalogue lacks " + package);
    }

    std::string Order(const std::string& package) {
        // The second text of the answer is the payload that Report has to send back.
        return client.Ask(GetMarketPayload, package + "#1").As<std::vector<std::string>>().at(1);
    }

    Message Report(const std::string& payload, const std::string& token) {
        return client.Ask(UpdateMarketPurchaseStatus, Fields("#", payload, token, "", "", ""));
    }

    // Opens the offers that a new account is refused, such as 70 and 71. It takes an Account so
    // that it serves both EditAccount and SignUp.
    static void Promote(Account& account) {
        account.Edit<Career>().xp = XpOfLevel(3);
        account.Edit<Inventory>().Give(Asset::Stone_0, 5000);
    }
};

TEST_F(ShopTest, TheCatalogueHasEveryGroupCurrencyAndKindOfOffer) {
    EXPECT_EQ(Listed("70").Active, "0");
    server.EditAccount(id, Promote);

    std::set<std::string> ids;
    std::set<wire::MarketPackageGroup> groups;
    std::set<wire::PriceCurrency> currencies;
    for (const wire::MarketPackageItem& item : Catalogue()) {
        EXPECT_TRUE(ids.insert(item.PackageId).second) << item.PackageId;
        groups.insert(item.Group);
        currencies.insert(item.PriceCurrency);
        EXPECT_EQ(item.Active, "1");
        EXPECT_NE(item.RemainingMaxStockPerProfile, 0);
        // Assets, counts and titles are parallel lists, matched by index.
        EXPECT_EQ(item.Asset.value().size(), item.ProductCount.size());
        EXPECT_EQ(item.Asset.value().size(), item.ProductTitle.size());
    }
    EXPECT_EQ(groups.size(), 8u);
    // The store's prices are in the Persian domain's currency, which the client starts in.
    EXPECT_EQ(currencies,
              (std::set{wire::PriceCurrency::Toman, wire::PriceCurrency::Coin, wire::PriceCurrency::Stone}));
    EXPECT_NE(Listed("70").ActiveTimer, "");
    EXPECT_GT(Listed("71").Remain, 0);
    EXPECT_EQ(Listed("11").DiscountPercent, "20");
}

TEST_F(ShopTest, BuyingWithStonesOrElixirAnswersWithTheBalances) {
    // From 300#200#3, package 26 takes 105 stones and adds 25 to the third balance. Package 25
    // then takes 30 elixir and adds 5, and package 30 takes 150 stones.
    EXPECT_EQ(client.Ask(BuyMarketItem, "26").payload, "195#200#28");  // At the discounted price.
    EXPECT_EQ(client.Ask(BuyMarketItem, "25").payload, "195#170#33");
    EXPECT_EQ(client.Ask(BuyMarketItem, "30").payload, "45#170#33");

    // Package 30 was bought just above. Its refusal names the package, although 45 stones would
    // not cover its 150 either.
    const std::pair<const char*, Error> refused[] = {
        {"10", Error::NotEnoughStone},       {"30", Error::CanNotBuyThisPackage}, {"20", Error::CanNotBuyThisPackage},
        {"71", Error::CanNotBuyThisPackage}, {"999", Error::SkuNotDefined},
    };
    for (const auto& [package, error] : refused) EXPECT_EQ(client.Ask(BuyMarketItem, package).error, error) << package;
    EXPECT_EQ(server.Read<Inventory>(id).Count(Asset::Stone_0), 45);
}

TEST_F(ShopTest, AFreePackageLocksForItsPause) {
    EXPECT_EQ(Listed("1").InactiveTimer, "");
    EXPECT_EQ(client.Ask(BuyMarketItem, "1").payload, "315#200#3");
    // The pause is 4 hours, so 10 seconds remain, and the package opens again at the very end of
    // them.
    server.Advance(4h - 10s);
    EXPECT_EQ(Listed("1").InactiveTimer, "10");
    EXPECT_EQ(client.Ask(BuyMarketItem, "1").error, Error::CanNotBuyThisPackage);
    server.Advance(10s);
    EXPECT_EQ(client.Ask(BuyMarketItem, "1").error, Error::NoError);
}

TEST_F(ShopTest, StockIsSharedAndLimitsArePersonal) {
    // Three in stock against a personal limit of two: this account is stopped by its limit with 3
    // - 2 = 1 left, and the other by the empty stock after buying one.
    server.Do([](World& world) { std::ranges::find(world.Get<Shop>().packages, 71, &Package::id)->stock = 3; });
    server.EditAccount(id, Promote);
    for (const Error error : {Error::NoError, Error::NoError, Error::CanNotBuyThisPackage}) {
        EXPECT_EQ(client.Ask(BuyMarketItem, "71").error, error);
    }
    EXPECT_EQ(Listed("71").RemainingMaxStockPerProfile, 0);

    TestClient other(server);
    other.SignUp(Promote);
    EXPECT_EQ(other.Ask(GetStockOfPackages, "1").As<std::vector<wire::StockOfPackage>>().at(0).Remain, 1);
    EXPECT_EQ(other.Ask(BuyMarketItem, "71").error, Error::NoError);
    EXPECT_EQ(other.Ask(BuyMarketItem, "71").error, Error::CanNotBuyThisPackage);
}

TEST_F(ShopTest, AStorePurchaseIsCreditedOnceHoweverOftenItIsSent) {
    const std::string payload = Order("21");
    EXPECT_EQ(Report(payload, "cancel").error, Error::NoError);  // Still pending in the store.
    // 300 + 660 = 960. Sending the same report again repeats the answer without a second credit.
    EXPECT_EQ(Report(payload, "token-1").payload, "960#200#3");
    EXPECT_EQ(Report(payload, "token-1").payload, "960#200#3");

    // Payload and token are bound to each other, so neither can be used with a new partner.
    EXPECT_EQ(Report(payload, "token-2").error, Error::PurchaseAlreadyHandled);
    EXPECT_EQ(Report(Order("21"), "token-1").error, Error::PurchaseAlreadyHandled);
    EXPECT_EQ(Report("made-up", "token-3").error, Error::PurchaseDoesNotExist);
    EXPECT_EQ(client.Ask(GetMarketPayload, "10#1").error, Error::CanNotBuyThisPackage);

    client.Ask(ResetProfile);
    // The handled purchase outlives the reset: the answer gives the new balance of 300 and credits
    // nothing.
    EXPECT_EQ(Report(payload, "token-1").payload, "300#200#3");
}

}  // namespace
}  // namespace standin
