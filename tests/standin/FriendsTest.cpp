/*
 * Checks friendship, challenges and chat between two clients on one server. Each side of a
 * friendship is stored in its own account, so the tests read both sides after a request. Chat and
 * challenges depend on that state, and therefore several tests first make the two players friends.
 * The chat store is also checked across a restart, with the raw frame of a request sent again.
 */
#include <gmock/gmock.h>

#include "TestClient.h"
#include "protocol/payloads/SocialRecords.h"
#include "standin/server/Payload.h"
#include "standin/server/duel/Matchmaking.h"
#include "standin/server/friends/Friends.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "tests/common/Scratch.h"

namespace standin {
namespace {

using enum ProcessCode;

class FriendsTest : public StandinTest {
protected:
    FriendsTest() { client.Ask(SetNickName, "Rostam"); }

    // Own and Others read the same friendship from its two ends. They can differ: after a block,
    // one holds Blocked and the other WaitForResponse.
    FriendRequest Own() { return server.Read<Circle>(id).With(otherId); }
    FriendRequest Others() { return server.Read<Circle>(otherId).With(id); }
    static Error Set(TestClient& who, AccountId whom, FriendRequest state) {
        return who.Ask(SetFriendshipState, Fields("#", whom, state)).error;
    }

    // Declared before otherId, whose initialiser signs this client up.
    TestClient other{server};
    AccountId otherId = other.SignUp([](Account& account) { account.Edit<Identity>().nickname = "Sohrab"; });
};

TEST_F(FriendsTest, NothingPassesBeforeTheOtherAccepts) {
    // The nickname is found whatever its case, so the next request meets the one made here.
    client.Ask(RequestFriendship, "sohrab");
    EXPECT_EQ(client.Ask(RequestFriendship, "Sohrab").error, Error::AlreadyExisted);
    EXPECT_EQ(Set(client, otherId, FriendRequest::Accepted), Error::HaventPermission);
    EXPECT_EQ(client.Ask(AddChat, Fields("#", 0, otherId, 1, "Hi")).error, Error::HaventPermission);
    EXPECT_EQ(client.Ask(ChallengePlayer, FieldText(otherId)).error, Error::HaventPermission);

    // A request in the other direction counts as the answer and makes both sides Accepted.
    other.Ask(RequestFriendship, "Rostam");
    EXPECT_EQ(Own(), FriendRequest::Accepted);
    EXPECT_EQ(Others(), FriendRequest::Accepted);
}

TEST_F(FriendsTest, ABlockOutlastsANewRequest) {
    other.Ask(RequestFriendship, "Rostam");
    Set(client, otherId, FriendRequest::Blocked);
    Set(other, id, FriendRequest::Rejected);
    other.Ask(RequestFriendship, "Rostam");
    // The new request renews only the asker's side, which waits as if nothing were blocked.
    EXPECT_EQ(Own(), FriendRequest::Blocked);
    EXPECT_EQ(Others(), FriendRequest::WaitForResponse);
}

TEST_F(FriendsTest, AChallengeNeedsAChipAndTheFriendsOwnAnswer) {
    client.Ask(RequestFriendship, "Sohrab");
    Set(other, id, FriendRequest::Accepted);
    const std::string challenge = client.Ask(ChallengePlayer, FieldText(otherId)).payload;
    // The challenger can neither accept the challenge for the friend nor start it before the
    // friend has accepted.
    EXPECT_EQ(client.Ask(SetChallengeState, challenge + "#1").error, Error::NoChallenge);
    EXPECT_EQ(client.Ask(ReadyForChallenge, challenge + "#1").error, Error::NoChallenge);

    server.EditAccount(id, [](Account& account) { account.Edit<Inventory>().Take(Asset::FriendlyChip_30, 5, {}); });
    EXPECT_EQ(client.Ask(ChallengePlayer, FieldText(otherId)).error, Error::FriendAssetNotEnough);
    other.Disconnect();
    // The chips are still short here, so this error shows that the friend's absence is checked
    // first.
    EXPECT_EQ(client.Ask(ChallengePlayer, FieldText(otherId)).error, Error::UserIsOffline);
}

TEST_F(FriendsTest, AcceptingAChallengeEndsTheSearchForARankedMatch) {
    client.Ask(RequestFriendship, "Sohrab");
    Set(other, id, FriendRequest::Accepted);
    const std::string challenge = client.Ask(ChallengePlayer, FieldText(otherId)).payload;
    ASSERT_EQ(other.Ask(ReadyToPlay, "0#0").error, Error::NoError);
    other.Ask(SetChallengeState, challenge + "#1");
    // Twice the waiting time leaves a search that was still running ample time to produce a board.
    server.Advance(2 * waitForOpponent);
    EXPECT_THAT(other.Take(), testing::Not(testing::Contains(testing::Field(&Message::code, GeneralBoardArrangement))));
}

// A line stays unread until the reader's phone says that it has shown it. Writing back proves nothing: a line that the
// phone kept while it was away, or while the game was closed, goes once the link is back, after what came meanwhile.
TEST_F(FriendsTest, ALineStaysUnreadUntilThePhoneHasShownIt) {
    client.Ask(RequestFriendship, "Sohrab");
    Set(other, id, FriendRequest::Accepted);
    other.Ask(AddChat, Fields("#", 0, id, 1, "one"));
    const auto two = other.Ask(AddChat, Fields("#", 0, id, 1, "two")).As<wire::ChatElement>();
    client.Ask(AddChat, Fields("#", 0, otherId, 1, "written before they came"));
    const auto unread = [&] { return client.Ask(GetAllChatNotif, "-1#1").payload; };
    EXPECT_EQ(unread(), Fields("#", 2, otherId));

    // Confirming the last line by its number covers the one before it as well, and the count goes
    // from 2 to none.
    client.Ask(GetChatConfirm, Fields("#", two.number, otherId, 1));
    EXPECT_EQ(unread(), "");
}

// What the server answered a line with is stored with the line, so that a request that the client sends again after a
// restart, its answer lost, is answered as before and not stored again. The same text in a new request is a new line.
TEST(FriendChat, ALineIsStoredOnceHoweverOftenItsRequestComes) {
    Options options = TestOptions();
    options.data = tests::ScratchFolder() / "chat-accounts";
    // The numbers 1 and 2 expected below hold only for an empty store, so what an earlier run left
    // is removed.
    std::filesystem::remove_all(options.data);
    const auto named = [](const char* nickname) {
        return [nickname](Account& account) { account.Edit<Identity>().nickname = nickname; };
    };
    Credentials writer;
    Credentials reader;
    AccountId writerId = 0;
    AccountId readerId = 0;
    std::string ok;
    {
        Server server(options);
        TestClient rostam(server);
        TestClient sohrab(server);
        writerId = rostam.SignUp(named("Rostam"));
        readerId = sohrab.SignUp(named("Sohrab"));
        rostam.Ask(RequestFriendship, "Sohrab");
        sohrab.Ask(RequestFriendship, "Rostam");
        writer = rostam.credentials;
        reader = sohrab.credentials;
        // Kept as a finished frame, because a resend must repeat the same bytes. Building it again
        // through Frame or Ask makes a new request.
        ok = rostam.Frame(AddChat, Fields("#", 0, readerId, 1, "ok"));
        // Stored, and the server is gone before it answers.
        server.LoseNext(AddChat);
        rostam.Send(ok);
        // The server has to have stored the line before the block destroys it, or the resend would
        // be the first to store it.
        server.WaitUntilIdle();
    }
    Server server(options);
    TestClient rostam(server, writer.device);
    rostam.credentials = writer;
    const auto answers = [&] {
        std::vector<std::int64_t> numbers;
        for (const Message& message : rostam.Take()) {
            if (message.code == AddChatResponse) numbers.push_back(message.As<wire::ChatElement>().number);
        }
        return numbers;
    };
    rostam.Send(ok);
    EXPECT_THAT(answers(), testing::ElementsAre(1)) << "sent again after the restart";
    EXPECT_EQ(rostam.Ask(AddChat, Fields("#", 0, readerId, 1, "ok")).As<wire::ChatElement>().number, 2)
        << "written again on purpose";
    rostam.Reconnect();
    // Two copies on one connection get one answer, with the number that the line got before the
    // restart.
    rostam.Send(ok + ok);
    EXPECT_THAT(answers(), testing::ElementsAre(1)) << "sent again on a new connection";

    TestClient sohrab(server, reader.device);
    EXPECT_EQ(sohrab.LogIn(reader.user, reader.password).error, Error::NoError);
    std::vector<std::int64_t> stored;
    for (const auto& line : sohrab.Ask(GetChat, Fields("#", -1, -1, writerId, 1)).As<std::vector<wire::ChatElement>>())
        stored.push_back(line.number);
    EXPECT_THAT(stored, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace standin
