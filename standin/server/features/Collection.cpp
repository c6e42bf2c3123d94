/*
 * Gives new accounts their first cards, lists the collectible cards with owned copies and prices,
 * and trades cards for elixir. The constructor ties three process codes to the handlers. Buying
 * and selling both pass through ReadTrade, which checks the payload and returns a Trade with its
 * price, so the handlers deal only with the player's Inventory. The list goes out compressed,
 * while trades are answered in plain fields.
 */
#include <array>

#include "protocol/wire/CardCode.h"
#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/player/Achievements.h"
#include "standin/server/player/Decks.h"
#include "standin/server/player/Inventory.h"
#include "support/Bzip2.h"

namespace standin {
namespace {

// In elixir.
struct Price {
    int buy = 0;
    int sell = 0;
};

// Basic and special cards are not traded.
Price PriceOf(const duel::CardSpec& card) {
    // The index is the rarity, and at() throws for one above 4. A buying price of 0 marks a card
    // that cannot be traded, which ReadTrade relies on.
    constexpr std::array<Price, 5> byRarity{{{}, {40, 10}, {100, 25}, {400, 100}, {1200, 300}}};
    return card.IsSpecial() ? Price{} : byRarity.at(card.Rarity());
}

// Rarity 0 gives two copies, rarity 1 gives one and higher rarities none. Of the special cards
// only S001 is given, once.
int StartingCopies(const duel::CardSpec& card) {
    if (card.IsSpecial()) return card.code == "S001";
    return std::max(2 - card.Rarity(), 0);
}

// Base64 of the text's length (four bytes, low first) and its bzip2 stream.
std::string Compress(const std::string& text) {
    // The length is that of the text before compression. Each byte goes in at the front, so the
    // last one inserted, the lowest, ends up first: 300 becomes 44, 1, 0, 0.
    support::Bytes bytes = support::Bzip2Compress(support::AsBytes(text));
    for (const int shift : {24, 16, 8, 0}) bytes.insert(bytes.begin(), static_cast<std::uint8_t>(text.size() >> shift));
    return support::ToBase64(bytes);
}

// The cards that a player owns, and trading them for elixir.
class Collection : public Feature {
public:
    explicit Collection(World& owner) : Feature(owner), cards_(owner.Get<Cards>().Set()) {
        Handle(ProcessCode::GetAvailableCardsForCreatePreset, &Collection::Tell);
        Handle(ProcessCode::BuyCard, &Collection::Buy);
        Handle(ProcessCode::SellCard, &Collection::Sell);
    }

    void OnAccountCreated(Account& account) override {
        for (const duel::CardSpec& card : cards_.Cards()) {
            // Cards that start with no copies get no entry in the inventory.
            if (card.IsCollectible() && StartingCopies(card) > 0) {
                account.Edit<Inventory>().cards[card.code] = StartingCopies(card);
            }
        }
    }

private:
    struct Trade {
        std::string card;
        int count = 0;
        Price price;
    };

    // Hero 0 asks for every hero's cards. Those that the player lacks are listed too.
    void Tell(Request& request) {
        const auto hero = static_cast<HeroType>(ReadNumber(request.payload));
        std::vector<std::string> entries;
        for (const duel::CardSpec& card : cards_.Cards()) {
            // A card that belongs to no hero is listed whichever hero is asked for.
            const bool asked =
                hero == HeroType::UnknownType || card.Hero() == HeroType::UnknownType || card.Hero() == hero;
            if (!asked || !card.IsCollectible()) continue;
            entries.push_back(Fields("#", request.Sender().Read<Inventory>().Copies(card.code), PriceOf(card).buy,
                                     PriceOf(card).sell, wire::CardCodeNumber(card.code).value()));
        }
        request.Answer(Compress(List("$", entries)));
    }

    // "code count"
    Trade ReadTrade(const Request& request) const {
        const std::vector<std::string> fields = ReadFields(request.payload, ' ', 2);
        const duel::CardSpec* card = cards_.Find(fields.front());
        // The price check turns away basic and special cards, which Tell still lists with prices
        // of 0.
        Require(card && card->IsCollectible() && PriceOf(*card).buy > 0, Error::InvalidCardCode);
        const int count = ReadNumber(fields.back());
        // At most 999 copies at 1200 each come to 1198800, so the products in Buy and Sell fit an
        // int.
        Require(count > 0 && count < 1000, Error::InvalidCount);
        return {card->code, count, PriceOf(*card)};
    }

    // Answers with the new balance.
    void Buy(Request& request) {
        const Trade trade = ReadTrade(request);
        Inventory& inventory = request.Sender().Edit<Inventory>();
        // Payment comes before the cards are added, so a refusal for lack of elixir adds none.
        // Three cards of rarity 2 cost 300.
        inventory.Take(Asset::Elixir_1, trade.count * trade.price.buy, Error::NotEnoughCoin);
        inventory.cards[trade.card] += trade.count;
        request.Answer(
            Fields("$", inventory.Count(Asset::Elixir_1), world.Get<Achievements>().Announce(request.Sender())));
    }

    // Answers with the amount gained.
    void Sell(Request& request) {
        const Trade trade = ReadTrade(request);
        Inventory& inventory = request.Sender().Edit<Inventory>();
        Require(inventory.Copies(trade.card) >= trade.count, Error::HaveNotThisCard);
        // Selling the last copy leaves the entry at 0. Mend comes after this, so that it works
        // from what the player still owns.
        inventory.cards[trade.card] -= trade.count;
        inventory.Give(Asset::Elixir_1, trade.count * trade.price.sell);
        world.Get<Decks>().Mend(request.Sender());
        request.Answer(FieldText(trade.count * trade.price.sell));
    }

    // The set belongs to the Cards feature, which must outlive this one.
    const duel::CardSet& cards_;
};

}  // namespace

STANDIN_FEATURE(Collection);

}  // namespace standin
