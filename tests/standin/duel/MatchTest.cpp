/*
 * Plays whole matches against a test server through protocol messages and checks what the players
 * are told against the server's own state. A Duelist turns the snapshots and events it hears into
 * a board of its own, so a wrong or missing event shows up as a difference from the next snapshot.
 * The fixture arranges a match, starts it against a bot or a second Duelist and moves the server's
 * clock by hand. An arrangement has to come before the request that starts its match, and frames
 * that arrive while the clock moves are applied once the player listens.
 */
#include <gmock/gmock.h>

#include "../TestClient.h"
#include "ClientBoard.h"
#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/duel/Matchmaking.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "support/Text.h"

namespace standin {
namespace {

using namespace std::chrono_literals;
using duel::Action;
using duel::Move;
using duel::Pairs;
using testing::ElementsAre;
using testing::IsEmpty;
using Codes = std::vector<std::string>;

// A board fetched 30 seconds into a turn shows 45 left, so a turn shows 75 seconds in all, and two
// minutes goes well past that.
constexpr Duration longerThanATurn = 2min;

// Registers and logs in by the protocol alone. The answer is a user name and then a password of six characters.
AccountId Register(Server& server, TestClient& client) {
    // The two parts have no separator, so the split is counted from the end: "anna123456" would
    // give the user "anna" and the password "123456". An answer shorter than six characters makes
    // substr throw.
    const auto pair = client.Ask(ProcessCode::Register, "#0").As<std::string>();
    EXPECT_EQ(client.LogIn(pair.substr(0, pair.size() - 6), pair.substr(pair.size() - 6)).error, Error::NoError);
    // The id is taken from the newest login that the server has recorded, so no other client may
    // log in between the line above and this one.
    return server.Requests(ProcessCode::Login).back().account;
}

// A player who follows a match by its frames alone, as the game does.
class Duelist {
public:
    // Members are initialised in the order of their declaration. Registering needs a working
    // client, so client has to stay declared before id, and server_ is not yet set at that point,
    // which is why the parameter is passed on.
    explicit Duelist(Server& server) : client(server), id(Register(server, client)), server_(server) {}

    // Frames already waiting are applied before the request goes out, so that the answer meets an
    // up-to-date board. An old event applied on top of a newer snapshot would change the board
    // twice. The second Listen picks up what came along with the answer.
    Message Ask(ProcessCode code, const std::string& payload = {}) {
        Listen();
        const Message answer = client.Ask(code, payload);
        Hear(answer);
        Listen();
        return answer;
    }

    void Listen() {
        for (const Message& message : client.Take()) Hear(message);
    }

    // A target is named only after the server has asked for one.
    void Make(const Move& move) {
        using enum ProcessCode;
        // Hear has already applied the events by the time Ask returns, so ExpectEvents just checks
        // the kind of answer.
        if (move.kind == Move::Kind::EndTurn) return ExpectEvents(Ask(TurnEnded));
        if (move.kind == Move::Kind::Attack) return ExpectEvents(Ask(Attack, Pairs({move.card, move.target})));

        const bool place = move.kind == Move::Kind::Place;
        // A placed card is sent with its slot, a spell by its number alone.
        const std::string played = place ? Pairs({move.card, move.slot}) : Pairs({move.card});
        const Message answer = Ask(place ? PlaceCardOnTheGround : UseMagic, played);
        // Target 0 stands for no target, and the first answer then already holds the events.
        // Otherwise that answer lists the permitted targets, and a second request repeats the
        // first payload with the target added: card 3 on target 2 becomes "0302".
        if (move.target == 0) return ExpectEvents(answer);
        EXPECT_THAT(answer.As<Codes>(), testing::Contains(Pairs({move.target})));
        ExpectEvents(Ask(place ? PlaceCardOnTheGroundWithTarget : UseMagicWithTarget, played + Pairs({move.target})));
    }

