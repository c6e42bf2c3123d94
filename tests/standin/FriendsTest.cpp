#include <gmock/gmock.h>

#include "TestClient.h"
#include "standin/server/Payload.h"
#include "standin/server/duel/Matchmaking.h"
#include "standin/server/friends/Friends.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"

namespace standin {
namespace {

using enum ProcessCode;

class FriendsTest : public StandinTest {
protected:
    FriendsTest() { client.Ask(SetNickName, "Rostam"); }

    FriendRequest Own() { return server.Read<Circle>(id).With(otherId); }
    FriendRequest Others() { return server.Read<Circle>(otherId).With(id); }
    static Error Set(TestClient& who, AccountId whom, FriendRequest state) {
        return who.Ask(SetFriendshipState, Fields("#", whom, state)).error;
    }

    TestClient other{server};
    AccountId otherId = other.SignUp([](Account& account) { account.Edit<Identity>().nickname = "Sohrab"; });
};

TEST_F(FriendsTest, NothingPassesBeforeTheOtherAccepts) {
    client.Ask(RequestFriendship, "sohrab");
    EXPECT_EQ(client.Ask(RequestFriendship, "Sohrab").error, Error::AlreadyExisted);
    EXPECT_EQ(Set(client, otherId, FriendRequest::Accepted), Error::HaventPermission);
    EXPECT_EQ(client.Ask(AddChat, Fields("#", 0, otherId, 1, "Hi")).error, Error::HaventPermission);
    EXPECT_EQ(client.Ask(ChallengePlayer, FieldText(otherId)).error, Error::HaventPermission);

    other.Ask(RequestFriendship, "Rostam");
    EXPECT_EQ(Own(), FriendRequest::Accepted);
    EXPECT_EQ(Others(), FriendRequest::Accepted);
}

TEST_F(FriendsTest, ABlockOutlastsANewRequest) {
    other.Ask(RequestFriendship, "Rostam");
    Set(client, otherId, FriendRequest::Blocked);
    Set(other, id, FriendRequest::Rejected);
    other.Ask(RequestFriendship, "Rostam");
    EXPECT_EQ(Own(), FriendRequest::Blocked);
    EXPECT_EQ(Others(), FriendRequest::WaitForResponse);
}

TEST_F(FriendsTest, AChallengeNeedsAChipAndTheFriendsOwnAnswer) {
    client.Ask(RequestFriendship, "Sohrab");
    Set(other, id, FriendRequest::Accepted);
    const std::string challenge = client.Ask(ChallengePlayer, FieldText(otherId)).payload;
    EXPECT_EQ(client.Ask(SetChallengeState, challenge + "#1").error, Error::NoChallenge);
    EXPECT_EQ(client.Ask(ReadyForChallenge, challenge + "#1").error, Error::NoChallenge);

    server.EditAccount(id, [](Account& account) { account.Edit<Inventory>().Take(Asset::FriendlyChip_30, 5, {}); });
    EXPECT_EQ(client.Ask(ChallengePlayer, FieldText(otherId)).error, Error::FriendAssetNotEnough);
    other.Disconnect();
    EXPECT_EQ(client.Ask(ChallengePlayer, FieldText(otherId)).error, Error::UserIsOffline);
}

TEST_F(FriendsTest, AcceptingAChallengeEndsTheSearchForARankedMatch) {
    client.Ask(RequestFriendship, "Sohrab");
    Set(other, id, FriendRequest::Accepted);
    const std::string challenge = client.Ask(ChallengePlayer, FieldText(otherId)).payload;
    ASSERT_EQ(other.Ask(ReadyToPlay, "0#0").error, Error::NoError);
    other.Ask(SetChallengeState, challenge + "#1");
    server.Advance(2 * waitForOpponent);
    EXPECT_THAT(other.Take(), testing::Not(testing::Contains(testing::Field(&Message::code, GeneralBoardArrangement))));
}

}  // namespace
}  // namespace standin
