#include "Replies.h"
#include "support/Bytes.h"
#include "support/Bzip2.h"
#include "tests/common/LogWatch.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

std::string Packed(std::string_view text) {
    support::Bytes bytes = support::Bzip2Compress(support::AsBytes(text));
    const auto length = static_cast<std::uint32_t>(text.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.insert(bytes.begin(), static_cast<std::uint8_t>(length >> shift));
    return support::ToBase64(bytes);
}

std::size_t LeftOut() {
    return std::ranges::count_if(tests::LoggedLines(), [](const support::Log::Entry& line) {
        return line.kind == support::Log::Kind::Warning && support::Contains(line.message, "[Parser] Left out");
    });
}

// Every message that lists things of their own: one entry that cannot be read among good ones is left out and logged,
// and the entries around it are taken, the end of a match above all.
TEST(Entries, OneThatCannotBeReadCostsOnlyItself) {
    const std::string ok = "2026-12-17 15:55:25";
    const struct {
        int code;
        std::string desc;
        std::string shows;
    } cases[]{
        // A reward whose type is no number, one that lacks its data, and a card code that holds the separator.
        {1011, "2205#560^50$x^G001$7^3$8^G0$01$8^G002#261",
         "{Action[BeginTurn] Value[05]} {Action[VictoryReward] Value{{Type[Stone_0] Data[50]} {Type[Booster_7] "
         "Data[3]} {Type[Card] Data[G0]} {Type[Card] Data[G002]}}} {Action[GameFinished] Value[1]}"},
        {1011, "571^2#2205#56x^1#261",
         "{{Action[LoseReward] Value{{Type[Elixir_1] Data[2]}}} {Action[BeginTurn] Value[05]} {Action[GameFinished]"},
        {1011, "2205#600711#261", "{Action[BeginTurn] Value[05]} {Action[GameFinished] Value[1]}"},
        {1026, Packed("2#10#5#0$1#x#5#1$D$1#9#4#2"), "{{Code[G001] Count[2]...} {Code[G003] Count[1]"},
        {1058, Numbered(24) + "$" + Numbered(24, {{15, "1^x"}}) + "$" + Numbered(24, {{0, "later"}}),
         "{{PackageId[0]...} {PackageId[later]"},
        {1110, "3@10@4#3@10#5@0@0", "{{PackageId[3] Count[10] Remain[4]} {PackageId[5] Count[0] Remain[0]}}"},
        {1068, Numbered(6, {{5, "0^1^1$x$2^3^4"}}),
         "Exchanges{{In[Stone_0] Out[Elixir_1] Price[1]} {In[NormalCardPack_2]"},
        {1078, "1#2#0#10#4#3$x#5$3#5#1#20#10#3$302", "{{ID[1]...State[Passed]...} {ID[3]...State[Open]"},
        {1019, Numbered(32, {{21, "0$1G$2"}, {22, "010x09"}, {23, "011000$0x1$02100"}, {26, "1"}}),
         "AchievementsList{{State[Locked] Number[0] Progress[]} {State[Used] Number[2] Progress[]}} "
         "UnlockedHeroes{[Hunter] [Count]} Presets{{HeroType[Hunter]...} {HeroType[Priest] PresetNumber[1]"},
        {1024, "011000$01100G$021", "{{HeroType[Hunter] PresetNumber[1] CardsCode{[G001 ]}} {HeroType[Priest]"},
        {1088, "3'a@b.c'Fox#x'a'b#4'123'", "{{Accountype[email]...} {Accountype[device] User[123]"},
        {2107, "5@Kite@1^6@Fox^7@Owl@0", "{{profileID[5] NickName[Kite]...} {profileID[7] NickName[Owl]"},
        {2113, "x^5@1^5@Kite@1^7@0", "{{profileID[5]...ProfileStatus[Online]...} {profileID[7]"},
        {1105, "1#5#t#hi#1#9@x@3#5#t#late#1#7", "{{number[1]...message[hi]...} {number[3]...message[late]"},
        {1109, "3#77@x#78@3#77@2#79", "ObjectValue{[[77, 3]] [[79, 2]]}"},
        {1083, "1#1#" + ok + "#t#b#p#u$1#1#never#t#b#p#u$2#1#" + ok + "#t#b#p#u^4#x#5",
         "RecentMessages{{ID[1]...} {ID[2]...DiscardedMessageIDs{[4] [5]}"},
        // These have no separators, only lengths: past one that cannot be read, none can be found.
        {1000, "004Kite0025003Owl0x1", "ObjectValue{{Username[Kite] Score[50]}}"},
        {1070, "3600|2|1|7^5~a#1#90#0$b#2$c#3#70#1*6~z#7#10#2",
         "PlayersInfo{{NickName[a]...} {NickName[c]...MyLeagueInfo{Description[6] PlayersInfo{{NickName[z]"},
        {1071, "00031a#5$x$c#4~b#3*2", "Players{{Nickname[a] Score[5]} {Nickname[c] Score[4]}}"},
        {1032, "020317^*#" + Numbered(17) + "$" + Numbered(3) + "$" + Numbered(17, {{1, "Owl"}}),
         "MyLeagueLeaderBoard{{Rank[0] NickName[1]...} {Rank[0] NickName[Owl]"},
        {1052, Numbered(8) + "$x$" + Numbered(8, {{0, "9"}}), "{{Id[0]...} {Id[9]"},
        {1053, Numbered(7) + "$x$" + Numbered(7, {{0, "9"}}), "{{Id[0]...} {Id[9]"},
        {1054, Numbered(7) + "$x$" + Numbered(7, {{0, "9"}}), "{{Id[0]...} {Id[9]"},
        {1057, "2#0^50$x$5^1#4",
         "TournamentReward{{RewardType[Stone_0] Value[50]} {RewardType[StickerPack_5] Value[1]}}"},
        {2124, "$ Fox # 1 # 8 # 5 # 2 $ x $ Owl # 2 # 8 # 5 # 2 $",
         "{{Rank[1] Nickname[Fox]...} {Rank[2] Nickname[Owl]"},
    };
    for (const auto& [code, desc, shows] : cases) {
        const std::size_t before = LeftOut();
        ExpectReads(code, desc, shows);
        EXPECT_GT(LeftOut(), before) << code << ' ' << desc;
    }
}

// What stays whole: a list of which no entry can be read, and records whose parts stand for their places or depend on
// one another, such as a board, whose counts frame the cards after them.
TEST(Entries, WhatCannotBeReadAtAllIsStillMalformed) {
    ExpectRefused(1011, {"56x^1", "600711#x"});
    ExpectRefused(1024, {"0x1$0y1"});
    ExpectRefused(1012, {"a--b#30#2#00530001G001 01"});
    ExpectRefused(1068, {Numbered(6, {{0, "0$x$2"}})});
}

// Every list that is read entry by entry, empty, alone or inside its message: it is an empty list, or where its layout
// says that an empty text is no list, it is refused. Either way no entry was left out, so nothing is logged, and so
// nothing goes to analytics as an error, as the friends poll of a player without friends did.
TEST(Entries, AnEmptyListIsNoEntryThatCannotBeRead) {
    const auto expectSilent = [](int code, const std::string& desc, const auto& parse) {
        const std::size_t before = tests::LoggedLines().size();
        parse();
        EXPECT_EQ(tests::LoggedLines().size(), before)
            << code << ' ' << desc << ": " << tests::LoggedLines().back().message;
    };
    const struct {
        int code;
        std::string desc;
        std::string shows;
    } empty[]{
        {1011, "", "ObjectValue{}"},
        {2113, "", "ObjectValue{}"},
        {1105, "", "ObjectValue{}"},
        {1109, "", "ObjectValue{}"},
        {1110, "", "ObjectValue{}"},
        {1078, "", "ObjectValue{}"},
        {1000, "", "ObjectValue{}"},
        {2124, "", "ObjectValue{}"},
        {1083, "^", "RecentMessages{} DiscardedMessageIDs{}"},
        {1071, "0003", "Periodics{}"},
        {1071, "00031a#5~", "Players{{Nickname[a] Score[5]}}...Players{}"},
        {1032, "0203^*", "TopLeagueLeaderBoard{} MyLeagueLeaderBoard{}"},
        {1057, "2#", "TournamentReward[null]"},
        {1081, Numbered(19) + std::string(12, '$'), "Stories{}"},
        {1019, Numbered(32, {{16, ""}, {21, "0"}, {22, ""}, {23, ""}, {26, "1"}}),
         "Assets[null]...AchievementsList{{State[Locked] Number[0] Progress[]}}...UnlockedHeroes[null] Presets[null]"},
    };
    for (const auto& [code, desc, shows] : empty) expectSilent(code, desc, [&] { ExpectReads(code, desc, shows); });

    // Those whose layouts make an empty text one entry that cannot be read. The friends that the client knows stay.
    const struct {
        int code;
        std::string desc;
        Error error = Error::FormatError;
    } refused[]{
        {2107, "", Error::NoError},
        {1088, ""},
        {1024, ""},
        {1026, Packed("")},
        {1058, ""},
        {1068, Numbered(6, {{5, ""}})},
        {1019, Numbered(32, {{21, ""}, {23, ""}, {26, "1"}})},
        {1070, "3600|2|1|7^5~*6~z#7#10#2"},
        {1070, "3600|2|1|7^5~a#1#90#0*6~"},
        {1052, ""},
        {1053, ""},
        {1054, ""},
    };
    for (const auto& [code, desc, error] : refused)
        expectSilent(code, desc, [&] { ExpectRefused(code, {desc}, error); });

    // An event of rewards without any cannot be read, but the events around it can.
    ExpectReads(1011, "2205#56#261", "{Action[BeginTurn] Value[05]} {Action[GameFinished] Value[1]}");
    EXPECT_TRUE(tests::WasLogged("[Parser] Left out a battle event at 1 of its list"));
    EXPECT_FALSE(tests::WasLogged("a match reward"));
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
