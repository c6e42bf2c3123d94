/*
 * Keeps one shared list of friends and requests in step with the server and raises an event for
 * what was added, removed or visibly changed. Poll loads the whole list once friends are open to
 * the player, then keeps asking for statuses while the main menu or the friends page is up. Both
 * answers end in SyncFriends, which drops, adds, updates, sorts and stores the entries in that
 * order. A full load first puts the stored copy in place of the list, so that the marks for new
 * entries outlive a restart.
 */
#include "social/friends/FriendsManager.h"

#include <algorithm>

#include "app/helpers/Stored.h"
#include "app/navigation/GUIManager.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "meta/menu/GUI_MainMenu.h"
#include "protocol/session/Network.h"
#include "social/friends/GUI_Friendly.h"
#include "social/friends/chat/Popup_FriendlyChat.h"
#include "support/Dump.h"
#include "support/JsonMapping.h"
#include "support/Log.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using ChangeType = FriendsManager::ChangeType;

const Stored<std::string> cache{"FriendsManager.FriendList.1"};

bool FriendsAreOpen() {
    return ConstantVariables::AccessLevel(AccessLevels::Friendly, Base::game().player.Level());
}

// Whatever is not accepted counts as a request. The vector is a copy but its entries are shared,
// so clearing IsNew through it reaches TotalList too.
std::vector<FriendEntry> EntriesWhere(bool isFriend) {
    auto entries = FriendsManager::TotalList;
    std::erase_if(entries, [=](const FriendEntry& entry) { return entry->IsFriend() != isFriend; });
    return entries;
}

int CountNew(const std::vector<FriendEntry>& entries) {
    return static_cast<int>(std::ranges::count_if(entries, &ClientFriend::IsNew));
}

// Matches by id and not by pointer, because a full load puts fresh entries in the list while a
// reply handler may still hold an old one. The argument must not refer to an element of TotalList
// itself: the erase would leave it dangling before the event is raised.
void Remove(const FriendEntry& entry) {
    std::erase_if(FriendsManager::TotalList, [&](const auto& other) { return other->profileID == entry->profileID; });
    FriendsManager::OnListChanged.Raise(ChangeType::Remove, entry);
}

void Update(const FriendEntry& entry, const Friend& record) {
    // The three differences are taken before UpdateData, which overwrites the old values.
    const bool statusChanged = record.ProfileStatus != entry->ProfileStatus;
    const bool friendshipChanged = record.FRStatus != FriendRequest::Null && record.FRStatus != entry->FriendshipStatus;
    const bool nameChanged = !record.NickName.empty() && record.NickName != entry->NickName;
    // Set before UpdateData, which may clear it again: a change to WaitForResponse ends up as not
    // new, while a change to Accepted stays new.
    if (friendshipChanged) entry->IsNew = true;
    entry->UpdateData(record);
    // A new score, level or rank alone is taken over without an event.
    if (statusChanged || friendshipChanged || nameChanged)
        FriendsManager::OnListChanged.Raise(ChangeType::Update, entry);
}

}  // namespace

DESCRIBE_COMPONENT(FriendsManager, Base) {
    FIELDS(syncDelayTimeOnFriendPage, syncDelayTimeOnOtherPage);
}

ClientFriend& ClientFriend::UpdateData(const Friend& record) {
    profileID = record.profileID;
    ProfileStatus = record.ProfileStatus;
    // Null means that the record says nothing of the friendship, so the known state stays.
    if (record.FRStatus != FriendRequest::Null) FriendshipStatus = record.FRStatus;
    if (FriendshipStatus == FriendRequest::WaitForResponse) IsNew = false;
    // A record without a name carries no profile. Going on would overwrite the known name, league
    // and scores with its blanks.
    if (record.NickName.empty()) return *this;

    NickName = record.NickName;
    LeagueNumber = record.LeagueNumber;
    SubLeagueNumber = record.SubLeagueNumber;
    PeriodicScore = record.PeriodicScore;
    Level = record.Level;
    Rank = record.Rank;
    BeenInFallingState = record.BeenInFallingState;
    CountryCode = record.CountryCode;
    numOfWin = record.numOfWin;
    numOfLose = record.numOfLose;
    return *this;
}

