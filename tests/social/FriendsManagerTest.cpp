/*
 * Feeds lists of friends to FriendsManager as the server would send them and checks the events,
 * the resulting lists, the marks for new entries and the stored copy. FriendsManager keeps its
 * state outside the fixture, so successive Sync calls in a test build on each other, and each
 * returns only the events of its own call.
 */
#include <gmock/gmock.h>

#include "engine/platform/Settings.h"
#include "social/friends/FriendsManager.h"
#include "tests/harness/EngineTest.h"

namespace Lumo::Tarvelund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum FriendRequest;

class FriendsManagerTest : public tests::EngineTest {
protected:
    // Gives the events, such as "+1", "-2" and "~3".
    static std::vector<std::string> Sync(const std::vector<Friend>& records) {
        std::vector<std::string> events;
        // The value of change picks the sign, so 0 must mean added, 1 removed and 2 changed. The
        // handler refers to the local events, which is why it is unsubscribed before the return.
        const int subscription = FriendsManager::OnListChanged.Subscribe([&](auto change, const FriendEntry& entry) {
            events.push_back("+-~"[static_cast<int>(change)] + std::to_string(entry->profileID));
        });
        FriendsManager::SyncFriends(records);
        FriendsManager::OnListChanged.Unsubscribe(subscription);
        return events;
    }

    static Friend Named(int id, FriendRequest state, std::string name = "Giv") {
        return {.profileID = id, .NickName = std::move(name), .FRStatus = state};
    }

    static std::vector<int> Ids(const std::vector<FriendEntry>& entries) {
        std::vector<int> ids;
        ids.reserve(entries.size());
        for (const FriendEntry& entry : entries) ids.push_back(entry->profileID);
        return ids;
    }
};

TEST_F(FriendsManagerTest, FollowsTheServersList) {
    Sync({Named(1, Accepted), Named(2, Accepted), Named(3, Requested), Named(4, Accepted)});
    Friend promoted = Named(4, Accepted);
    promoted.Level = 9;

    // Removals come first, then additions, then changes in the order of the old list, so 2
    // precedes 3. The new level of 4 raises no event.
    EXPECT_THAT(Sync({promoted, Named(5, Requested), Named(3, Accepted), Named(2, Accepted, "Tus")}),
                ElementsAre("-1", "+5", "~2", "~3"));
    EXPECT_THAT(Ids(FriendsManager::TotalList), ElementsAre(4, 5, 3, 2));
    EXPECT_THAT(Ids(FriendsManager::RequestList()), ElementsAre(5));

    // A status alone changes nothing else.
    EXPECT_THAT(Sync({{.profileID = 4, .ProfileStatus = ProfileSatusEnum::Busy}}), ElementsAre("-5", "-3", "-2", "~4"));
    // The last record for 4 carried no level, yet the 9 from the sync before is still there.
    EXPECT_EQ(FriendsManager::FriendList().at(0)->Level, 9);
}

TEST_F(FriendsManagerTest, MarksWhatIsNewButNeverTheOwnRequests) {
    Sync({Named(1, WaitForResponse), Named(2, Requested), Named(3, Accepted)});
    // Only 2 counts, a request from someone else; 1 waits for an answer to the player's own.
    EXPECT_EQ(FriendsManager::RequestListChanges(), 1);
    FriendsManager::ClearRequestListChanges();
    FriendsManager::ClearFriendListChanges();

    // Only 1 becomes new, by being accepted. Turning into an own request, as 2 does, or taking
    // another name, as 3 does, marks nothing.
    Sync({Named(1, Accepted), Named(2, WaitForResponse), Named(3, Accepted, "Tus")});
    EXPECT_TRUE(FriendsManager::Find(1)->IsNew);
    EXPECT_EQ(FriendsManager::TotalListChanges(), 1);
}

TEST_F(FriendsManagerTest, StoresTheListAndSkipsADamagedEntry) {
    constexpr std::string_view key = "FriendsManager.FriendList.1";
    Sync({Named(1, Accepted, "گیو"), Named(2, WaitForResponse)});
    EXPECT_THAT(Settings::GetString(key),
                testing::HasSubstr(R"("IsNew":true}^{"profileID":2,"NickName":"Giv","ProfileStatus":5)"));

    // Entries are separated by ^, so this puts a broken one in front. It must be skipped without
    // costing the two behind it.
    Settings::SetString(key, "{\"profileID\":^" + Settings::GetString(key));
    const auto stored = FriendsManager::LoadFriendsFromCache();
    ASSERT_THAT(Ids(stored), ElementsAre(1, 2));
    EXPECT_EQ(stored[0]->NickName, "گیو");
    EXPECT_FALSE(stored[1]->IsNew);

    // Clear empties the stored copy too, not just the list in memory.
    FriendsManager::Clear();
    EXPECT_THAT(FriendsManager::LoadFriendsFromCache(), IsEmpty());
}

}  // namespace
}  // namespace Lumo::Tarvelund
