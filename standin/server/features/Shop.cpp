/*
 * Sells packages in two ways that meet in Deliver. Buy takes stones or elixir at once; for a
 * package that costs money, OpenOrder issues a payload and CloseOrder later credits the package
 * against it. Buy and OpenOrder both go through FindBuyable, which judges the package by
 * AvailabilityOf. Purchases are recorded per account, and the remaining stock is counted from
 * those records instead of being stored.
 */
#include "standin/server/features/Shop.h"

#include <algorithm>
#include <map>

#include "standin/server/World.h"
#include "standin/server/features/TicketLeague.h"
#include "standin/server/player/Profile.h"
#include "support/Crypto.h"
#include "support/Numbers.h"

namespace standin {
namespace {

// Must not be 0, which FindBuyable reads as used up.
constexpr int unlimited = -1;

struct Purchase {
    int times = 0;
    std::int64_t last = 0;
};
DESCRIBE_RECORD(Purchase, times, last);

struct Purchases {
    static constexpr std::string_view key = "purchases";

    std::map<int, Purchase> byPackage;

    // Looks without inserting, so a package that was never bought reads as zero purchases at time
    // 0.
    Purchase Of(int package) const { return byPackage.contains(package) ? byPackage.at(package) : Purchase{}; }
};
DESCRIBE_RECORD(Purchases, byPackage);

// A purchase in the store, from the payload that was issued for it.
struct Order {
    int package = 0;
    std::string token;  // Its digest; empty until the order is credited.
};
DESCRIBE_RECORD(Order, package, token);

struct Orders {
    static constexpr std::string_view key = "orders";
    static constexpr bool lasting = true;

