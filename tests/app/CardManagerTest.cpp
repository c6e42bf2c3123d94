#include <gmock/gmock.h>

#include "app/content/CardManager.h"

namespace Lumo::Tarvelund {
namespace {

// The rarity is the second character of a code, counted in UTF-16 units, when that is a decimal digit.
TEST(CardCodes, GiveARarityOnlyWhereTheirSecondCharacterIsADigit) {
    const std::vector<std::tuple<std::string, std::optional<int>, std::optional<int>>> cases{
        {"G401", 4, 4},    {"S003", 0, 5},    {"S403", 4, 9},   {"H2", 2, 2},   {"ج301", 3, 3},
        {"", {}, {}},      {"G", {}, {}},     {"S", {}, {}},    {"GA", {}, {}}, {"G-1", {}, {}},
        {" G401", {}, {}}, {"Extra", {}, {}}, {"G٤01", {}, {}},  // An Arabic-Indic four is no decimal digit here.
    };
    for (const auto& [code, rarity, rarityCode] : cases) {
        EXPECT_EQ(CardManager::TryGetRarityFromCode(code), rarity) << code;
        if (rarity) {
            EXPECT_EQ(CardManager::GetRarityFromCode(code), *rarity) << code;
            EXPECT_EQ(CardManager::GetRarityCode(code), *rarityCode) << code;
        } else {
            EXPECT_THROW(CardManager::GetRarityFromCode(code), support::FormatError) << code;
            EXPECT_THROW(CardManager::GetRarityCode(code), support::FormatError) << code;
        }
    }
}

}  // namespace
}  // namespace Lumo::Tarvelund
