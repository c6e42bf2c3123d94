/*
 * Pins the size of the protocol's enums, the gaps in their numbering and the mapping between card
 * numbers and names, so that a member lost, added or renumbered by mistake shows up here. An
 * intended change of members needs the counts below changed with it.
 */
#include <gtest/gtest.h>

#include "protocol/wire/Action.h"
#include "protocol/wire/Asset.h"
#include "protocol/wire/CardCode.h"
#include "protocol/wire/Error.h"
#include "protocol/wire/ProcessCode.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

TEST(Codes, EveryMemberIsDescribed) {
    EXPECT_EQ(DescribeEnum(ProcessCode{}).size(), 223u);
    EXPECT_EQ(DescribeEnum(Error{}).size(), 117u);
    EXPECT_EQ(DescribeEnum(Action{}).size(), 97u);
    EXPECT_EQ(DescribeEnum(Asset{}).size(), 61u);
    EXPECT_EQ(DescribeEnum(CardCode{}).size(), 881u);
}

TEST(Codes, GapsAreNoMembers) {
    for (const int number : {36, 1013, 1100, 2117}) EXPECT_FALSE(support::IsEnumMember(ProcessCode{number})) << number;
    for (const int number : {83, 2119}) EXPECT_TRUE(support::IsEnumMember(ProcessCode{number})) << number;
    for (const int number : {-3, 115}) EXPECT_FALSE(support::IsEnumMember(Error{number})) << number;
}

TEST(Codes, CardNumbersAndNamesMapBothWays) {
    const std::pair<int, std::string> cards[]{{0, "G001"},   {43, "G130"},   {148, "S007"}, {277, "Extra"},
                                              {869, "Z411"}, {2039, "G239"}, {4006, "G446"}};
    for (const auto& [number, name] : cards) EXPECT_EQ(CardCodeName(number), name);
    for (const auto& [name, number] : DescribeEnum(CardCode{})) EXPECT_EQ(CardCodeNumber(name), number);
    // The two directions treat a stranger differently: a number without a name becomes its own
    // digits, while an unknown name yields no number at all.
    EXPECT_EQ(CardCodeName(878), "878");
    EXPECT_EQ(CardCodeNumber("G015"), std::nullopt);
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