    std::map<std::string, Order> byPayload;  // By its digest.
};
DESCRIBE_RECORD(Orders, byPayload);

// Orders hold payloads and tokens only in this form, so what the client sends has to be digested
// before it is compared.
std::string Digest(std::string_view text) {
    return support::ToHex(support::Sha256(support::AsBytes(text)));
}

bool IsOwnedOnce(wire::MarketPackageGroup group) {
    using enum wire::MarketPackageGroup;
    return group == Stickers || group == HeroPicture || group == CardBack;
}

std::string Balances(const Account& account) {
    const Inventory& owned = account.Read<Inventory>();
    return Fields("#", owned.Count(Asset::Stone_0), owned.Count(Asset::Elixir_1), owned.Count(Asset::Booster_7));
}

}  // namespace

STANDIN_FEATURE(Shop);

Shop::Shop(World& owner) : Feature(owner), packages(ReadPackages(owner.options.content / "shop.yaml")) {
    Handle(ProcessCode::GetMarketPackages, &Shop::TellCatalogue);
    Handle(ProcessCode::GetStockOfPackages, &Shop::TellStock);
    Handle(ProcessCode::BuyMarketItem, &Shop::Buy);
    Handle(ProcessCode::GetMarketPayload, &Shop::OpenOrder);
    Handle(ProcessCode::UpdateMarketPurchaseStatus, &Shop::CloseOrder);
}

void Shop::TellCatalogue(Request& request) {
    request.Answer(List("$", packages, [&](const Package& package) {
        return CatalogueEntry(package, AvailabilityOf(package, request.Sender()));
    }));
}

void Shop::TellStock(Request& request) {
    std::vector<std::string> entries;
    for (const Package& package : packages) {
        // Packages without a stock limit are left out of this answer altogether.
        if (!package.stock) continue;
        entries.push_back(Fields("@", package.id, *package.stock, AvailabilityOf(package, request.Sender()).stockLeft));
    }
    request.Answer(List("#", entries));
}

void Shop::Buy(Request& request) {
    Account& account = request.Sender();
    const Package& package = FindBuyable(request.payload, account);
    Require(!package.CostsMoney(), Error::CanNotBuyThisPackage);
    const int price = package.discounted.value_or(package.price);
    // Payment comes before Deliver, so that a purchase that fails for lack of funds delivers and
    // counts nothing.
    if (package.currency == wire::PriceCurrency::Coin) {
        account.Edit<Inventory>().Take(Asset::Elixir_1, price, Error::NotEnoughCoin);
    } else {
        account.Edit<Inventory>().Take(Asset::Stone_0, price, Error::NotEnoughStone);
    }
    Deliver(package, account);
    request.Answer(Balances(account));
}

// "package#store"
void Shop::OpenOrder(Request& request) {
    const Package& package = FindBuyable(ReadFields(request.payload, '#', 2).front(), request.Sender());
    Require(package.CostsMoney(), Error::CanNotBuyThisPackage);
    const std::string payload = support::NewGuid();
    // The client gets the plain payload, the account keeps its digest. Whether the package can be
    // bought is settled here; CloseOrder looks it up with Find alone, so the order still goes
    // through if the package has sold out in between.
    request.Sender().Edit<Orders>().byPayload[Digest(payload)] = {.package = package.id};
    request.Answer(Fields("#", package.id, payload));
}

// "payload#token or cancel#..." There is no store to ask: a token that was never seen stands for a payment.
// A cancel leaves the order open, for the client also sends it for a payment that is still pending. A result that is
// sent again succeeds without a second credit, so that the client goes on to consume the purchase.
void Shop::CloseOrder(Request& request) {
    Account& account = request.Sender();
    const std::vector<std::string> fields = ReadFields(request.payload, '#', 2);
    if (fields[1] == "cancel") return;
    Require(!fields[1].empty(), Error::PurchaseWasNotSuccessfull);
    auto& orders = account.Edit<Orders>().byPayload;
    // Only the sender's own orders are searched, so a payload works just for the account that
    // opened it.
    const auto found = orders.find(Digest(fields[0]));
    Require(found != orders.end(), Error::PurchaseDoesNotExist);

    Order& order = found->second;
    const std::string token = Digest(fields[1]);
    // An equal token means that this order was credited before: the block is skipped and just the
    // balances are sent. Otherwise the order must be uncredited and the token unknown to all
    // accounts, the sender's other orders included, as one token pays for one order.
    if (order.token != token) {
        const auto spentIt = [&](const Account& other) {
            return std::ranges::any_of(other.Read<Orders>().byPayload,
                                       [&](const auto& entry) { return entry.second.token == token; });
        };
        Require(order.token.empty() && !world.accounts.FindIf(spentIt), Error::PurchaseAlreadyHandled);
        Deliver(Find(order.package), account);
        order.token = token;
    }
    request.Answer(Balances(account));
}

const Package& Shop::Find(int id) const {
    const auto found = std::ranges::find(packages, id, &Package::id);
    Require(found != packages.end(), Error::SkuNotDefined);
    return *found;
}

const Package& Shop::FindBuyable(const std::string& id, const Account& account) const {
    const Package& package = Find(support::ToInt(id, -1));
    const Availability availability = AvailabilityOf(package, account);
    // The first of the goods stands for the whole package, so goods must not be empty.
    const bool owned = IsOwnedOnce(package.group) && account.Read<Inventory>().Count(package.goods[0].asset) > 0;
    // purchasesLeft is compared with 0 and not tested for being positive, since unlimited is
    // negative.
    Require(availability.onSale && availability.secondsLocked == 0 && availability.purchasesLeft != 0 && !owned,
            Error::CanNotBuyThisPackage);
    return package;
}

Availability Shop::AvailabilityOf(const Package& package, const Account& account) const {
    const std::int64_t now = world.clock.Seconds();
    const Purchase own = account.Read<Purchases>().Of(package.id);
    Availability availability{.purchasesLeft =
                                  package.perPlayer ? std::max(*package.perPlayer - own.times, 0) : unlimited};
    // Runs from cycle down to 1: with a cycle of 86400 and a remainder of 80000, 6400 seconds are
    // left.
    if (package.cycle > 0) availability.secondsLeft = package.cycle - static_cast<int>(now % package.cycle);
    // Bought at 1000 with a pause of 600, the package is locked for another 400 seconds at 1200.
    if (own.last + package.pause > now) availability.secondsLocked = static_cast<int>(own.last + package.pause - now);
    if (package.stock) {
        int sold = 0;
        // All players share the stock, so the purchases of all accounts are added up: a stock of
        // 50 with 47 sold leaves 3.
        for (const Account& buyer : world.accounts.All()) sold += buyer.Read<Purchases>().Of(package.id).times;
        // The floor of 0 covers a stock that is set lower than what has already been sold.
        availability.stockLeft = std::max(*package.stock - sold, 0);
    }
    availability.onSale =
        account.Read<Career>().Level() >= package.level && (!package.stock || availability.stockLeft > 0);
    return availability;
}

void Shop::Deliver(const Package& package, Account& account) {
    Inventory& inventory = account.Edit<Inventory>();
    for (const Goods& goods : package.goods) inventory.Give(goods.asset, goods.count);
    // The extra comes on top of the count that the first of the goods already has.
    inventory.Give(package.goods[0].asset, package.extra);
    if (package.group == wire::MarketPackageGroup::Ticket)
        world.Get<TicketLeague>().CountBought(account, package.goods);
    Purchase& purchase = account.Edit<Purchases>().byPackage[package.id];
    // The right side is built in full before it is assigned, so times still reads the old count.
    // The new last starts the package's pause again.
    purchase = {.times = purchase.times + 1, .last = world.clock.Seconds()};
}

}  // namespace standin
