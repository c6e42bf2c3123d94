/*
 * Feeds league and tournament payloads to the dispatcher by message code and looks for the
 * expected fields, in order, in the dump of the result. Most texts use a field's own index as its
 * value, so a field read from the wrong place shows at once. Refused texts are checked for their
 * error as well as for a missing payload, because the codes differ in which error they report. The
 * ticket league tests share one sample text, in which single fields can be replaced, and also run
 * the writers over what the readers return.
 */
#include "Replies.h"
#include "protocol/payloads/TicketLeagueCodecs.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

TEST(LeaguePayloads, CurrentLeague) {
    // After the rank, a caret opens the top league and a star the player's own; within each, a
    // tilde parts the description from the player rows.
    ExpectReads(1070, "3600|2|1|7^5~a#1#90#0$b#2#80#1*6~z#7#10#2",
                "TotalRemainedSeconds[3600] PeriodicLeagueNumber[2] PeriodicSubleagueNumber[1] Rank[7] "
                "TopLeagueInfo{Description[5] "
                "PlayersInfo{{NickName[a] Rank[1] PeriodicScore[90] State[Stable]} "
                "{NickName[b]...MyLeagueInfo{Description[6]...State[Falling]");
    // The top league may lack its players, and a description that is no number reads as -1. The
    // player's own league has no such leave, as the refusals below show.
    ExpectReads(1070, "3600|2|1|7^x*6~z#7#10#2", "TopLeagueInfo{Description[-1] PlayersInfo{}}");
    ExpectRefused(1070, {"3600|2|1|7^x*6~", "3600|2|1|7^x*6", "3600|2|1|7^x", "3600|2|1"});
}

TEST(LeaguePayloads, ArchiveAndPreviousStanding) {
    // After the four-character head comes the period's number, here 1, and then its tables parted
    // by tildes. Sub-leagues are numbered by position: the empty third table is league 1,
    // sub-league 3, and the fourth starts league 2. A star begins the next period.
    ExpectReads(1071, "00031a#5$c#4~b#3~~z#1*2",
                "PeriodicNumber[1]...LeagueNumber[1] LeagueSubNumber[1] Players{{Nickname[a] Score[5]} {Nickname[c]..."
                "LeagueNumber[1] LeagueSubNumber[3] Players{}...LeagueNumber[2] LeagueSubNumber[1] "
                "Players{{Nickname[z]...PeriodicNumber[2]");
    ExpectReads(1071, "00001~", "LeagueNumber[1] LeagueSubNumber[2]");
    ExpectReads(1071, "0003", "Periodics{}");
    ExpectRefused(1071, {"000", "00xx", "00031a"});

    ExpectReads(1090, "1#2#3#1#50#12/17/2026",
                "LeagueID[1] SubLeagueID[2] Rank[3] AssetType[Elixir_1] AssetCount[50] FinishDate[12/17/2026 ");
    // NoError here means that the reply counts as a success but has no payload, so callers must
    // check for null.
    ExpectRefused(1090, {"", "1#2#3#1#50#never"}, Error::NoError);
}

TEST(LeaguePayloads, ScoreBoard) {
    // League and sub-league take two characters each, and the rest up to the caret is the rank:
    // 02, 03, 17. The hash before the row and the dollar sign after it add no fields or rows.
    ExpectReads(
        1032, "020317^*#" + Numbered(17) + "$",
        "MyRank[17] MyLeague[02] MySubLeague[03] TopLeagueLeaderBoard{} MyLeagueLeaderBoard{{Rank[0] NickName[1] "
        "Score[2] Xp[3] "
        "Level[4] Win[5] Lose[6] HunterPlayed[7] PriestPlayed[8] MagePlayed[9] WarriorPlayed[10] WarlockPlayed[11] "
        "PaladinPlayed[12] RoguePlayed[13] ShamanPlayed[14] TotalAchievement[15] WinnerTournamentCount[16]}}");
    ExpectRefused(1032, {"020^*", "0203^", "0203^*" + Numbered(17, {{2, ""}})});
}

TEST(LeaguePayloads, Tournaments) {
    // The second row stops after eight fields, so its player count falls back to 0; with seven the
    // row is refused. Only "1" makes a tournament active here, and 7 does not.
    ExpectReads(
        1052, Numbered(9, {{7, "1"}}) + "$" + Numbered(8),
        "Id[0] Title[1] EntryFeeDescription[2] PrizeDescription[3] OnlinePlayers[4] Comment[5] Picture[6] Active[True] "
        "DefaultPlayerCount[8]...Active[False] DefaultPlayerCount[0]");
    ExpectRefused(1052, {"", Numbered(7)});
    ExpectReads(1053, Numbered(7),
                "Id[0] NickName[1] HeroType[Priest] LeagueNumber[3] LeagueSubNumber[4] HeroPicture[5] CardBack[6]");
    // Whatever follows the at sign is passed over, even a dollar sign.
    ExpectReads(1054, Numbered(7) + "@any$thing",
                "Id[0] FirstPlayerId[1] SecondPlayerId[2] MatchState[Finished] WinnerId[4] FirstPlayerHealth[5] "
                "SecondPlayerHealth[6]}}");
    for (const int code : {1053, 1054}) ExpectRefused(code, {Numbered(6)});
    ExpectReads(1057, "2#0^50$5^1#4",
                "State[IsPlaying] TournamentReward{{RewardType[Stone_0] Value[50]} {...DefaultPlayerCount[4]");
    // A missing player count reads as 8, and an empty reward as null. A reward that is there but
    // lacks its count is refused.
    for (const char* desc : {"1#", "1##"}) ExpectReads(1057, desc, "TournamentReward[null] DefaultPlayerCount[8]");
    ExpectRefused(1057, {"1", "1#0"});
}

