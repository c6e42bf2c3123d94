#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

// One card of the player's collection.
struct CardData {
    std::string Code;
    int Count = 0;
    int BuyPrice = 0;
    int SellPrice = 0;
};
DESCRIBE_RECORD(CardData, Code, Count, BuyPrice, SellPrice);

// What buying a card gave. Achievements, here and below, are numbers of three digits.
struct CoinAchievement {
    std::string Coin;
    std::optional<std::vector<std::string>> Achievements;
};
DESCRIBE_RECORD(CoinAchievement, Coin, Achievements);

// What buying a card pack gave.
struct CardCodesAchievements {
    std::optional<std::vector<std::string>> CardCodes;  // Padded to five characters.
    std::optional<std::vector<std::string>> Achievements;
    std::string RemainedStock;
};
DESCRIBE_RECORD(CardCodesAchievements, CardCodes, Achievements, RemainedStock);

// What using a shop item gave, such as opening a pack.
struct MarketItemReceived {
    std::vector<std::string> Cards;
    std::string RemainingStock;
    std::optional<std::vector<std::string>> Achievements;
};
DESCRIBE_RECORD(MarketItemReceived, Cards, RemainingStock, Achievements);

}  // namespace Lumo::Tarvelund::GameClient