    // What the bot would do in this player's place, if it is their turn.
    std::optional<Move> Advice() {
        // Looks straight into the server's world, so the player must have a match there, as the
        // result of MatchOf is dereferenced unchecked. Out of turn there is no advice, which lets
        // PlayOut ask both players without knowing whose turn it is.
        return server_.Do([&](World& world) -> std::optional<Move> {
            const Match& match = *world.Get<Duels>().MatchOf(id);
            if (!match.Board().IsTurnOf(match.SeatOf(id))) return std::nullopt;
            return duel::BotMove(match.Duel(), random_);
        });
    }

    // Compares the board that the events have made with a fresh snapshot.
    void CheckBoard() {
        // Late frames can hold the end of the match, so they are heard before Ended is asked.
        Listen();
        if (Ended()) return;
        // The text must be taken before the request, because Hear replaces the board with the new
        // snapshot. Taken afterwards, it would compare the snapshot with itself.
        const std::string followed = board->Text();
        ASSERT_EQ(Ask(ProcessCode::GetBoardState).code, ProcessCode::GeneralBoardArrangement);
        EXPECT_EQ(followed, board->Text());
    }

    template <class T = std::string>
    std::optional<T> Last(Action action) const {
        // Searches backwards, so the newest event of that action wins. T must be the type that the
        // event's value holds, or std::get throws.
        const auto found = std::ranges::find(events.rbegin(), events.rend(), action, &wire::GameAction::Action);
        return found == events.rend() ? std::nullopt : std::optional(std::get<T>(found->Value));
    }

    // Events are kept from one match to the next, so this stays true in a later match unless the
    // test clears them.
    bool Ended() const { return Last(Action::GameFinished) || Last(Action::TimeOut); }

    // From the last end of a match on.
    std::vector<Action> Ending() const {
        // Each GameFinished drops what was gathered before it: Round, GameFinished, LoseReward
        // comes out as GameFinished, LoseReward. With no GameFinished among the events, the whole
        // list is returned.
        std::vector<Action> actions;
        for (const wire::GameAction& event : events) {
            if (event.Action == Action::GameFinished) actions.clear();
            actions.push_back(event.Action);
        }
        return actions;
    }

    Codes Rewards(Action action) const {
        // Throws if no such event was heard, so a missing reward fails the test here. The texts
        // have the form "XP 90".
        const auto rewards = Last<std::vector<wire::RewardData>>(action).value();
        Codes texts;
        for (const auto& reward : rewards) texts.push_back(support::EnumName(reward.Type) + " " + reward.Data);
        return texts;
    }

    TestClient client;
    const AccountId id;
    // Empty until the first snapshot is heard.
    std::optional<tests::ClientBoard> board;
    std::vector<wire::GeneralBoardState> setups;
    std::vector<wire::GameAction> events;
    std::vector<ProcessCode> codes;

private:
    static void ExpectEvents(const Message& answer) {
        EXPECT_EQ(answer.error, Error::NoError);
        EXPECT_EQ(answer.code, ProcessCode::LastEvent);
    }

    void Hear(const Message& message) {
        codes.push_back(message.code);
        // The error stands both in the message and inside its payload, and the two have to agree
        // on whatever is heard.
        EXPECT_EQ(message.Parsed().ErrorType, message.error) << message.payload;
        if (message.code == ProcessCode::GeneralBoardArrangement) {
            // A snapshot replaces the board outright, and is also kept in setups so that tests can
            // look at earlier ones by index.
            board.emplace(setups.emplace_back(message.As<wire::GeneralBoardState>()).State.value());
        } else if (message.code == ProcessCode::LastEvent) {
            for (const auto& event : message.As<std::vector<wire::GameAction>>()) {
                // An event that comes before any snapshot throws here. It is recorded first, so it
                // can still be found in events if applying it fails.
                board.value().Apply(events.emplace_back(event));
            }
        }
    }

