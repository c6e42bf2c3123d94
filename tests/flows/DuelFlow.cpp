// Whole duels against the bot, played by touch alone and compared with the server's board at every rest.

#include "tests/flows/DuelFlow.h"

#include <cstdlib>
#include <set>
#include <thread>

#include "battle/commands/CommandManager.h"
#include "engine/core/Random.h"
#include "protocol/link/GameClient.h"
#include "protocol/payloads/EventRecords.h"
#include "protocol/session/Network.h"
#include "standin/server/World.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/duel/Match.h"
#include "support/Numbers.h"

namespace standin::duel {

// GoogleTest finds this by the namespace of Move, and uses it to print moves readably when a
// comparison of them fails.
void PrintTo(const Move& move, std::ostream* out) {
    *out << fmt::format("[{}: {} at {} into {}]", static_cast<int>(move.kind), move.card, move.target, move.slot);
}

}  // namespace standin::duel

namespace Lumo::Tarvelund {

// Gives 1 unless DUEL_SEED is set. The client, the server, the duellist and SeededDuel all start
// from this number, so one variable sets them all.
std::uint64_t DuelFlow::Seed() {
    const char* given = std::getenv("DUEL_SEED");
    return given ? support::ParseLong(given) : 1;
}

// Seeds both generators after the sign-in, so that whatever was drawn until then does not shift
// the duel. Flows that use duellist need this first, unless they fill it themselves.
void DuelFlow::Enter() {
    SignIn();
    Random::Seed(Seed());
    server.Do([](standin::World& world) { world.random = support::Random(Seed()); });
    duellist.emplace(robot, server, account.id, Seed());
}

void DuelFlow::StartRankedDuel() {
    robot.Press("GUI_MainMenu/Battle");
    WaitForPage("GUI_SelectHero");
    robot.Press("GUI_SelectHero/Battle");
}

// Starts a duel with fixed sides, in which the player has seat 0 and the first turn. The
// arrangement captures copies, since it is used when the match is set up. Adjust runs last and can
// therefore override any of the settings made here.
void DuelFlow::StartOn(SideSetup own, SideSetup opponent, std::function<void(standin::MatchSetup&)> adjust) {
    if (!duellist) Enter();
    duellist->Arrange([=](standin::MatchSetup& setup, standin::Contestant& player, standin::Contestant& bot) {
        setup.contestants = {standin::Contestant(player), standin::Contestant(bot)};
        setup.contestants[0].side = own;
        setup.contestants[1].side = opponent;
        setup.first = 0;
        setup.shuffle = setup.swap = setup.timed = setup.showVersus = false;
        setup.botDelaySeconds = setup.ground = 0;
        if (adjust) adjust(setup);
    });
    Base::network().ReadyToPlay(false, GameModeType::PeriodicLeague);
    duellist->WaitForTurn();
}

// Returns when the player can move again or the duel is over, so calls can follow one another
// directly.
void DuelFlow::Play(const Move& move) {
    duellist->Play(move);
    duellist->WaitForTurn();
}

void DuelFlow::PushEvents(const std::string& events) {
    server.Push({ProcessCode::LastEvent, events});
    Frames::Step(3);
}

void DuelFlow::WaitForPlayback() {
    // The queue is also empty before the events have become commands; without these frames the
    // wait could end before the playback begins.
    Frames::Step(3);
    robot.WaitUntil([] { return CommandManager::Instance()->Count() == 0; }, "the playback to end");
}

namespace {

using namespace std::chrono_literals;
using standin::Contestant;
using standin::MatchSetup;
namespace duel = standin::duel;

class SeededDuel : public DuelFlow {
protected:
    // Printed on destruction, after the body and TearDown, so that a failure in either still names
    // the seed.
    ~SeededDuel() override {
        if (HasFailure()) fmt::print("To play this again, set DUEL_SEED={}\n", Seed());
    }

    // Both sides draw from all cards, and start strong and frail enough for a short match.
    void ArrangeMixedDecks(bool timed) {
        // The card set belongs to the server's world, so it is read inside Do and brought back as
        // a list of codes.
        const auto codes = server.Do([](standin::World& world) {
            std::vector<std::string> all;
            for (const duel::CardSpec& card : world.Get<standin::Cards>().Set().Cards()) all.push_back(card.code);
            return all;
        });
        duellist->Arrange([=, this](MatchSetup& setup, Contestant& own, Contestant& opponent) {
            for (Contestant* contestant : {&own, &opponent}) {
                std::vector<std::string> deck = codes;
                // Each side shuffles its own copy of all codes and keeps the first 30. The set
                // must hold at least 30, as resize would otherwise fill up with empty codes.
                random.Shuffle(deck);
                deck.resize(30);
                // Replaces the whole side, so the hero has to be carried over by name.
                contestant->side = {.hero = contestant->side.hero, .deck = deck, .health = 14, .energy = 5};
            }
            setup.timed = timed;
            setup.script.afterMove = [this](const standin::Match& match, duel::Seat seat, const Move& move) {
                // The script reports the moves of both seats; the bot's are left out, so that
                // carriedOut can be compared with made.
                if (seat == match.SeatOf(account.id)) carriedOut.push_back(move);
            };
        });
    }

