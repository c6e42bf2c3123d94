/*
 * Checks the payloads for friends, challenges, chat, the inbox and player lists, all through the
 * dispatcher and its dump. Fox and FoxShown are one player as sent and as dumped, shared by the
 * friend messages. The codes treat bad input differently: some report an error, some succeed
 * without a payload, and some lists drop the bad entry or stop at it.
 */
#include "Replies.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

// Rank comes before level here, 3 and then 10, while the dump shows them the other way round.
const std::string Fox = "7@Fox@2@1@120@3@10@4@2@IR";
const std::string FoxShown =
    "profileID[7] NickName[Fox] LeagueNumber[2] SubLeagueNumber[1] PeriodicScore[120] Level[10] Rank[3] "
    "BeenInFallingState[0] CountryCode[IR] FRStatus[Accepted] ";

TEST(SocialPayloads, Friends) {
    // An entry is either short, with id, name and status, or long with the wins and losses after
    // Fox's ten fields. Fox alone is too short for this list, though the next code accepts it.
    ExpectReads(2107, "5@Kite@1^" + Fox + "@8@6@more",
                "profileID[5] NickName[Kite] LeagueNumber[0]...ProfileStatus[Online]..." + FoxShown +
                    "numOfWin[8] numOfLose[6] ProfileStatus[Busy]");
    ExpectRefused(2107, {"", "5@Kite@1@2", Fox}, Error::NoError);

    ExpectReads(2106, Fox, FoxShown + "numOfWin[0]");
    // Two fields are too few for a player but still give an object with defaults, while four give
    // none.
    ExpectReads(2106, "5@Kite", "profileID[0]...ProfileStatus[Offline]");
    ExpectRefused(2106, {"", "5@Kite@1@2"}, Error::NoError);

    // The lone x is skipped. A short entry has no name here, only id and status, and a bare number
    // is returned as it is.
    ExpectReads(2113, "x^5@1^" + Fox + "@8@6", "profileID[5] NickName[]...ProfileStatus[Online]..." + FoxShown);
    ExpectReads(2113, "1", "ObjectValue[1]");
    ExpectReads(2113, "", "ObjectValue{}");
    ExpectRefused(2113, {"x^5@Kite@1"}, Error::NoError);

    // Zero means accepted, and the name follows it directly.
    ExpectReads(1017, "0Fox", "Accept[True] Username[Fox]");
    ExpectReads(1017, "1", "Accept[False]");
    ExpectRefused(1017, {""});
}

TEST(SocialPayloads, ChallengesAndChips) {
    for (const int code : {83, 2103}) ExpectReads(code, "12#Fox", "ChallengeID[12] EnemyNickName[Fox] State[0]");
    // These codes put the state between the id and the name.
    for (const int code : {2105, 2111})
        ExpectReads(code, "12#2#Fox", "ChallengeID[12] EnemyNickName[Fox] State[Rejected]");
    for (const int code : {83, 2105}) ExpectRefused(code, {"12", "x#1#Fox"}, Error::NoError);
    ExpectReads(2115, "1#5#60", "CurrentChips[1] MaxChips[5] RemainingSeconds[60]");
    ExpectRefused(2115, {"1#5"});
}

TEST(SocialPayloads, Chat) {
    ExpectReads(1018, "pmsg0002hipusr0003Fox", "Username[Fox] Message[hi]");
    ExpectRefused(1018, {"pmsg0002hi"});
    // The message number and chat id exceed 32 bits and must be read as 64-bit values; the same
    // size in the sender's id is refused.
    ExpectReads(1106, "5000000000#5#t#hi#1#6000000000",
                "number[5000000000] senderProfileID[5] DT[t] message[hi] CT[Friendly] chatid[6000000000]");
    ExpectRefused(1106, {"1#5#t#hi#1", "1#5000000000#t#hi#1#9"}, Error::ProcessError);
    // The broken entry x is passed over and the messages after it are still read.
    ExpectReads(1105, "1#5#t#hi#1#9@2#5#t#yo#1#8@x@3#5#t#late#1#7",
                "message[hi]...message[yo] CT[Friendly] chatid[8]} {...message[late]");
    ExpectReads(1105, "   ", "ObjectValue{}");
    // The count comes first and the id, which becomes the key, second. Reading stops at the blank
    // entry, so 79 is lost, and of two entries with one id the first is kept.
    ExpectReads(1109, "3#77@1#78@ @2#79", "ObjectValue{[[77, 3]] [[78, 1]]}");
    ExpectReads(1109, "3#77@1#77", "ObjectValue{[[77, 3]]}");
    ExpectReads(1109, "3", "ObjectValue{}");
}

TEST(SocialPayloads, InboxAndPlayerList) {
    // Messages stand before the caret and the ids of discarded ones after it. The caret is
    // required even when both sides are empty.
    ExpectReads(1083, "1#1#2026-12-17 15:55:25#t#b#p#u^4#5#",
                "ID[1] Type[Normal] Title[t] Body[b] Picture[p] URL[u] Date[12/17/2026 3:55:25 "
                "PM]...DiscardedMessageIDs{[4] [5]}");
    for (const char* desc : {"^", "$junk^"}) ExpectReads(1083, desc, "RecentMessages{} DiscardedMessageIDs{}");
    ExpectRefused(1083, {"", "^x", "1#1#never#t#b#p#u^"});
    // Name and score each follow a three-digit length counted in characters: 004 Kite, 002 50, 003
    // and three letters, then 000 for an empty score.
    ExpectReads(1000, "004Kite00250003علی000", "{{Username[Kite] Score[50]} {Username[علی] Score[]}}");
    ExpectRefused(1000, {"004Kite0025", "-01"});
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
