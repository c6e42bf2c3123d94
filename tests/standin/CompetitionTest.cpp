/*
 * Runs the weekly leagues and the tournaments against a server whose clock the tests move, so that
 * a week or a bracket passes at once. Players act through clients, and results are read from
 * answers, from unasked messages and from the stored account. One test stops the server in the
 * middle of a game and starts another on the same data folder.
 */
#include <gmock/gmock.h>

#include "TestClient.h"
#include "protocol/payloads/LeagueRecords.h"
#include "protocol/payloads/TournamentRecords.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "tests/common/Scratch.h"

namespace standin {
namespace {

using namespace std::chrono_literals;
using enum ProcessCode;
using State = wire::StateInTournament;

State StateOf(TestClient& client) {
    return client.Ask(GetStateInTournament).As<wire::StateInTournamentData>().State;
}

TEST(Leagues, AWeeksEndPaysAndMovesThoseWhoScored) {
    struct Case {
        int score, league, subLeague, prize;
    };
    // All start in league 5, subleague 1. A score of 5000 leads to league 4, subleague 3 and 140
    // stones, a score of 1 to subleague 2 and 30 stones, and a score of 0 moves and pays nothing.
    const Case cases[] = {{5000, 4, 3, 140}, {1, 5, 2, 30}, {0, 5, 1, 0}};
    Server server(TestOptions());
    for (const Case& expected : cases) {
        TestClient client(server);
        const AccountId id = client.SignUp([&](Account& account) {
            // With no stones to begin with, the count after the week is the prize itself.
            account.Edit<Inventory>().assets[0] = 0;
            Career& career = account.Edit<Career>();
            std::tie(career.score, career.league, career.subLeague) = std::tuple(expected.score, 5, 1);
        });
        const auto board = client.Ask(GetPeriodicLeagueLeaderBoard).As<wire::PeriodicLeagueLeaderBoard>();
        server.Advance(std::chrono::seconds(std::stoi(board.TotalRemainedSeconds)));

        const Career career = server.Read<Career>(id);
        EXPECT_EQ(std::tuple(career.score, career.league, career.subLeague),
                  std::tuple(0, expected.league, expected.subLeague));
        EXPECT_EQ(server.Read<Inventory>(id).Count(Asset::Stone_0), expected.prize);

        const auto week = client.Ask(GetArchieveOfLeaderBoard, "1").As<wire::ArchieveOfLeaderBoard>().Periodics.at(0);
        // Both sides are truth values: the top score of the archived week is 5000 in the first
        // case and something else in the later two, so an older week does not show through.
        EXPECT_EQ(week.PeriodicLeagues.at(12).Players.at(0).Score == "5000", expected.score == 5000);
    }
}

TEST(Tournaments, TwoPeopleShareABracketAndMeet) {
    Server server(TestOptions());
    TestClient first(server), second(server);
    for (TestClient* client : {&first, &second}) {
        client->SignUp();
        EXPECT_EQ(client->Ask(EnterTournament, "5").error, Error::InvalidTournamentType);
        EXPECT_EQ(client->Ask(EnterTournament, "1").error, Error::NoError);
        EXPECT_EQ(client->Ask(EnterTournament, "2").error, Error::UserIsPlayingTournament);
        EXPECT_EQ(StateOf(*client), State::WaitingForStartTournament);
    }
    server.Advance(8s);
    // Ask takes its own answer, so the state found here was sent unasked.
    EXPECT_THAT(first.Take(), testing::Contains(testing::Field(&Message::code, GetStateInTournamentResponse)));
    EXPECT_EQ(first.Ask(ExitTournament).error, Error::TournamentIsStarted);

    server.Advance(8s);
    EXPECT_EQ(StateOf(second), State::IsPlaying);
    second.Ask(Withdraw);
    EXPECT_EQ(StateOf(second), State::Loser);
    EXPECT_EQ(second.Ask(ExitTournament).error, Error::NoError);
    // The withdrawal settles the game for both: second has lost and may leave, while first waits
    // for its next game.
    EXPECT_EQ(StateOf(first), State::WitingForStartGame);
    EXPECT_EQ(first.Ask(GetTournamentGames, "3").As<std::vector<wire::TournamentGame>>().at(0).FirstPlayerId, "1");
}

TEST(Tournaments, AGameThatWasOnIsPlayedAgainAfterARestart) {
    Options options = TestOptions();
    options.data = tests::ScratchFolder() / "accounts";
    Credentials credentials;
    {
        Server server(options);
        TestClient client(server);
        client.SignUp();
        credentials = client.credentials;
        client.Ask(EnterTournament, "1");
        StateOf(client);
        server.Advance(20s);
        ASSERT_EQ(StateOf(client), State::IsPlaying);
    }
    Server server(options);
    TestClient client(server);
    // The error does not keep the player out: the state can be asked for right after. The
    // interrupted game goes from waiting to playing once more.
    EXPECT_EQ(client.LogIn(credentials.user, credentials.password).error, Error::UserIsPlayingTournament);
    EXPECT_EQ(StateOf(client), State::WitingForStartGame);
    server.Advance(8s);
    EXPECT_EQ(StateOf(client), State::IsPlaying);
}

}  // namespace
}  // namespace standin
