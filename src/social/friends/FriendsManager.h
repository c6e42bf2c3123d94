#pragma once

#include <memory>

#include "app/Base.h"
#include "engine/core/Loop.h"
#include "protocol/link/Event.h"
#include "protocol/payloads/SocialRecords.h"

namespace Lumo::Tarvelund {

// A friend, or a request for friendship in either direction, as the client keeps it.
struct ClientFriend {
    int profileID = 0;
    std::string NickName;
    ProfileSatusEnum ProfileStatus = ProfileSatusEnum::Offline;
    FriendRequest FriendshipStatus = FriendRequest::Null;
    int LeagueNumber = 0;
    int SubLeagueNumber = 0;
    int PeriodicScore = 0;
    int Level = 0;
    int Rank = 0;
    int BeenInFallingState = 0;
    std::string CountryCode;
    int numOfWin = 0;
    int numOfLose = 0;
    bool IsNew = true;  // Counts towards the badges.

    bool IsFriend() const { return FriendshipStatus == FriendRequest::Accepted; }
    // Takes over as much as the server's record carries.
    ClientFriend& UpdateData(const Friend& record);
};
DESCRIBE_RECORD(ClientFriend, profileID, NickName, ProfileStatus, FriendshipStatus, LeagueNumber, SubLeagueNumber,
                PeriodicScore, Level, Rank, BeenInFallingState, CountryCode, numOfWin, numOfLose, IsNew);

// Rows and popups share an entry with the list.
using FriendEntry = std::shared_ptr<ClientFriend>;

// The player's friends and requests, in the server's order. The component polls the server for as long as it lives.
class FriendsManager : public Base {
public:
    enum class ChangeType { Add, Remove, Update };

    float syncDelayTimeOnFriendPage = 10;
    float syncDelayTimeOnOtherPage = 30;

    static inline std::vector<FriendEntry> TotalList;
    // A handler must leave the list alone.
    static inline GameClient::Event<ChangeType, const FriendEntry&> OnListChanged;

    static std::vector<FriendEntry> FriendList();
    static std::vector<FriendEntry> RequestList();
    // Null for a stranger.
    static FriendEntry Find(int profileId);

    // How many entries are marked new.
    static int FriendListChanges();
    static int RequestListChanges();
    static int TotalListChanges() { return FriendListChanges() + RequestListChanges(); }
    // These reach the stored copy with its next write.
    static void ClearFriendListChanges();
    static void ClearRequestListChanges();

    static void SaveFriendsToCache();
    // Leaves out an entry that cannot be read.
    static std::vector<FriendEntry> LoadFriendsFromCache();

    // An entry that exists already is given back untouched.
    static FriendEntry AddFriend(const Friend& record);
    // Makes the list equal to the server's.
    static void SyncFriends(const std::vector<Friend>& records);
    // Raises no event.
    static void Clear();

    // The callback runs whatever the outcome; at once for a player whose level does not allow friends.
    static void GetFriendsFromServer(Callback callback = {});
    static void GetFriendsStatus(Callback callback = {});
    static void GetFriendsStatusResponse(const ParseResult& reply);
    // The callback runs only on success.
    static void SendFriendRequest(const std::string& nickName, Callback callback = {});
    // Ends a friendship, or turns down or withdraws a request.
    static void SendFriendReject(FriendEntry entry);

private:
    void OnCreate() override { logger_ = OnListChanged.Subscribe(DebugFriendListChanged); }
    void OnStart() override { StartRoutine(Poll()); }
    void OnDestroy() override { OnListChanged.Unsubscribe(logger_); }
    Routine Poll();
    static void DebugFriendListChanged(ChangeType change, const FriendEntry& entry);

    static inline bool GetFriendsNow = true;
    // A new run of the game starts without what the last one left here.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] {
        TotalList.clear();
        GetFriendsNow = true;
    });

    int logger_ = 0;
};

}  // namespace Lumo::Tarvelund