    // Plays chosen moves until WaitForTurn gives false, then compares the client's result with the
    // winner on the server's board.
    void PlayToTheEnd() {
        while (duellist->WaitForTurn()) {
            // Made is not emptied between duels, so the limit counts the moves of all duels in a
            // flow. A failed assertion leaves this method, not the flow that called it.
            ASSERT_LT(made.size(), 400) << "The duel does not end";
            // The move is noted before it is played, so that it is in made whatever happens to it
            // on the way.
            duellist->Play(made.emplace_back(duellist->ChooseMove()));
        }
        const duel::Board truth = duellist->TrueBoard();
        EXPECT_EQ(truth.phase, duel::Phase::Over);
        EXPECT_EQ(player().winLastMatch, truth.winner == duellist->Seat());
    }

    support::Random random{Seed()};
    std::vector<Move> made;
    std::vector<Move> carriedOut;  // Written on the server's thread.
};

FLOW_ON(SeededDuel, Duel, TwoInARowShowTheServersBoardAtEveryRest) {
    Enter();
    ArrangeMixedDecks(true);
    StartRankedDuel();
    PlayToTheEnd();

    // Arranged before PlayAgain is pressed, so that the second match finds its decks. Random goes
    // on from where it was, and the shuffles with it.
    ArrangeMixedDecks(true);
    robot.Press("GUI_WinLoss/Continue");
    robot.Press("GUI_Rewards/PlayAgain");
    WaitForPage("GUI_SelectHero");
    robot.Press("GUI_SelectHero/Battle");
    PlayToTheEnd();

    EXPECT_EQ(Sent(ProcessCode::GetBoardState), 0) << "No snapshot was needed to keep the board right";
    EXPECT_EQ(carriedOut, made) << "Each touch became exactly the move that was meant";
}

class ShakyLink : public SeededDuel {
protected:
    // Count is no mishap but the number of kinds, 6, and must stay last for the remainder in
    // Before to reach every kind.
    enum class Mishap { CutBefore, CutAfter, AnswerLost, RequestLost, Stall, Outage, Count };

    // Set before the flow signs in. The short waits let the client notice a dead link within a
    // fraction of a second.
    ShakyLink() {
        GameClient::SetTransportTimes(
            {.ThreadSleepTime = 2ms, .WaitTimeTotalSecound = 150ms, .WaitTimeReceiveKeepAlivePacket = 30s});
    }

    // Each kind in turn, at about every third request. Until the link has been both cut and stalled, every request
    // meets the next kind that does what is still missing, so that even the shortest duel meets both.
    void Before(ProcessCode code) {
        mishap.reset();
        const bool owed = cuts == 0 || stalls == 0;
        if (!owed && random.Next(3) != 0) return;
        do {
            // With seed 1, the first request gets 1, CutAfter. On the second, 2 is AnswerLost,
            // which only cuts and is passed over, and 3 is RequestLost, which stalls. From then on
            // nothing is owed and chance decides. The loop ends because RequestLost supplies both.
            mishap = static_cast<Mishap>((Seed() + mishaps++) % static_cast<int>(Mishap::Count));
        } while (owed && !Supplies(*mishap));
        if (mishap == Mishap::CutBefore) Cut();
        if (mishap == Mishap::AnswerLost) server.LoseNext(code);
        if (mishap == Mishap::RequestLost || mishap == Mishap::Stall) {
            server.SetStalled(true);
            ++stalls;
        }
        if (mishap == Mishap::Outage) server.SetReachable(false);
    }

    // Ends what Before began for the same request, after a random number of frames. CutBefore has
    // already done its work by then.
    void After() {
        if (!mishap || mishap == Mishap::CutBefore) return;
        Frames::Step(random.Next(1, 150));
        // The cut comes while the link is still stalled; lifted first, the stall could let the
        // held request through after all.
        if (mishap != Mishap::Stall && mishap != Mishap::Outage) Cut();
        // Both are restored whatever the kind was, so that the next request starts from a working
        // link.
        server.SetStalled(false);
        server.SetReachable(true);
    }

