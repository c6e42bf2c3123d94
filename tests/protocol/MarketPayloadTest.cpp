/*
 * Checks the shop's payloads: the card collection, purchases, the catalogue, the constants and
 * daily rewards. Each text goes through the dispatcher under its message code, and the dump is
 * searched for the fields it should give. The collection arrives compressed, so Packed builds such
 * texts with a length of the test's choosing, true or false. Many cases fix where a reader falls
 * back to a default and where it refuses the whole text.
 */
#include "Replies.h"
#include "protocol/payloads/PayloadText.h"
#include "support/Bytes.h"
#include "support/Bzip2.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

// The length is given apart from the text so that a test can state a wrong one.
std::string Packed(std::string_view text, std::uint32_t length) {
    support::Bytes bytes = support::Bzip2Compress(support::AsBytes(text));
    // Inserting at the front from the highest byte down leaves the lowest first: 7 becomes 07 00
    // 00 00 before the compressed data.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.insert(bytes.begin(), static_cast<std::uint8_t>(length >> shift));
    return support::ToBase64(bytes);
}

TEST(MarketPayloads, Collection) {
    // "2#10#5#0$D$1#10#5#277$1#9#4#878", packed by another program.
    ExpectReads(1026, "HwAAAEJaaDExQVkmU1nsP7KXAAAJnAAMAHbgBAAgADEA000CVMaI9Jl3Lw6tao8yDYC9qaF8XckU4UJDsP7KXA==",
                "{{Code[G001] Count[2] BuyPrice[10] SellPrice[5]} {Code[Extra]...{Code[878]");
    // The stated length cuts the text to its first seven characters, 1#2#3#4. Card numbers count
    // from zero, so 4 is G005; without the cut it would be 45.
    ExpectReads(1026, Packed("1#2#3#45$", 7), "{{Code[G005] Count[1] BuyPrice[2] SellPrice[3]}}");
    ExpectRefused(1026, {Packed("$", 1), Packed("1#2#3", 5)});
    // These fail while unpacking, hence the other error. A length of -1 wraps to the largest
    // unsigned value, and the last is one byte over 16 MiB.
    ExpectRefused(1026, {"", "not Base64!", "BQAAAEJaaDE=", Packed("D", -1), Packed("D", (16 << 20) + 1)},
                  Error::ProcessError);
    // A length beyond the text leaves zero bytes at the end, and a byte outside ASCII becomes a
    // question mark.
    EXPECT_EQ(StringUtilities::Decompress(Packed("a\xE9", 4)), std::string("a?\0\0", 4));
}

TEST(MarketPayloads, Purchases) {
    ExpectReads(1027, "120", "Coin[120] Achievements[null]");
    // Achievements are cut into threes, and anything after the second dollar sign is passed over.
    ExpectReads(1027, "120$001002$x", "Coin[120] Achievements{[001] [002]}");
    // Here a card code is five characters with its closing space, which stays in the code. G001
    // without the space is therefore refused once a dollar sign follows.
    ExpectReads(1030, "G001 G002 $004#5", "CardCodes{[G001 ] [G002 ]} Achievements{[004]} RemainedStock[5]");
    ExpectReads(1030, "G001#5", "CardCodes[null] Achievements[null]");
    ExpectRefused(1030, {"G001 ", "G001 #5#x", "G001$004#5"});
    // This code splits the cards at spaces instead, so the codes come out without them, and the
    // achievements follow the stock.
    ExpectReads(1062, " G001 G002 #3$004", "Cards{[G001] [G002]} RemainingStock[3] Achievements{[004]}");
    ExpectRefused(1062, {"G001", "G001#3#4"});
    ExpectReads(1066, "a#b#c", "ObjectValue{[a] [b]}");
    // It reads the same, but holds the store's payload, which no dump may show.
    const ParseResult order = Receive(1059, "a#b#c");
    EXPECT_NE(order.ObjectValue, nullptr);
    EXPECT_EQ(order.Dump(), "{ProcessCode[GetMarketPayloadResponse] ErrorType[NoError]}");
    for (const int code : {1059, 1066}) ExpectRefused(code, {"a"});
}

