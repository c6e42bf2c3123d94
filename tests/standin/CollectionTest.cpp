/*
 * Plays the card shop, the card packs and the deck rules through a connected client, and checks
 * the outcome both in the answers and in the account that the server holds. Requests go through
 * client.Ask, while Chosen, Read and EditAccount reach the account directly. The fixture reads the
 * starter deck before a test runs, so a refused change shows as a deck still equal to it.
 */
#include <gmock/gmock.h>

#include "TestClient.h"
#include "protocol/payloads/CollectionRecords.h"
#include "protocol/payloads/ProfileRecords.h"
#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/player/Decks.h"
#include "standin/server/player/Inventory.h"

namespace standin {
namespace {

using enum ProcessCode;
using Codes = std::vector<std::string>;

class CollectionTest : public StandinTest {
protected:
    // Asks the server anew on each call, so a test compares counts by calling it before and after
    // a change. A card that the server does not list, such as E001, has no entry, and at() throws
    // for it.
    std::map<std::string, wire::CardData> Collection() {
        std::map<std::string, wire::CardData> cards;
        for (const auto& card : client.Ask(GetAvailableCardsForCreatePreset, "00").As<std::vector<wire::CardData>>()) {
            cards[card.Code] = card;
        }
        return cards;
    }

    Loadout Chosen() {
        return server.Do([&](World& world) { return world.Get<Decks>().Chosen(world.accounts.At(id)); });
    }

    // Saves the Hunter's starter deck with these cards in place of its first ones.
    Error SaveWith(const Codes& cards) {
        Codes deck = starter;
        // The copy overwrites from the front, so the deck keeps its length and must be at least as
        // long as cards: {"G401", "G401"} changes the first two places only.
        std::ranges::copy(cards, deck.begin());
        return client.Ask(UpdatePreset, "011" + List(" ", deck) + " ").error;
    }

    // Read after the base class has set up server and id, which Chosen needs, and before the test
    // body can change the deck.
    const Codes starter = Chosen().cards;
};

TEST_F(CollectionTest, BuyingTellsTheBalanceAndSellingTheGain) {
    const wire::CardData rare = Collection().at("G201");
    EXPECT_EQ(rare.Count, 0);
    EXPECT_FALSE(Collection().contains("E001"));

    EXPECT_EQ(client.Ask(BuyCard, "G201 1").As<wire::CoinAchievement>().Coin, FieldText(200 - rare.BuyPrice));
    EXPECT_EQ(Collection().at("G201").Count, 1);
    EXPECT_EQ(client.Ask(SellCard, "G201 2").error, Error::HaveNotThisCard);
    EXPECT_EQ(client.Ask(SellCard, "G201 -1").error, Error::InvalidCount);
    EXPECT_EQ(client.Ask(SellCard, "G201 1").payload, FieldText(rare.SellPrice));

    EXPECT_EQ(client.Ask(BuyCard, "G401 1").error, Error::NotEnoughCoin);
    EXPECT_EQ(client.Ask(BuyCard, "S002 1").error, Error::InvalidCardCode);
    EXPECT_EQ(client.Ask(SellCard, "G001 1").error, Error::InvalidCardCode);
    EXPECT_EQ(server.Read<Inventory>(id).Count(Asset::Elixir_1), 200 - rare.BuyPrice + rare.SellPrice);
}

TEST_F(CollectionTest, APackHoldsFourCardsThatJoinTheCollection) {
    auto expected = Collection();
    for (const char* left : {"1", "0"}) {
        const auto pack = client.Ask(UseMarketItem, "2#1").As<wire::MarketItemReceived>();
        EXPECT_EQ(pack.RemainingStock, left);
        ASSERT_EQ(pack.Cards.size(), 4u);
        // The second character of a code is compared as a digit: G201 passes here and G101 does
        // not.
        EXPECT_GE(pack.Cards.back()[1], '2');
        for (const std::string& card : pack.Cards) ++expected.at(card).Count;
    }
    for (const auto& [code, card] : Collection()) EXPECT_EQ(card.Count, expected[code].Count) << code;

    EXPECT_EQ(client.Ask(UseMarketItem, "2#1").error, Error::AssetNotAvailable);
    EXPECT_EQ(client.Ask(UseMarketItem, "0#1").error, Error::AssetNotAvailable);
    EXPECT_GE(client.Ask(UseMarketItem, "29#1").As<wire::MarketItemReceived>().Cards.back()[1], '3');
}

TEST_F(CollectionTest, OnlyALegalDeckIsSaved) {
    // Owned in these numbers, the cards get past the check for ownership, so that the rules on
    // copies and red cards are what refuses them.
    server.EditAccount(id, [](Account& account) {
        account.Edit<Inventory>().cards["G401"] = 2;
        account.Edit<Inventory>().cards["G201"] = 3;
    });
    const std::pair<Codes, Error> cases[] = {
        {{""}, Error::InvalidPresetCount},
        {{"E001"}, Error::InvalidCardCode},
        {{"M001"}, Error::InvalidCardOrCardsHeroType},
        {{"G201", "G201", "G201"}, Error::OnlyTwoSameCardsAllowed},
        {{"G401", "G401"}, Error::RedCardsCountOutOfRange},
        {{"G301"}, Error::AllCardsShouldBeUnlocked},
    };
    for (const auto& [cards, error] : cases) EXPECT_EQ(SaveWith(cards), error) << cards[0];
    EXPECT_EQ(Chosen().cards, starter);

    EXPECT_EQ(SaveWith({"G401"}), Error::NoError);
    EXPECT_EQ(client.Ask(GetProfile).As<wire::Profile>().Presets->at(0).CardsCode.at(0), "G401 ");
    EXPECT_EQ(Chosen().cards[0], "G401");
}

TEST_F(CollectionTest, EveryStarterDeckIsLegalForANewAccount) {
    for (const Deck& deck : server.Read<DeckBox>(id).decks) {
        EXPECT_EQ(client.Ask(InsertPreset, Digits(deck.hero, 2) + List(" ", deck.cards) + " ").error, Error::NoError);
    }
    EXPECT_EQ(server.Read<DeckBox>(id).decks.size(), 8u);
}

TEST_F(CollectionTest, ASoldCardLeavesTheDeckWhole) {
    ASSERT_EQ(SaveWith({"G101"}), Error::NoError);
    client.Ask(SellCard, "G101 1");
    // G101 took the place of the first starter card. Selling it puts a starter card back, but the
    // place it returns to is left open, hence the comparison without order.
    EXPECT_THAT(Chosen().cards, testing::UnorderedElementsAreArray(starter));
}

TEST_F(CollectionTest, TheChoiceForADuelKeepsToWhatThePlayerOwns) {
    ASSERT_EQ(SaveWith({"G101"}), Error::NoError);
    server.EditAccount(id, [](Account& account) { account.Edit<Inventory>().Give(Asset::CardBack_41_Immortal, 1); });
    EXPECT_EQ(client.Ask(SelectPresetForPlaying, "081#-1#-1").error, Error::HeroShouldBeUnlocked);

    // Picture 18 was not given to the account and ends as Null, while card back 41 was given and
    // stays. The request succeeds all the same.
    EXPECT_EQ(client.Ask(SelectPresetForPlaying, "010#18#41").error, Error::NoError);
    EXPECT_EQ(Chosen().cards, starter);
    EXPECT_EQ(Chosen().heroPicture, Asset::Null);
    EXPECT_EQ(Chosen().cardBack, Asset::CardBack_41_Immortal);
}

}  // namespace
}  // namespace standin