    // Whether the kind cuts or stalls the link where that has not happened yet.
    bool Supplies(Mishap kind) const {
        // RequestLost counts on both sides, as it stalls first and is cut afterwards. Outage
        // counts on neither, so it is passed over while something is owed.
        const bool stalling = kind == Mishap::RequestLost || kind == Mishap::Stall;
        const bool cutting = kind != Mishap::Stall && kind != Mishap::Outage;
        return (cuts == 0 && cutting) || (stalls == 0 && stalling);
    }

    void Cut() {
        server.Cut();
        ++cuts;
    }

    std::optional<Mishap> mishap;
    int mishaps = 0;
    int cuts = 0;
    int stalls = 0;
};

FLOW_ON(ShakyLink, Duel, ReachesItsEndOverALinkThatIsCutAndStalled) {
    Enter();
    ArrangeMixedDecks(false);
    // The hooks need the duellist that Enter creates, and are set before the duel so that its
    // first requests meet them too.
    duellist->beforeRequest = [&](ProcessCode code) { Before(code); };
    duellist->afterRequest = [&](ProcessCode) { After(); };
    StartRankedDuel();
    PlayToTheEnd();

    // A move may be lost, and is then made again; but none may count more often than it was made.
    auto next = made.begin();
    // Looks for the moves carried out in made, in order, each search starting behind the last
    // match. If A, B, C were made, then A, C passes, but A, A fails, since no second A follows.
    for (const Move& move : carriedOut) {
        next = std::find(next, made.end(), move);
        ASSERT_NE(next, made.end()) << "The server carried out a move of card " << move.card << " that was not made";
        ++next;
    }
    EXPECT_GT(cuts, 0) << "The link was never cut";
    EXPECT_GT(stalls, 0) << "The link never stalled";
}

FLOW_ON(DuelFlow, Duel, CanBeSurrendered) {
    StartOn({}, {});
    duellist->Surrender();
    EXPECT_EQ(Sent(ProcessCode::Withdraw), 1);
    EXPECT_TRUE(player().lossLastMatch);
}

// The tournament's page belongs to the menu. Opened in the battle scene, it went back to the battle's page there when
// the server knew of no tournament after all, and nothing opened the curtain again.
FLOW_ON(DuelFlow, Duel, IsLeftForTheTournamentThatALoginNames) {
    StartOn({}, {});
    server.Push({ProcessCode::LoginReponse, "", Error::UserIsPlayingTournament});
    // The request shows that the client has acted on the pushed login answer, before the menu is
    // waited for.
    robot.WaitUntil([&] { return !server.Requests(ProcessCode::GetStateInTournament).empty(); }, "the request");
    WaitForPage("GUI_MainMenu");
}

FLOW_ON(DuelFlow, Duel, GoesOnAfterTheClientWasKilled) {
    CreateAccount();
    // Filled by hand because Enter would sign in at once, while here the client must first start
    // inside EarlierLife.
    duellist.emplace(robot, server, account.id);
    duellist->Arrange([](MatchSetup& setup, Contestant& own, Contestant& opponent) {
        setup.contestants = {Contestant(own), Contestant(opponent)};
        setup.contestants[0].side = {.hand = {{"G002", "G012"}}, .desk = {"G011"}};
        // With 3 health the opponent falls soon, which keeps the rest of the duel short.
        setup.contestants[1].side.health = 3;
        setup.first = 0;
        setup.swap = setup.showVersus = false;
    });
    EarlierLife([&] {
        StartClient();
        WaitForPage("GUI_MainMenu");
        StartRankedDuel();
        WaitForPage("GUI_InGame");
        WaitForPlayback();
        Frames::StepSeconds(2);
        duellist->Play({Kind::Place, 3, 0, 1});
        // The desk begins with G011 alone, so a second card means that the move has been carried
        // out before this life ends.
        robot.WaitUntil([] { return board().ownDesk->Cards().size() == 2; }, "the card to be placed");
    });

    StartClient();
    ASSERT_TRUE(duellist->WaitForTurn());
    // The new client did not see the card being placed, so G002 beside G011 must come from the
    // state the server gives it.
    EXPECT_EQ(board().ownDesk->Cards().at(1)->code, "G002");
    duellist->PlayToTheEnd();
    EXPECT_TRUE(player().winLastMatch);
}

}  // namespace
}  // namespace Lumo::Tarvelund
