/*
 * Parses the shop, the card collection, bought packs, daily rewards and the game's constants.
 * Fields are positional, so the order of the reads is the layout, and a field added in the middle
 * would shift those behind it. The functions differ in how much they forgive: some drop a broken
 * entry, daily rewards keep a partly read day, and the constants accept a text that ends early.
 * Optional achievements are taken from whatever piece the caller's Fields has not yet read.
 */
#include "protocol/payloads/parsers/Fields.h"
#include "protocol/payloads/parsers/Parsers.h"
#include "protocol/wire/CardCode.h"

namespace Lumo::Tarvelund::GameClient::StringUtilities {
namespace {

// Handed to the conversion in GetConstantVariable as the fallback for the show probability.
constexpr int DefaultShowProbability = 50;

// Works on the caller's Fields and advances it, so it must run after the pieces before the
// achievements have been read.
std::optional<std::vector<std::string>> ReadAchievementsIfAny(Fields& pieces) {
    return pieces.AtEnd() ? std::nullopt : std::optional(GetAchievementList(pieces.Next()));
}

MarketPackageItem ReadPackage(std::string_view text) {
    Fields fields(text, "#");
    MarketPackageItem p;
    fields.Read(p.PackageId, p.Group);
    // An empty store is accepted as none; a text that is not a number throws and costs the
    // package.
    p.Store = fields.NextUnlessEmpty<MarketStore>();
    fields.Read(p.Title);
    // With empty pieces dropped, an empty field gives an empty list. Asset below differs: there an
    // empty field gives no list at all.
    p.ProductCount = ReadList<std::string>(fields.Next(), "^", DropEmpty);
    p.ExtraFree = ReadList<std::string>(fields.Next(), "^", DropEmpty);
    fields.Read(p.MainPrice, p.DiscountedPrice);
    // An empty currency means Toman.
    p.PriceCurrency = fields.NextUnlessEmpty<PriceCurrency>().value_or(PriceCurrency::Toman);
    fields.Read(p.DiscountPercent, p.Lable, p.ExtraFreeTitle, p.DiscountTitle);
    p.ProductTitle = ReadList<BilingualText>(fields.Next(), "^", DropEmpty);
    fields.Read(p.Picture);
    p.Asset = ReadListUnlessEmpty<Asset>(fields.Next(), "^", DropEmpty);
    fields.Read(p.Description, p.Style, p.ActiveTimer, p.InactiveTimer, p.Active, p.Count, p.Remain,
                p.RemainingMaxStockPerProfile);
    return p;
}

AssetExchange ReadExchange(std::string_view text) {
    AssetExchange exchange;
    Fields(text, "^").Read(exchange.In, exchange.Out, exchange.Price);
    return exchange;
}

// An empty section is one exchange without its numbers, which spoils the constants.
std::vector<AssetExchange> ReadExchanges(std::string_view section) {
    Require(!section.empty(), "An exchange lacks its numbers");
    return ReadEntries(section, "$", ReadExchange, "an exchange");
}

// A day that is malformed keeps what could be read of it.
std::vector<DailyReward> ReadDailyRewards(std::string_view text) {
    // TryRead does not throw and stops at the first field it cannot read, so "3@1" sets the day
    // and the asset and leaves Count and IsReceived at their defaults. Since no entry is dropped,
    // the list has one reward for each piece, an empty piece included.
    return ReadEach(text, "^", [](std::string_view day) {
        DailyReward reward;
        Fields(day, "@").TryRead(reward.NumOfDay, reward.Asset, reward.Count, reward.IsReceived);
        return reward;
    });
}

// Earlier numbers are skipped: "5$10$20" gives 20.
int ReadLastNumber(std::string_view section) {
    return ReadValue<int>(Fields(section, "$").Last());
}

}  // namespace

// A piece "D" is no card. A card that cannot be read costs the collection only itself.
std::vector<CardData> GetAvailableCardsForCreatePreset(std::string_view desc) {
    Require(!desc.empty(), "The collection is empty");
    // Wrapping the cards in optional lets a "D" count as an entry that was read. Otherwise a
    // collection of nothing but "D" would look like one in which every entry failed, and
    // ReadEntries would throw.
    std::vector<std::optional<CardData>> pieces = ReadEntries(
        desc, "$",
        [](std::string_view piece) -> std::optional<CardData> {
            if (piece == "D") return std::nullopt;
            Fields fields(piece, "#");
            CardData card;
            fields.Read(card.Count, card.BuyPrice, card.SellPrice);
            card.Code = CardCodeName(fields.Next<int>());
            return card;
        },
        "a card of the collection");
    // Takes only the real cards over, in their order: "D$2#100#20#17" ends as one card with a
    // count of 2.
    std::vector<CardData> cards;
    for (auto& card : pieces)
        if (card) cards.push_back(std::move(*card));
    return cards;
}

CoinAchievement GetStoneAchievement(std::string_view desc) {
    Fields pieces(desc, "$");
    return {.Coin = pieces.Next(), .Achievements = ReadAchievementsIfAny(pieces)};
}

// The layout is "codes$achievements#stock", so "#" is cut first and the achievements sit inside
// the first field.
CardCodesAchievements GetCardCodesAchievement(std::string_view desc) {
    Fields fields(desc, "#");
    Require(fields.Count() == 2, "A bought pack does not have two fields");
    Fields pieces(fields.Next(), "$");
    CardCodesAchievements pack{.CardCodes = GetCardCodes(pieces.Next()),
                               .Achievements = ReadAchievementsIfAny(pieces),
                               .RemainedStock = fields.Next()};
    // Missing card codes are tolerated only when there are no achievements either; with
    // achievements the pack is refused.
    Require(pack.CardCodes || !pack.Achievements, "The card codes of a bought pack have the wrong length");
    return pack;
}

// Nested the other way round from a bought pack: "cards#stock$achievements", so "$" is cut first.
MarketItemReceived GetMarketItemReceived(std::string_view desc) {
    Fields pieces(desc, "$");
    Fields fields(pieces.Next(), "#");
    Require(fields.Count() == 2, "A used item does not have two fields");
    // Trimmed before the cut, so that spaces at the ends do not become cards.
    return {.Cards = support::Split(support::Trim(fields.Next()), ' '),
            .RemainingStock = fields.Next(),
            .Achievements = ReadAchievementsIfAny(pieces)};
}

std::vector<MarketPackageItem> GetMarketPackages(std::string_view desc) {
    Require(!desc.empty(), "The shop has no packages");
    return ReadEntries(desc, "$", ReadPackage, "a shop package");
}

// Never malformed as a whole: an empty text, or one whose every piece is malformed, gives an empty list.
std::vector<StockOfPackage> GetStockOfPackages(std::string_view desc) {
    std::vector<StockOfPackage> stocks;
    const std::vector<std::string> pieces = support::Split(desc, '#');
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        StockOfPackage stock;
        // A stock counts only when all three numbers are read; a partial one is discarded. The
        // single empty piece of an empty text is passed over without a warning, but an empty piece
        // among others is logged.
        if (Fields(pieces[at], "@").TryRead(stock.PackageId, stock.Count, stock.Remain))
            stocks.push_back(stock);
        else if (!pieces[at].empty() || pieces.size() > 1)
            LeaveOut("a package's stock", at, support::FormatError("A stock is not three numbers"));
    }
    return stocks;
}