    Server& server_;
    // The fixed seed makes the advice repeatable from run to run.
    support::Random random_{7};
};

void PlayOut(const std::vector<Duelist*>& players) {
    // A failed comparison also ends the loop, since a match that has gone wrong might never reach
    // its end.
    while (!players.front()->Ended() && !testing::Test::HasFailure()) {
        for (Duelist* player : players) {
            if (const auto move = player->Advice()) player->Make(*move);
            // Both sides are compared after each offer of a move, so a mistake in what the waiting
            // player is told is found at the move that caused it.
            for (Duelist* watcher : players) watcher->CheckBoard();
        }
    }
}

class MatchTest : public testing::Test {
protected:
    // The next match starts at once in the first player's turn. That player's one creature is card 3.
    void ArrangeNext(const std::function<void(MatchSetup&)>& adjust = nullptr) {
        server.Do([&](World& world) {
            // The adjustment runs later, when the match is made, so adjust is captured by value; a
            // reference would dangle by then.
            world.Get<Duels>().AdjustNext([adjust](MatchSetup& setup) {
                setup.first = 0;
                setup.swap = setup.shuffle = false;
                setup.contestants[0].side = {.hand = Codes{}, .desk = {"G004"}};
                setup.contestants[1].side = {.hand = Codes{}, .health = 3};
                // Runs last and so can override the defaults above. Assigning a whole side
                // replaces it: a side given with just a hand no longer has the creature.
                if (adjust) adjust(setup);
            });
        });
    }

    // No other player is waiting, so a bot steps in once the waiting time has passed. A first
    // field of 1 in the request buys the score shield.
    void MeetBot(const std::string& request = "0#0") {
        ASSERT_EQ(player.Ask(ProcessCode::ReadyToPlay, request).error, Error::NoError);
        server.Advance(waitForOpponent);
        player.Listen();
    }

    void Meet(Duelist& other) {
        player.Ask(ProcessCode::ReadyToPlay, "0#0");
        other.Ask(ProcessCode::ReadyToPlay, "0#0");
        // The match starts with the second request, after the first player's Ask has returned, so
        // that player has to listen for the board.
        player.Listen();
    }

    int Stones() { return server.Read<Inventory>(player.id).Count(Asset::Stone_0); }

