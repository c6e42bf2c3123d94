#pragma once

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

// A friend's presence.
enum class ProfileSatusEnum { Other, Online, InGame, Ready, Busy, Offline };
DESCRIBE_ENUM(ProfileSatusEnum, Other, Online, InGame, Ready, Busy, Offline);

// The state of a friendship.
enum class FriendRequest { Null, Requested, Accepted, Rejected, Blocked, WaitForResponse };
DESCRIBE_ENUM(FriendRequest, Null, Requested, Accepted, Rejected, Blocked, WaitForResponse);

// The answer to a friendly challenge.
enum class ChallengeState { Accepted = 1, Rejected, Timeout };
DESCRIBE_ENUM(ChallengeState, Accepted, Rejected, Timeout);

enum class ChatType { Friendly = 1, Profile, Clan };
DESCRIBE_ENUM(ChatType, Friendly, Profile, Clan);

enum class ReportType { BadName, BadStatus };
DESCRIBE_ENUM(ReportType, BadName, BadStatus);

// The kind of a message in the news inbox.
enum class MessageType { Balance, Normal };
DESCRIBE_ENUM(MessageType, Balance, Normal);

}  // namespace Lumo::Tarvelund::GameClient
