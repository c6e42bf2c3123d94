#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/wire/SocialEnums.h"
#include "support/DateTime.h"

namespace Lumo::Tarvelund::GameClient {

// A player in the friend list. Short entries give only the id, the presence and perhaps the name.
struct Friend {
    int profileID = 0;
    std::string NickName;
    int LeagueNumber = 0;
    int SubLeagueNumber = 0;
    int PeriodicScore = 0;
    int Level = 0;
    int Rank = 0;
    int BeenInFallingState = 0;  // No payload carries it.
    std::string CountryCode;
    FriendRequest FRStatus = FriendRequest::Null;
    int numOfWin = 0;
    int numOfLose = 0;
    ProfileSatusEnum ProfileStatus = ProfileSatusEnum::Offline;
};
DESCRIBE_RECORD(Friend, profileID, NickName, LeagueNumber, SubLeagueNumber, PeriodicScore, Level, Rank,
                BeenInFallingState, CountryCode, FRStatus, numOfWin, numOfLose, ProfileStatus);

// The answer to a friendship request.
struct AcceptOrDecline {
    bool Accept = false;
    std::string Username;
};
DESCRIBE_RECORD(AcceptOrDecline, Accept, Username);

// A challenge to a friendly fight.
struct Challenge {
    int ChallengeID = 0;
    std::string EnemyNickName;
    ChallengeState State{};  // 0, which is no member, until it is answered.
};
DESCRIBE_RECORD(Challenge, ChallengeID, EnemyNickName, State);

struct FriendlyChipInfo {
    int CurrentChips = 0;
    int MaxChips = 0;
    int RemainingSeconds = 0;  // Until the next chip.
};
DESCRIBE_RECORD(FriendlyChipInfo, CurrentChips, MaxChips, RemainingSeconds);

// A friend's message that the server pushes.
struct ChatMessage {
    std::string Username;
    std::string Message;
};
DESCRIBE_RECORD(ChatMessage, Username, Message);

// One line of the chat with a friend.
struct ChatElement {
    std::int64_t number = 0;
    int senderProfileID = 0;
    std::string DT;  // Date and time, as the server writes them.
    std::string message;
    ChatType CT{};
    std::int64_t chatid = 0;
};
DESCRIBE_RECORD(ChatElement, number, senderProfileID, DT, message, CT, chatid);

// How many lines are unread, by the profile id of the friend.
using UnreadCounts = std::map<std::int64_t, int>;

// One message of the news inbox.
struct PlayerMessage {
    int ID = 0;
    MessageType Type{};
    std::string Title;
    std::string Body;
    std::string Picture;
    std::string URL;
    support::DateTime Date;
};
DESCRIBE_RECORD(PlayerMessage, ID, Type, Title, Body, Picture, URL, Date);

struct RecentMessageResponse {
    std::vector<PlayerMessage> RecentMessages;
    std::vector<int> DiscardedMessageIDs;  // To be removed from the inbox.
};
DESCRIBE_RECORD(RecentMessageResponse, RecentMessages, DiscardedMessageIDs);

struct PlayerScore {
    std::string Username;
    std::string Score;
};
DESCRIBE_RECORD(PlayerScore, Username, Score);

}  // namespace Lumo::Tarvelund::GameClient
