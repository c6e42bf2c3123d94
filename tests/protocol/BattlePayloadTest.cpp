/*
 * Checks how battle replies are cut into boards, match setups, turns and events. Most of the text
 * has no separators: fields have fixed widths, and counts or lengths say how much follows, so one
 * wrong digit shifts everything after it. The card and board samples below are built once and
 * reused inside the larger messages.
 */
#include <fmt/format.h>

#include "Replies.h"
#include "protocol/payloads/EventRecords.h"
#include "tests/common/LogWatch.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

// Five characters of code, seven two-digit numbers, then a four-digit length and the abilities.
// That length, 0002, counts characters: the two Persian letters take four bytes in UTF-8.
const std::string Card = "G001 071112131415160002آب";
const std::string CardShown =
    "Code[G001 ] Number[07] Armor[11] Energy[12] OverLoad[13] MaxHealth[14] Health[15] Damage[16] Abilities[آب]";
// Energy 05, health 30 and a 1 that announces the commander's card. Then come 02 cards in the hand
// and 01 on the ground, the latter followed by position 03 and the hexadecimal flags 0200. Four
// two-digit numbers close the side.
const std::string OwnSide =
    "05301" + Card + "02" + Card + "W001 080000000000000000" + "01" + Card + "030200" + "20010203";
const std::string Board = "روباه--Fox#45#3#0" + OwnSide + "04280000019000000";

TEST(BattlePayloads, Snapshot) {
    for (const int code : {1009, 1010, 1012}) {
        ExpectReads(
            code, Board,
            "MyTurn[True]...[English, Fox]...RemainingTime[45] Round[3] MyStatus{Energy[05] Health[30] "
            "CommanderCardStatus{" +
                CardShown +
                "} OnTheHandCardCount[2]...Code[W001 "
                "]...Abilities[]...OnTheGroundCardCount[1]...Position[03]...IsAntiMagic[True]..."
                "CardBackCount[20] OverLoad[01] AccumulatedEnergy[02] NextTurnEnergy[03]...Energy[04] Health[28] "
                "CommanderCardStatus[null] OnTheHandCardCount[0] OnTheHandCardStatus[null] OnTheGroundCardCount[0] "
                "OnTheGroundCardStatus[null] CardBackCount[19]");
    }
    // The last text keeps the full length of a board but gives -1 as a hand count, which cannot
    // frame any cards.
    ExpectRefused(1009, {"a#1#2", Board.substr(0, Board.size() - 1), support::Replace(Board, "030200", "03020G"),
                         "a#1#2#0" + OwnSide + "04280-10019000000"});
}

TEST(BattlePayloads, EachBitOfTheFlagWordIsOneFlag) {
    const std::string flags[]{"IsFreezed", "IsCounterStrike", "IsCharge",   "IsDefender",          "IsDisabled",
                              "IsPoison",  "IsHidden",        "IsWindfury", "CanAttackOnThisTurn", "IsAntiMagic"};
    for (std::size_t bit = 0; bit < std::size(flags); ++bit) {
        std::string shown = "Position[03] ";
        for (const std::string& flag : flags) shown += flag + (flag == flags[bit] ? "[True] " : "[False] ");
        // The top six bits are set in each word and must change nothing: bit 0 gives fc01, which
        // shows IsFreezed alone.
        ExpectReads(1011, fmt::format("170703{:04x}", 0xFC00 | 1 << bit), shown + "CardNumber[07]");
    }
}

TEST(BattlePayloads, MatchSetup) {
    ExpectReads(
        1074, "1#2#3#4#5#6$ignored$" + Board + "^1^0^1^3^18^8^19^9^0^1^11^12^13^14^15^1",
        "RemainingTime[45]...ShowVs[True] HasTurnTime[True] ShowUnwanted[False] FirstOppDesc{Score[1] Xp[2] Level[3] "
        "League[4] "
        "SubLeague[5] HeroType[Paladin] BoardState[null]} matchType[Adventure] HeroPictureAssetID[18] "
        "CardBackAssetID[8] "
        "OppHeroPictureAssetID[19] OppCardBackAssetID[9] ShowAbility[False] ShowEnergy[True] ForcedOppCommanderPic[11] "
        "ForcedOurCommanderPic[12] BotDelayInSeconds[14] OpponentCommanderAbilityPicture[13] GroundNumber[15] "
        "gameMode[TicketLeague]");
    // A board that cannot be read costs only State, not the setup. Eight values must follow it;
    // the later ones fall back to defaults when absent, yet are refused when present and
    // unreadable, as the x below.
    ExpectReads(
        1074, "broken^0^1^0^0^1^2^3^4",
        "State[null]...ShowUnwanted[True] FirstOppDesc[null]...ForcedOppCommanderPic[0] ForcedOurCommanderPic[-1] "
        "BotDelayInSeconds[-1] OpponentCommanderAbilityPicture[-1] GroundNumber[0] gameMode[PeriodicLeague]");
    tests::ExpectError("A field");
    ExpectRefused(1074, {Board + "^0^1^0^0^1^2^3", Board + "^0^1^0^0^1^2^3^4^1^1^x"});
}