    // Card 3 attacks the opposing hero, number 2, whose health of 3 in the arranged match does not
    // survive it.
    const Move winningBlow{Move::Kind::Attack, 3, 2};
    Server server{TestOptions()};
    // Registers with the server while being built, so it must stay declared after it.
    Duelist player{server};
};

TEST(SeededDuels, RunToTheirEndAgainstTheBot) {
    for (const int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Server server(TestOptions(seed));
        Duelist player(server);
        // The seed also picks the preset: seed 2 sends "021#-1#-1", so the four runs differ in
        // more than their shuffles.
        ASSERT_EQ(player.Ask(ProcessCode::SelectPresetForPlaying, Digits(seed, 2) + "1#-1#-1").error, Error::NoError);
        player.Ask(ProcessCode::ReadyToPlay, "0#0");
        server.Advance(waitForOpponent);
        player.Listen();

        const wire::GeneralBoardState first = player.setups.at(0);
        EXPECT_TRUE(first.ShowVs && first.ShowUnwanted);
        const std::string unwanted = first.State->MyStatus.OnTheHandCardStatus->front().Number;
        EXPECT_EQ(player.Ask(ProcessCode::UnWantedCard, unwanted).code, ProcessCode::UnwantedCardResponse);
        const wire::GeneralBoardState second = player.setups.at(1);
        EXPECT_FALSE(second.ShowVs || second.ShowUnwanted);
        // Compares card numbers and not codes, as the replacement could be another copy of the
        // same card.
        EXPECT_NE(second.State->MyStatus.OnTheHandCardStatus->front().Number, unwanted);

        PlayOut({&player});
        // The result is told from the listener's side: "0" is a win and "1" a loss.
        const bool won = player.Last(Action::GameFinished) == "0";
        EXPECT_THAT(player.Rewards(won ? Action::VictoryReward : Action::LoseReward), testing::Not(IsEmpty()));
        EXPECT_EQ(server.Read<Career>(player.id).wins, won);
        player.Ask(ProcessCode::DisplayResult);
        // Confirming the result has removed the match, so there is no board left to fetch.
        EXPECT_EQ(player.Ask(ProcessCode::GetBoardState).error, Error::NoSuchRequestExist);
    }
}

TEST(SeededDuels, RunToTheirEndBetweenTwoConnections) {
    for (const int seed : {5, 6}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Server server(TestOptions(seed));
        Duelist one(server);
        Duelist other(server);
        for (Duelist* player : {&one, &other}) player->Ask(ProcessCode::ReadyToPlay, "0#0");
        one.Listen();
        for (Duelist* player : {&one, &other}) {
            player->Ask(ProcessCode::UnWantedCard,
                        player->setups.at(0).State->MyStatus.OnTheHandCardStatus->at(1).Number);
        }
        PlayOut({&one, &other});
        // Who wins depends on the seed, but the two players must be told opposite results.
        EXPECT_THAT((std::vector{one.Last(Action::GameFinished), other.Last(Action::GameFinished)}),
                    testing::UnorderedElementsAre("0", "1"));
    }
}

TEST_F(MatchTest, AChoiceThatTimesOutIsEndedLikeAnyOther) {
    MeetBot();
    // Clears the codes so that the first one below is the first frame after the choice ran out.
    player.codes.clear();
    server.Advance(1min);
    player.Listen();
    EXPECT_EQ(player.codes.at(0), ProcessCode::UnwantedCardResponse);
    EXPECT_FALSE(player.setups.at(1).ShowVs || player.setups.at(1).ShowUnwanted);
    EXPECT_TRUE(player.Advice());

    const std::string before = player.board->Text();
    // A choice sent too late is answered with a third snapshot, equal to the board already
    // followed, and exchanges nothing.
    player.Ask(ProcessCode::UnWantedCard, player.setups.at(1).State->MyStatus.OnTheHandCardStatus->front().Number);
    EXPECT_EQ(player.setups.size(), 3U);
    EXPECT_EQ(player.board->Text(), before);
}

TEST_F(MatchTest, WrongRequestsAreRefusedAndChangeNothing) {
    EXPECT_EQ(player.Ask(ProcessCode::TurnEnded).error, Error::NoSuchRequestExist);
    EXPECT_EQ(player.Ask(ProcessCode::ReadyToPlay, "0#7").error, Error::TicketLeagueIsNotAvailable);
    ArrangeNext([](MatchSetup& setup) {
        // This replaces the whole side, so card 3 is now the spell in the hand and there is no
        // creature.
        setup.contestants[0].side = {.hand = Codes{"P201"}, .energy = 10};
        setup.script.botMove = [](const Match&) { return Move{}; };
    });
    MeetBot();
    player.Make({Move::Kind::EndTurn});
    const std::string before = player.board->Text();

    EXPECT_EQ(player.Ask(ProcessCode::Attack, "03").error, Error::FormatError);
    EXPECT_EQ(player.Ask(ProcessCode::UseMagic, "-1").error, Error::InvalidCardOrCardsNumber);
    // Card 3 is a real card here, but target 02 is not in the list that the next request returns,
    // which holds "00" alone.
    EXPECT_EQ(player.Ask(ProcessCode::UseMagicWithTarget, "0302").error, Error::InvalidCardOrCardsNumber);
    EXPECT_THAT(player.Ask(ProcessCode::UseMagic, "03").As<Codes>(), ElementsAre("00"));
    EXPECT_EQ(player.Ask(ProcessCode::ReadyToPlay, "0#0").error, Error::UserIsPlaying);
    // Ending the turn above has moved the match past round 1, so a request that carries that round
    // is out of date.
    player.client.round = 1;
    EXPECT_EQ(player.Ask(ProcessCode::TurnEnded).error, Error::WrongTurn);

    player.CheckBoard();
    EXPECT_EQ(player.board->Text(), before);
}

TEST_F(MatchTest, AWinPaysAfterTheEndIsTold) {
    server.EditAccount(player.id, [](Account& account) {
        // One point short of level 2, so that the XP of this win also brings a Levelup.
        account.Edit<Career>().xp = XpOfLevel(2) - 1;
        // Two wins on record make this one the third; the rewards expected below, with a card at
        // the end, are for that record.
        account.Edit<Career>().wins = 2;
    });
    const int stones = Stones();
    ArrangeNext();
    MeetBot();
    player.Make(winningBlow);

    EXPECT_THAT(player.Ending(), ElementsAre(Action::GameFinished, Action::VictoryReward, Action::Levelup));
    const Codes rewards = player.Rewards(Action::VictoryReward);
    ASSERT_THAT(rewards, ElementsAre("XP 90", "Stone_0 25", "PeriodicLeagueScore 25", testing::StartsWith("Card ")));
    // Dropping the five characters of "Card " leaves the card's code.
    EXPECT_GE(server.Read<Inventory>(player.id).Copies(rewards.back().substr(5)), 1);
    EXPECT_EQ(Stones(), stones + 25);
    EXPECT_EQ(server.Read<Career>(player.id).score, 25);
}

// The ranked bot shows its hero's first portrait, so each hero has a bot of its own, whose name fits that face: those
// of the Priest and the Rogue are women's. Its name plate leads to its profile.
TEST_F(MatchTest, EachRankedBotIsNamedForThePortraitThatItShows) {
    const std::map<std::string, std::string> names{{"HL0", "Bizhan"},   {"PL0", "منیژه"},  {"ML0", "Bozorgmehr"},
                                                   {"WL0", "گیو"},      {"DL0", "Arjasp"}, {"AL0", "نوذر"},
                                                   {"RL0", "Gordiyeh"}, {"NL0", "سام"}};
    std::map<std::string, std::string> met;
    // The server picks the bot's hero, so matches are repeated until the eight heroes have been
    // met, with 100 as the limit.
    for (int match = 0; match < 100 && met.size() < names.size() && !HasFailure(); ++match) {
        MeetBot();
        const wire::BoardState& state = player.setups.back().State.value();
        const std::string hero = support::Trim(state.OpponentStatus.CommanderCardStatus.value().Code);
        const std::string name = state.OpponentNickName.at(Language::Persian);
        EXPECT_EQ(state.OpponentNickName.at(Language::English), name);
        // try_emplace keeps the name from the first meeting, so a hero that comes back under
        // another name fails here.
        EXPECT_EQ(met.try_emplace(hero, name).first->second, name) << hero;
        player.Ask(ProcessCode::Withdraw);
        player.Ask(ProcessCode::DisplayResult);
    }
    EXPECT_EQ(met, names);
    for (const auto& [hero, name] : names) {
        EXPECT_EQ(player.Ask(ProcessCode::GetProfileSummary, name).error, Error::NoError) << hero;
    }
}

TEST_F(MatchTest, TheScoreShieldIsBoughtBeforeOrOnceAfter) {
    server.EditAccount(player.id, [](Account& account) { account.Edit<Career>().score = 100; });
    const int stones = Stones();

    MeetBot("1#0");
    player.Ask(ProcessCode::Withdraw);
    EXPECT_THAT(player.Ending(), ElementsAre(Action::GameFinished, Action::LoseReward));
    EXPECT_EQ(server.Read<Career>(player.id).score, 100);
    EXPECT_EQ(Stones(), stones - scoreShieldPrice);

    // Without the shield the loss costs 15, from 100 to 85. Restoring brings back 100 for the
    // price named in the event, and works once.
    MeetBot();
    player.Ask(ProcessCode::Withdraw);
    EXPECT_THAT(player.Rewards(Action::LoseReward), ElementsAre("PeriodicLeagueScore -15"));
    const int price = std::stoi(player.Last(Action::PayStoneForRestoreScore).value());
    EXPECT_EQ(player.Ask(ProcessCode::RestoreScore).payload, Fields("#", 100, stones - scoreShieldPrice - price));
    EXPECT_EQ(player.Ask(ProcessCode::RestoreScore).error, Error::UnsuccessfullRestoreScore);
}

TEST_F(MatchTest, BeatingALockedHeroUnlocksIt) {
    ArrangeNext();
    player.Ask(ProcessCode::StartSinglePlayer, "7");
    EXPECT_EQ(player.Last<MatchType>(Action::MatchType), MatchType::Campaign);
    player.Make(winningBlow);

    EXPECT_EQ(player.Last<HeroType>(Action::UnlockHero), HeroType::Rogue);
    // The preset of hero 7 is accepted, so the unlock holds on the server and was not merely
    // announced.
    EXPECT_EQ(player.Ask(ProcessCode::SelectPresetForPlaying, "071#-1#-1").error, Error::NoError);
    EXPECT_EQ(player.Ask(ProcessCode::StartSinglePlayer, "7").error, Error::SinglePlayerCompleted);
    EXPECT_EQ(player.Ask(ProcessCode::StartSinglePlayer, "9").error, Error::InvalidHeroType);
}

TEST_F(MatchTest, ABoardFetchedInTheMiddleOfATurnTellsBothSidesWhatIsLeftOfIt) {
    Duelist other(server);
    ArrangeNext();
    Meet(other);
    server.Advance(30s);
    for (Duelist* viewer : {&player, &other}) {
        viewer->Ask(ProcessCode::GetBoardState);
        EXPECT_EQ(viewer->setups.back().State->RemainingTime, "45");
    }
    // Now 80 seconds have passed, more than the 75 shown at first, yet the turn still stands and
    // the time left is told as 1, not as zero or less.
    server.Advance(50s);
    player.Ask(ProcessCode::GetBoardState);
    EXPECT_EQ(player.setups.back().State->RemainingTime, "1");
}

TEST_F(MatchTest, OnlyStickersReachTheOpponent) {
    Duelist other(server);
    Meet(other);
    EXPECT_EQ(player.Ask(ProcessCode::Chat, "you fool").error, Error::FormatError);
    EXPECT_EQ(player.Ask(ProcessCode::Chat, "7").code, ProcessCode::Chat);

    // Takes the frames directly, not through Hear, to count them: the refused text must not have
    // arrived beside the sticker.
    const std::vector<Message> heard = other.client.Take();
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].code, ProcessCode::OpponentChat);
    EXPECT_EQ(heard[0].payload, "7");
}