std::vector<std::string> GetMarketPayload(std::string_view desc) {
    Fields fields(desc, "#");
    // The braces fix the order of the two calls; as ordinary function arguments they could run in
    // either order and swap the strings.
    return {fields.Next(), fields.Next()};
}

std::vector<std::string> GetScoreStone(std::string_view desc) {
    return GetMarketPayload(desc);
}

// Only the first section is required. The text may end after any section, and members whose
// sections are missing keep their defaults, so new sections can only be added at the end. A
// section that is present can still make the whole call throw.
ConstantVariable GetConstantVariable(std::string_view desc) {
    Fields sections(desc, "#");
    ConstantVariable c;
    c.AccessLevels = ReadList<int>(sections.Next(), "$");
    if (!sections.AtEnd()) c.Levels = ReadList<std::string>(sections.Next(), "$");
    if (!sections.AtEnd()) c.Xps = ReadList<std::string>(sections.Next(), "$");
    // The section is a list, of which just the last number is wanted.
    if (!sections.AtEnd()) c.InvitationStone = ReadLastNumber(sections.Next());
    if (!sections.AtEnd()) c.AdventureBoostSeconds = ReadLastNumber(sections.Next());
    if (!sections.AtEnd()) c.Exchanges = ReadExchanges(sections.Next());
    if (!sections.AtEnd()) c.TapSellShowProbability = support::ToInt(sections.Next(), DefaultShowProbability);
    if (!sections.AtEnd()) c.IntervalDailyRewards = ReadDailyRewards(sections.Next());
    // Takes up to four sections, which makes the heroes the thirteenth.
    sections.ReadOptional(c.ShopVideoRewardBase, c.ShopVideoRewardStep, c.ShopVideoRewardMax, c.ShopVideoRewardTimeout);
    if (!sections.AtEnd()) c.AvailableHero = ReadList<HeroStatus>(sections.Next(), "@");
    return c;
}

DailyRewardPackage GetDailyReward(std::string_view desc) {
    Fields fields(desc, "#");
    // Broken days do not fail the call, but the two fields behind the table must be readable.
    DailyRewardPackage package{.DailyRewardTable = ReadDailyRewards(fields.Next())};
    fields.Read(package.TotalSecondsToNext, package.ConsecutiveDayCount);
    return package;
}

Version NewVersion(std::string_view desc) {
    Version version;
    Fields(desc, "#").Read(version.NewVersion, version.ForceUpdate);
    return version;
}

}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
