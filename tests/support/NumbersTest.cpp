/*
 * Checks reading and writing numbers, filling format strings and drawing random values. The Parse
 * functions throw on bad text, the To functions return the given fallback, and the TryParse
 * functions return an empty optional. Seeds make the random test repeat exactly.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "support/DateTime.h"
#include "support/Format.h"
#include "support/Random.h"

namespace {

using namespace support;

enum class Side { Own, Opp };
DESCRIBE_ENUM(Side, Own, Opp);

TEST(Numbers, IntegersAreReadStrictly) {
    EXPECT_EQ(ParseInt(" +007\n"), 7);
    EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(ParseLong("2147483648"), 2147483648);
    // Surrounding white space and one sign are allowed, but no grouping, no digits of other
    // scripts and nothing beyond INT_MAX.
    for (const char* bad : {"", " ", "-", "+-1", "- 1", "1 2", "1.0", "1,000", "0x1", "۱", "2147483648"}) {
        EXPECT_EQ(ToInt(bad, 9), 9) << bad;
        EXPECT_THROW(ParseInt(bad), FormatError) << bad;
    }
    EXPECT_EQ(TryParse<std::uint8_t>("256"), std::nullopt);
    EXPECT_EQ(TryParse<std::uint32_t>("-1"), std::nullopt);
    EXPECT_EQ(TryParseHex("37f"), 0x37F);
    EXPECT_EQ(TryParseHex("00G"), std::nullopt);
    EXPECT_EQ(TryParseHex(""), std::nullopt);
    EXPECT_EQ(TryParse<bool>(" True"), true);
    EXPECT_EQ(TryParse<bool>("1"), std::nullopt);
}

TEST(Numbers, RealsTakeGroupingAndExponents) {
    EXPECT_EQ(ParseFloat(" 1,234.5 "), 1234.5f);
    EXPECT_EQ(ParseFloat("-.5e1"), -5.0f);
    // A comma may not lead or follow the decimal point, and 1e99 is refused because it does not
    // fit a float.
    for (const char* bad : {"", ".", ",1", "1.2,3", "1e", "1e99", "nan", "-inf", "$1.99"}) {
        EXPECT_EQ(ToFloat(bad, 9), 9) << bad;
    }
}

TEST(Numbers, RoundingGoesToEvenAndNeverOverflows) {
    // Halves go to the even neighbour; values beyond int stop at its limits, and NaN becomes 0.
    const std::pair<double, int> cases[]{{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e30, INT_MAX}, {-INFINITY, INT_MIN},
                                         {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Format, WritesNumberPatterns) {
    // Some rows guard a carry, as when 59.96 becomes 60.0. The float nearest to 2.675 lies
    // slightly below it, so 2.68 needs rounding from its short decimal form. A negative value that
    // rounds to zero loses its sign, and INT64_MIN has no positive counterpart to print from.
    const std::pair<std::string, std::string_view> cases[]{
        {ToText(5, "00"), "05"},
        {ToText(-5, "0#"), "-05"},
        {ToText(0, "0#"), "00"},
        {ToText(7, "#000"), "007"},
        {ToText(5, "0,0"), "05"},
        {ToText(1234567, "0,0"), "1,234,567"},
        {ToText(INT64_MIN, "N0"), "-9,223,372,036,854,775,808"},
        {ToText(42, "D4"), "0042"},
        {ToText(881, "X"), "371"},
        {ToText(-1, "x2"), "ffffffff"},
        {ToText(59.96, "00.0"), "60.0"},
        {ToText(999.9996, "0.000"), "1000.000"},
        {ToText(59.5f, "0."), "60"},
        {ToText(2.675f, "F2"), "2.68"},
        {ToText(0.0004, "0.000"), "0.000"},
        {ToText(-0.0004, "0.00"), "0.00"},
        {ToText(0.05, "0.###"), "0.05"},
        {ToText(12345 / 1000.0f), "12.345"},
        {ToText(2.0f), "2"},
        {ToText(0.1 + 0.2), "0.3"},
        {ToText(-0.0f), "0"},
        {ToText(NAN, "F1"), "NaN"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Format, FillsItemsFromAnyKindOfValue) {
    EXPECT_EQ(Format("{1} {0} {1}{{{2}}}", "a", true, Side::Opp), "True a True{Opp}");
    // A positive width aligns right and a negative one left. Width counts characters, not bytes,
    // so the two-letter word gets one space; an empty optional prints nothing.
    EXPECT_EQ(Format("[{0,4:00}][{1,-3}][{2}]", 7, std::string("سل"), std::optional<int>()), "[  07][سل ][]");
    EXPECT_EQ(Format("{0:HH:mm}", DateTime(2026, 1, 2, 3, 4)), "03:04");
    EXPECT_EQ(Format("none", 1), "none");
    for (const char* bad : {"{1}", "{0", "0}", "{}", "{x}", "{-1}", "{0,999999999}"}) {
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
    }
}

TEST(Random, RepeatsForASeedAndCoversItsRange) {
    // Fixes the generator itself: with another algorithm each seed would stand for a different
    // sequence.
    EXPECT_EQ(Random(0).NextBits(), 0xE220A8397B1DCDAF);
    Random random(7);
    std::set<int> drawn;
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(random.Next(-2, 2));
        // Starting from the same order each time makes each result the work of a single shuffle,
        // and all six orders must turn up.
        std::string letters = "abc";
        random.Shuffle(letters);
        orders.insert(letters);
        EXPECT_THAT(random.NextFloat(2, 3), testing::AllOf(testing::Ge(2), testing::Le(3)));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(orders.size(), 6u);
    // An empty range returns its lower bound, while picking from an empty list throws.
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_THROW(random.Pick(std::vector<int>()), std::out_of_range);
}

}  // namespace