TEST_F(MatchTest, WhoeverStaysAwayLosesAndIfBothDoNobodyWins) {
    Duelist other(server);
    ArrangeNext();
    Meet(other);
    // Ten minutes without a move from either side ends the match by TimeOut, and no loss is
    // recorded.
    server.Advance(5 * longerThanATurn);
    player.Listen();
    EXPECT_TRUE(player.Last(Action::TimeOut));
    EXPECT_EQ(server.Read<Career>(player.id).losses, 0);

    ArrangeNext();
    Meet(other);
    for (int turn = 0; turn < 3; ++turn) {
        player.Make({Move::Kind::EndTurn});
        // The absent side uses up more than a minute of these two, so less than a full turn of the
        // player's own has run when the next Make comes.
        server.Advance(longerThanATurn);
    }
    player.Listen();
    EXPECT_EQ(player.Last(Action::GameFinished), "0");
}

TEST_F(MatchTest, AMoveWhoseAnswerWasLostCountsOnceAndTheMatchResumes) {
    ArrangeNext([](MatchSetup& setup) { setup.contestants[1].side.health = 30; });
    MeetBot();
    server.LoseNext(ProcessCode::TurnEnded);
    // The frame is kept so that the very same one can be sent again. A newly built frame would not
    // test a repeated request.
    const std::string frame = player.client.Frame(ProcessCode::TurnEnded);
    player.client.Send(frame);
    player.Listen();
    EXPECT_FALSE(player.Last(Action::Round));

    player.client.Reconnect();
    player.client.Send(frame);
    player.Listen();
    const std::string followed = player.board->Text();
    player.Ask(ProcessCode::Reconnect);
    // Round 3 means that each side has ended one turn since round 1; counting the repeated frame
    // again would have gone further.
    EXPECT_EQ(player.setups.at(1).State->Round, "3");
    EXPECT_EQ(player.board->Text(), followed);
}