std::vector<FriendEntry> FriendsManager::FriendList() {
    return EntriesWhere(true);
}

std::vector<FriendEntry> FriendsManager::RequestList() {
    return EntriesWhere(false);
}

FriendEntry FriendsManager::Find(int profileId) {
    const auto found = std::ranges::find(TotalList, profileId, &ClientFriend::profileID);
    return found == TotalList.end() ? nullptr : *found;
}

int FriendsManager::FriendListChanges() {
    return CountNew(FriendList());
}

int FriendsManager::RequestListChanges() {
    return CountNew(RequestList());
}

void FriendsManager::ClearFriendListChanges() {
    for (const FriendEntry& entry : FriendList()) entry->IsNew = false;
}

void FriendsManager::ClearRequestListChanges() {
    for (const FriendEntry& entry : RequestList()) entry->IsNew = false;
}

// No name can hold the separator, for the server's own lists use it too.
void FriendsManager::SaveFriendsToCache() {
    std::vector<std::string> pieces;
    pieces.reserve(TotalList.size());
    for (const FriendEntry& entry : TotalList) pieces.push_back(support::ToJson(*entry));
    cache.Set(support::Join(pieces, "^"));
}

std::vector<FriendEntry> FriendsManager::LoadFriendsFromCache() {
    const std::string stored = cache.Get();
    // An empty list is stored as an empty text, and a single character cannot hold an entry
    // either.
    if (support::Length(stored) <= 1) return {};
    std::vector<FriendEntry> entries;
    for (const std::string& piece : support::Split(stored, '^')) {
        if (const auto entry = support::TryFromJson<ClientFriend>(piece))
            entries.push_back(std::make_shared<ClientFriend>(*entry));
    }
    return entries;
}

FriendEntry FriendsManager::AddFriend(const Friend& record) {
    if (const FriendEntry known = Find(record.profileID)) return known;
    // A fresh entry starts as new, and UpdateData takes the mark away if the request is in the
    // state WaitForResponse.
    const auto entry = std::make_shared<ClientFriend>(ClientFriend().UpdateData(record));
    TotalList.push_back(entry);
    OnListChanged.Raise(ChangeType::Add, entry);
    return entry;
}

// Where an id comes twice in the records, the first one counts in every step, since both recordOf
// and AddFriend settle on it.
void FriendsManager::SyncFriends(const std::vector<Friend>& records) {
    const auto recordOf = [&](const FriendEntry& entry) {
        return std::ranges::find(records, entry->profileID, &Friend::profileID);
    };
    // Walks a copy, because Remove erases from TotalList and would break a loop over it.
    for (const FriendEntry& entry : std::vector(TotalList)) {
        if (recordOf(entry) == records.end()) Remove(entry);
    }
    for (const Friend& record : records) AddFriend(record);
    // After the two steps above each entry has a record, so recordOf cannot give the end here. An
    // entry that was just added equals its record and raises no second event. The loop runs over
    // the live list, so a handler that changed the list would invalidate it.
    for (const FriendEntry& entry : TotalList) Update(entry, *recordOf(entry));
    // The sort key is the position of the entry's record: for records with the ids 7, 3, 5 the
    // list becomes 7, 3, 5. No event tells of a new order.
    std::ranges::stable_sort(TotalList, {}, recordOf);
    SaveFriendsToCache();
}

// Empties the stored copy as well, so the next full load counts everything as added.
void FriendsManager::Clear() {
    TotalList.clear();
    SaveFriendsToCache();
}