// Builds the snapshot text. The fields are listed with bars because they hold hashes, carets and
// dollar signs themselves, and are then joined by double dollar signs. The keys of `others` are
// indexes from 0 to 15; a higher one makes at() throw.
std::string TicketLeague(const std::map<int, std::string>& others = {}) {
    std::vector<std::string> fields = support::Split(
        " Cup |sTaRtEd|2|3.5|4|5|6|7|8|9|NULL|72000|12|Fox#1#8#5#2$Kite#2#4#3#3|1#3#7#0^^35#50^2$4#9#8#null#|1#3#5",
        '|');
    for (const auto& [index, text] : others) fields.at(index) = text;
    return "1@@3600.5@@" + support::Join(fields, "$$") + "$$$0^1#5^6";
}

TEST(TicketLeaguePayloads, Snapshot) {
    // The title is trimmed and the state's case ignored. In the rewards, the empty piece in 0^^35
    // is dropped, while "null" and an empty text both give a null list.
    ExpectReads(
        2122, TicketLeague(),
        "ExpirationDuration[3600.5]...LeagueTitle[Cup] State[Started] PreStartRemainingDuration[2] "
        "StartedRemainingDuration[3.5] "
        "FinishedElapsedDuration[4] DailyStartTimeConstraintRaw[null] DailyEndTimeConstraintRaw[72000] WinScore[5] "
        "LoseScore[6] "
        "MaxAllowedGames[7] TopProfilesToShowLimit[8] MinimumGamePlayedConstraint[9] "
        "MaximumChance[12]...Nickname[Kite]..."
        "{HighRank[1] LowRank[3] ClientImageID[7] Assets{[0] [35]} Counts{[50] [2]}} {HighRank[4]...Assets[null] "
        "Counts[null]..."
        "{HighRank[1] LowRank[3] Coefficient[5]}...AggregatedFinishedLeagueRewards{Assets{[0] [1]} Counts{[5] [6]}}");
    // The state may also be a number, but 4 is out of range. A blank leaderboard reads as null,
    // whereas an empty one makes the whole text refused, as does a lower-case "null" for the daily
    // start.
    ExpectReads(2122, TicketLeague({{1, "3"}, {13, " "}}), "State[Finished]...LeaderboardItems[null]");
    ExpectRefused(2122,
                  {"", "x" + TicketLeague(), TicketLeague({{1, "4"}}), TicketLeague({{1, "Over"}}),
                   TicketLeague({{10, "null"}}), TicketLeague({{13, ""}})},
                  Error::ProcessError);
}

TEST(TicketLeaguePayloads, Leaderboard) {
    // Rows carry name, rank, tickets, wins and losses in that order, unlike the dump: the 8 is the
    // ticket count. Spaces are trimmed and the empty rows at both ends skipped.
    ExpectReads(2124, "$ Fox # 1 # 8 # 5 # 2 $",
                "ObjectValue{{Rank[1] Nickname[Fox] WinCount[5] LoseCount[2] PurchasedTicketCount[8]}}");
    ExpectReads(2124, "", "ObjectValue{}");
    ExpectRefused(2124, {"Fox#1#8#5"}, Error::ProcessError);
}

TEST(TicketLeaguePayloads, WritersGiveBackWhatWasRead) {
    namespace Rows = LeaderboardDtoExtention;
    namespace Bands = TicketLeagueRankCoefficientDtoExtention;
    using namespace TicketLeagueRewardDtoExtention;
    // The closing dollar sign is not written back, as rows are only joined by it.
    EXPECT_EQ(Rows::CustomSerializer(*Rows::CustomDeserializer("a#1#2#3#4$b#5#6#7#8$")), "a#1#2#3#4$b#5#6#7#8");
    EXPECT_EQ(Bands::SingleCustomSerializer(Bands::SingleCustomDeserializer("1#2#3")), "1#2#3");
    // A list without entries is written as NULL, so the text that comes back can differ from the
    // one read.
    EXPECT_EQ(CustomRewardSerializer(SingleCustomRewardDeserializer("1#2#3#4^5#^")), "1#2#3#4^5#NULL");
    EXPECT_EQ(CustomRewardCompactSerializer(CustomRewardCompactDeserializer("#7")), "NULL#7");
    EXPECT_EQ(TicketLeagueDtoExtension::CustomDoubleSerializer(1.5), "1.5");
    EXPECT_EQ(TicketLeagueDtoExtension::CustomDoubleSerializer(std::nullopt), "NULL");
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