TEST(BattlePayloads, OpponentsTurnsAndTargets) {
    ExpectReads(1037, "1#2#3#4#5#6$" + Board, "Score[1]...BoardState{MyTurn[True]");
    ExpectReads(1037, "1#2#3#4#5#6$broken", "BoardState[null]");
    ExpectRefused(1037, {"1#2#3#4#5#6", "1#2#3#4#5#x$" + Board});
    ExpectReads(1007, Numbered(7), "NickName[0] Rank[1] Score[2] Xp[3] Level[4] HeroType[Warlock] DeviceCode[6]");
    ExpectRefused(1007, {Numbered(6)});
    ExpectReads(1015, "0", "MyTurn[True] RemainingTime[]");
    // The first digit is the turn, where 0 means mine, and the rest is the time.
    ExpectReads(1015, "145", "MyTurn[False] RemainingTime[45]");
    ExpectRefused(1015, {""});
    for (const int code : {1020, 1022}) {
        ExpectReads(code, "0102", "ObjectValue{[01] [02]}");
        ExpectReads(code, "", "ObjectValue{}");
        ExpectRefused(code, {"010"});
    }
}

template <class Value>
void ExpectKind(std::initializer_list<const char*> codes, const std::string& body) {
    for (const char* code : codes) {
        const ParseResult reply = Receive(1011, code + body);
        // Stops this helper before the value of a failed reply is dereferenced.
        ASSERT_TRUE(reply.Succeeded()) << code;
        EXPECT_TRUE(std::holds_alternative<Value>(reply.Value<std::vector<GameAction>>()->at(0).Value)) << code;
    }
}

TEST(BattlePayloads, AnEventsCodeDecidesItsValue) {
    ExpectKind<CardStatus>({"13", "14"}, Card);
    ExpectKind<OnTheGroundCardStatus>({"15", "16", "51", "52"}, Card + "0301FF");
    ExpectKind<OnTheGroundCardSpec>({"17", "50", "53", "54"}, "070301FF");
    ExpectKind<std::vector<RewardData>>({"56", "57"}, "0^5");
    ExpectKind<StealedCardStatus>({"95", "96"}, "09" + Card);

    // Empty pieces between separators are skipped, and an unknown action such as 99 keeps its
    // number. In "280702080911" card 07 has 02 targets, 08 and 09, which leaves 11 as the effect.
    const std::pair<std::string, std::string> cases[]{
        {"#2205##9923#", "{{Action[BeginTurn] Value[05]} {Action[99] Value[23]}}"},
        {"280702080911", "CardNumber[07] TargetCardNumbers{[08] [09]} EffectId[11]"},
        {"28070011", "TargetCardNumbers{} EffectId[11]"},
        {"560^50$8^G001", "{Type[Stone_0] Data[50]} {Type[Card] Data[G001]}"},
        {"60071", "Value{[07] [1]}"},
        {"651#6603#6612", "Value[Tournament]...Value[Mage]...Value[UnknownType]"},
        {"670010020", "Value{[001] [002]}"},
        {"690$45$3", "Turn[True] Time[45] Round[3]"},
        {"7109" + Card + "030001", "CardNumber[09] NewCardStatus{" + CardShown + " Position[03] IsFreezed[True]"},
        {"9509" + Card, "OldCardNumber[9] NewCardStatus{" + CardShown},
        {"973$4", "PreviousLevel[3] CurrentLevel[4]"},
    };
    for (const auto& [stream, shown] : cases) ExpectReads(1011, stream, shown);
    // The last stream promises two targets, so 08 and 11 are both used up and no effect remains.
    ExpectRefused(1011, {"2", "x1", "663", "565", "690$45", "973", "13G001", "2807020811"});
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
