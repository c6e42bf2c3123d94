/*
 * Checks that enum names and values convert both ways: a number without a member is kept, while
 * wrong case or a number too large is refused.
 */
#include <gtest/gtest.h>

#include "support/Describe.h"

namespace {

enum class Suit { Cups = 1, Coins = 5 };
DESCRIBE_ENUM(Suit, Cups, Coins);

TEST(Describe, EnumNamesGoBothWaysAndKeepValuesThatAreNoMembers) {
    EXPECT_EQ(support::EnumName(Suit::Coins), "Coins");
    EXPECT_EQ(support::EnumName(Suit{7}), "7");
    EXPECT_EQ(support::ParseEnum<Suit>(" Cups "), Suit::Cups);
    EXPECT_EQ(support::ParseEnum<Suit>("7"), Suit{7});
    EXPECT_EQ(support::ParseEnum<Suit>("cups"), std::nullopt);
    EXPECT_EQ(support::ParseEnum<Suit>("99999999999"), std::nullopt);
}

}  // namespace