TEST(MarketPayloads, CatalogueAndStock) {
    // The first package has all 25 fields, the second leaves out the last and blanks three. A
    // blank currency reads as Toman, while a blank store or asset gives null. Carets part list
    // entries, and a double hyphen parts Persian from English.
    ExpectReads(
        1058,
        Numbered(25, {{4, "4^^5"}, {8, "2"}, {13, "a--b^c"}, {15, "2^29"}}) + "$" +
            Numbered(24, {{2, ""}, {8, ""}, {15, ""}}),
        "PackageId[0] Group[Stickers] Store[Bazar] Title{[[Persian, 3]]} ProductCount{[4] [5]} ExtraFree{[5]} "
        "MainPrice[6] "
        "DiscountedPrice[7] PriceCurrency[Stone] DiscountPercent[9] Lable{[[Persian, 10]]} ExtraFreeTitle{[[Persian, "
        "11]]} "
        "DiscountTitle{[[Persian, 12]]} ProductTitle{{[[Persian, a]] [[English, b]]} {[[Persian, c]]}} Picture[14] "
        "Asset{[NormalCardPack_2] [SpecialCardPack_29]} Description{[[Persian, 16]]} Style[17] ActiveTimer[18] "
        "InactiveTimer[19] "
        "Active[20] Count[21] Remain[22] RemainingMaxStockPerProfile[23] NeedSync[False]..."
        "Store[null]...PriceCurrency[Toman]...Asset[null]");
    ExpectRefused(1058, {"", Numbered(23), Numbered(24, {{15, "1^x"}})});
    ExpectReads(1110, "3@10@4#5@0@0", "{{PackageId[3] Count[10] Remain[4]} {PackageId[5]");
    // An entry without all three parts is dropped without an error.
    for (const char* desc : {"", "3@10"}) ExpectReads(1110, desc, "ObjectValue{}");
}

TEST(MarketPayloads, Constants) {
    // The second day lacks its asset and count and gets defaults. The invitation value is the
    // second half of 5$6, and the field after the heroes is ignored.
    ExpectReads(1068, "1$2#a$b#0$100#5$6#7#0^30^2.5#40#1@0@50@1^2@x#8#9#10#11#1@2@0#more",
                "AccessLevels{[1] [2]} Levels{[a] [b]} Xps{[0] [100]} InvitationStone[6] AdventureBoostSeconds[7] "
                "Exchanges{{In[Stone_0] Out[FriendlyChip_30] Price[2.5]}} TapSellShowProbability[40] "
                "IntervalDailyRewards{{NumOfDay[1] Asset[Stone_0] Count[50] IsReceived[True]} {NumOfDay[2] "
                "Asset[Stone_0] Count[0] IsReceived[False]}} "
                "ShopVideoRewardBase[8] ShopVideoRewardStep[9] ShopVideoRewardMax[10] ShopVideoRewardTimeout[11] "
                "AvailableHero{[Available] [Unlock] [UnAvailable]}");
    // Five fields are enough, but a sixth must be a full exchange, which is why Numbered(6) is
    // refused below. The probability is 0 when its field is missing and 50 when it is not a
    // number.
    ExpectReads(1068, Numbered(5),
                "Exchanges[null] TapSellShowProbability[0] IntervalDailyRewards[null]...AvailableHero{[UnAvailable] ");
    ExpectReads(1068, Numbered(7, {{5, "0^1^1"}, {6, "x"}}), "TapSellShowProbability[50]");
    ExpectRefused(1068, {"", "1$", Numbered(6), Numbered(13, {{5, "0^1^1"}, {12, "1@"}})});
}

TEST(MarketPayloads, DailyRewardAndNewVersion) {
    // The empty piece after the caret is kept as a day numbered 0.
    ExpectReads(1087, "1@1@50^#3600#2",
                "TotalSecondsToNext[3600] ConsecutiveDayCount[2] DailyRewardTable{{NumOfDay[1] Asset[Elixir_1] "
                "Count[50] IsReceived[False]} {NumOfDay[0]");
    ExpectRefused(1087, {"#1", "#x#1"});
    ExpectReads(1035, "1.3.0#1", "NewVersion[1.3.0] ForceUpdate[True]");
    ExpectRefused(1035, {"1.3.0"});
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