void FriendsManager::GetFriendsFromServer(Callback callback) {
    // Leaves GetFriendsNow raised, so Poll tries again about every second until the player's level
    // is high enough.
    if (!FriendsAreOpen()) {
        if (callback) callback();
        return;
    }
    // Lowered when the request goes out and not when the answer comes, or Poll could send a second
    // one meanwhile.
    GetFriendsNow = false;
    auto onReply = [callback](NetRequest& request, const ParseResult& reply) {
        if (const auto* records = reply.Value<std::vector<Friend>>(); records && reply.Succeeded()) {
            // What is new is measured against the stored copy, which remembers what the player has seen.
            TotalList = LoadFriendsFromCache();
            // If the stored copy holds friend 1 as seen and the server sends 1 and 2, only 2 is
            // raised as added and marked new, while 1 stays seen.
            SyncFriends(*records);
        }
        if (callback) callback();
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetFriends({NetRequest::NoCaller, "GetFriendsFromServer", onReply});
}

void FriendsManager::GetFriendsStatus(Callback callback) {
    auto onReply = [callback](NetRequest& request, const ParseResult& reply) {
        // The player's own status comes under the same code, and the friends page is waiting for it. So may its
        // refusal, which tells nothing of whose it is: taken here, it would leave the page waiting for good.
        if (!reply.Succeeded() || reply.Value<std::string>()) return false;
        GetFriendsStatusResponse(reply);
        if (callback) callback();
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    // With 12 friends and 3 requests this gives "1#12#3".
    const std::string counts = "1#" + std::to_string(FriendList().size()) + "#" + std::to_string(RequestList().size());
    network().GetProfileAvailibilityStatus(counts,
                                           {.tag = "GetFriendsStatus", .callback = onReply, .isUnprompted = true});
}

void FriendsManager::GetFriendsStatusResponse(const ParseResult& reply) {
    if (const auto* records = reply.Value<std::vector<Friend>>(); records && reply.Succeeded()) SyncFriends(*records);
}

void FriendsManager::SendFriendRequest(const std::string& nickName, Callback callback) {
    Game::SetShowLoader(true);
    auto onReply = [callback](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        if (const auto* record = reply.Value<Friend>(); record && reply.Succeeded()) {
            // The player's own request is no news to them. This also clears the mark of an entry
            // that was in the list before, and it comes ahead of the save so that the stored copy
            // agrees.
            AddFriend(*record)->IsNew = false;
            SaveFriendsToCache();
            if (callback) callback();
            AnalyticsManager::Social::SendFriendRequest();
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().RequestFriendship(nickName, {NetRequest::NoCaller, "SendFriendRequest" + nickName, onReply});
}

// The entry is taken by value and held by the reply handler, so it lives on even if a sync drops
// it from the list meanwhile.
void FriendsManager::SendFriendReject(FriendEntry entry) {
    Game::SetShowLoader(true);
    auto onReply = [entry](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        // NoRequest means that the server has nothing left to reject, so the local entry goes as
        // well. After other errors it stays.
        if (reply.Succeeded() || reply.ErrorType == Error::NoRequest) {
            Remove(entry);
            SaveFriendsToCache();
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().SetFriendshipState(entry->profileID, FriendRequest::Rejected,
                                 {NetRequest::NoCaller, "SendFriendReject", onReply});
}

Routine FriendsManager::Poll() {
    while (!game().player.Profile()) co_await Seconds(1);
    network().GetAllChatNotif({Id(), "ChatNotifs", Popup_FriendlyChat::OnUnreadCounts});

    while (true) {
        if (GetFriendsNow) GetFriendsFromServer();
        // Until there is a GUI and friends are open, looks again each second instead of waiting a
        // full interval.
        if (!GUIManager::Instance() || !FriendsAreOpen()) {
            co_await Seconds(1);
            continue;
        }
        const bool isOnFriendsPage = static_cast<bool>(guiManager().CurrentPage<GUI_Friendly>());
        if (isOnFriendsPage || guiManager().CurrentPage<GUI_MainMenu>()) GetFriendsStatus();
        // The interval is chosen before the wait: with the default values, opening the friends
        // page just after a poll on the main menu can still leave up to 30 seconds until the next
        // one.
        co_await Seconds(isOnFriendsPage ? syncDelayTimeOnFriendPage : syncDelayTimeOnOtherPage);
    }
}

void FriendsManager::DebugFriendListChanged(ChangeType change, const FriendEntry& entry) {
    // The order must follow ChangeType, whose value is the index: Add is 0, Remove 1 and Update 2.
    static constexpr std::array prefixes{"FriendManager.Add: ", "FriendManager.Remove: ", "FriendManager.Updated: "};
    support::Log::Info(prefixes.at(static_cast<size_t>(change)) + support::Dump(*entry));
}

}  // namespace Lumo::Tarvelund