TEST_F(MatchTest, ARestartedClientHearsNothingUntilItHasTheBoard) {
    Duelist other(server);
    ArrangeNext();
    Meet(other);
    other.client.Reconnect();
    const Credentials credentials = other.client.credentials;
    EXPECT_EQ(other.client.LogIn(credentials.user, credentials.password).error, Error::UserIsPlaying);

    player.Make({Move::Kind::EndTurn});
    // The new connection has no board yet, so events sent now would have nothing to apply to.
    // Fetching the board starts them again.
    EXPECT_THAT(other.client.Take(), IsEmpty());
    other.Ask(ProcessCode::GetBoardState);
    EXPECT_TRUE(other.setups.back().State->MyTurn);
    other.Make({Move::Kind::EndTurn});
    other.CheckBoard();
}

TEST_F(MatchTest, AnEndThatWasMissedIsToldOnReturnAndNeverWithASecondBoard) {
    Duelist other(server);
    ArrangeNext();
    Meet(other);
    other.client.Disconnect();
    // Lets the server notice the lost connection first, so that the end really falls while the
    // other player is away.
    server.WaitUntilIdle();
    player.Make(winningBlow);

    for (int attempt = 0; attempt < 2; ++attempt) {
        other.events.clear();
        other.client.Reconnect();
        other.Ask(ProcessCode::Reconnect);
        EXPECT_THAT(other.Ending(), ElementsAre(Action::GameFinished, Action::LoseReward));
        // One board from the start and one from the first return. The second return tells the end
        // again but adds no board.
        EXPECT_EQ(other.setups.size(), 2U);
    }
    EXPECT_EQ(server.Read<Career>(other.id).losses, 1);
}

// A match can begin while the result of the last one is still up, as a tournament's next round does, and end before
// the player has left that result. Each finished match is kept with its end until its own result is confirmed, and
// the first confirmation is the earlier match's.
TEST_F(MatchTest, AFinishedMatchIsKeptUntilItsOwnResultIsConfirmed) {
    for (int match = 0; match < 2; ++match) {
        ArrangeNext();
        MeetBot();
        player.Make(winningBlow);
        ASSERT_TRUE(player.Ended());
    }
    // Confirms the first match. The events are then cleared, so the end found below can come from
    // nothing but the next answer.
    player.Ask(ProcessCode::DisplayResult);
    player.events.clear();
    const Message answer = player.Ask(ProcessCode::GetBoardState);
    EXPECT_EQ(answer.error, Error::NoError);
    EXPECT_EQ(answer.code, ProcessCode::LastEvent);
    EXPECT_EQ(player.Last(Action::GameFinished), "0") << "The later match and its end are still there";

    player.Ask(ProcessCode::DisplayResult);
    EXPECT_EQ(player.Ask(ProcessCode::GetBoardState).error, Error::NoSuchRequestExist);
}

TEST_F(MatchTest, AScriptRefusesOtherMovesAndPromptsAgain) {
    server.Do([&](World& world) {
        Duels& duels = world.Get<Duels>();
        MatchSetup setup{.type = MatchType::Training,
                         .contestants = {duels.Player(world.accounts.At(player.id)), duels.Bot(HeroType::Mage)},
                         .first = 0,
                         .swap = false,
                         .timed = false};
        setup.contestants[0].side = {.hand = Codes{}, .desk = {"G004"}};
        setup.contestants[1].side.health = 3;
        // Any other move is refused, and the prompt is then shown again.
        setup.script.allows = [this](const Match&, const Move& move) { return move == winningBlow; };
        setup.script.prompt = [](Match& match) { match.Highlight(0, {match.Board().NumberOf(0, "G004")}, true); };
        setup.onFinished = [](Outcome& outcome) { outcome.players.at(0).Give(RewardType::Elixir_1, 4); };
        duels.Start(setup);
    });
    server.Advance(1h);
    player.Listen();
    EXPECT_EQ(player.Last(Action::SetHighLight), "03");

    player.events.clear();
    EXPECT_EQ(player.Ask(ProcessCode::TurnEnded).error, Error::TrainingDisobedience);
    // The list was cleared and holds no GameFinished, so Ending returns everything heard since the
    // refusal.
    EXPECT_THAT(player.Ending(), ElementsAre(Action::ResetHighLights, Action::SetHighLight, Action::SetTurnHighLight));

    player.Make(winningBlow);
    EXPECT_THAT(player.Rewards(Action::VictoryReward), ElementsAre("Elixir_1 4"));
    // The scripted reward is paid, but a training win does not count in the career.
    EXPECT_EQ(server.Read<Career>(player.id).wins, 0);
}

}  // namespace
}  // namespace standin
