/*
 * Runs knock-out brackets from the first seat to the prize. Enter seats a person in an open
 * bracket, and a timer that ticks once a second adds rivals until it is full, then moves its games
 * through Waiting, WillBeStarted, InGame and Finished. A game between rivals ends in DecideByLot,
 * one with a person in a real match that reports to FinishMatch; both lead to Decide, and the last
 * game on to Crown. brackets_ holds the live state, and Publish copies it into the accounts of the
 * people seated, where Restore finds it after a restart.
 */
#include <algorithm>
#include <map>

#include "standin/server/Content.h"
#include "standin/server/World.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/features/Bracket.h"
#include "standin/server/features/Rivals.h"
#include "standin/server/player/Profile.h"
#include "support/Text.h"

namespace standin {
namespace {

using Stage = Bracket::Stage;
using State = wire::StateInTournament;

// In seconds.
constexpr int waitForPeople = 6;   // Then a bot sits down each second.
constexpr int waitForReturn = 60;  // For a player who is not at the bracket when their game is due.
constexpr int countdown = 6;
constexpr int shortestBotGame = 8;
constexpr int longestBotGame = 20;

constexpr int winnersXp = 60;
constexpr int losersXp = 20;

// An entry of tournaments.yaml.
struct Kind {
    std::string id;
    // The first of four consecutive text numbers, which TellKinds sends.
    int texts = 0;
    std::string picture;
    int places = 0;
    int fee = 0;
    RewardType prize{};
    std::string prizeValue;
    int botSkill = 0;
    bool isOpen = true;
};

Kind ReadKind(const YAML::Node& node) {
    const Kind kind{.id = node["id"].as<std::string>(),
                    .texts = ReadInt(node["texts"]),
                    .picture = node["picture"].as<std::string>(),
                    .places = ReadInt(node["places"]),
                    .fee = ReadInt(node["fee"]),
                    .prize = ReadEnum<RewardType>(node["prize"][0]),
                    .prizeValue = node["prize"][1].as<std::string>(),
                    .botSkill = ReadInt(node["skill"], duel::fullSkill),
                    .isOpen = node["open"].as<bool>(true)};
    // A bracket gets places - 1 games, so 3 or 7, and the last of them is the final.
    if (kind.places != 4 && kind.places != 8) throw std::runtime_error("a tournament has 4 or 8 places");
    return kind;
}

// Each person keeps a copy of their bracket, from which it is taken up again when the server restarts.
struct Entry {
    static constexpr std::string_view key = "tournament";
    Bracket bracket;
};
DESCRIBE_RECORD(Entry, bracket);

// Knock-out tournaments. People who enter the same kind at about the same time share a bracket, and rivals fill the
// other seats. A game between two rivals is decided by lot.
class Tournaments : public Feature {
public:
    explicit Tournaments(World& owner) : Feature(owner) {
        ReadEntries(world.options.content / "tournaments.yaml",
                    [&](const YAML::Node& node) { kinds_.push_back(ReadKind(node)); });
        Handle(ProcessCode::GetTournamentTypes, &Tournaments::TellKinds);
        Handle(ProcessCode::EnterTournament, &Tournaments::Enter);
        Handle(ProcessCode::ExitTournament, &Tournaments::Exit);
        Handle(ProcessCode::GetStateInTournament, &Tournaments::TellState);
        Handle(ProcessCode::GetTournamentGames, &Tournaments::TellGames);
        Handle(ProcessCode::GetTournamentPlayers,
               [this](Request& request) { request.Answer(PlayersText(BracketOf(request))); });
        // Has to follow the reading of the kinds, as Restore drops a bracket whose kind it cannot
        // find.
        for (const Account& account : world.accounts.All()) Restore(account.Read<Entry>().bracket);
    }

    // A winner who has not left may not have seen the prize yet.
    void OnLogin(Request& login) override {
        Bracket* bracket = Find(login.Sender());
        if (!bracket) return;
        const int seat = bracket->SeatOf(login.Sender().Id());
        // Logging in frees a loser's seat. Anyone else is kept in the tournament: the login fails
        // with an error that says so, and the seat counts as not watching until TellState is
        // asked.
        if (bracket->StateOf(seat) == State::Loser) return Leave(*bracket, login.Sender());
        bracket->SeatAt(seat).isWatching = false;
        login.Fail(Error::UserIsPlayingTournament);
    }

private:
    const Kind* FindKind(const std::string& id) const {
        // The pointer leads into kinds_, which is filled in the constructor and not changed
        // afterwards, so it stays valid.
        const auto kind = std::ranges::find(kinds_, id, &Kind::id);
        return kind == kinds_.end() ? nullptr : &*kind;
    }

    Bracket* Find(const Account& person) {
        const auto found = brackets_.find(person.Read<Entry>().bracket.serial);
        return found == brackets_.end() ? nullptr : &found->second;
    }

    Bracket& BracketOf(const Request& request) {
        Bracket* bracket = Find(request.Sender());
        Require(bracket != nullptr, Error::NoTournament);
        return *bracket;
    }

    // Matches do not outlive the server, so the games that were on are played again.
    void Restore(Bracket bracket) {
        // Raised even for a bracket that is dropped below, so that no new bracket gets a serial
        // that an account still holds.
        lastSerial_ = std::max(lastSerial_, bracket.serial);
        if (!FindKind(bracket.kind)) return;
        for (Bracket::Game& game : bracket.games) {
            // Finished games keep their winner, so a final that was decided is not played or
            // crowned a second time.
            if (game.stage != Stage::Finished) game = {};
        }
        // Each person in a bracket has saved a copy under the same serial; emplace keeps the first
        // and ignores the others.
        brackets_.emplace(bracket.serial, bracket);
        KeepTicking();
    }

    // Requests.

    void TellKinds(Request& request) {
        request.Answer(List("$", kinds_, [&](const Kind& kind) {
            // Counts the rivals' seats too, over all brackets of the kind that still exist, full
            // ones included.
            std::size_t seated = 0;
            for (const auto& [serial, bracket] : brackets_)
                seated += bracket.kind == kind.id ? bracket.seats.size() : 0;
            return Fields("#", kind.id, kind.texts, kind.texts + 1, kind.texts + 2, seated, kind.texts + 3,
                          kind.picture, kind.isOpen, kind.places);
        }));
    }

    void Enter(Request& request) {
        Account& account = request.Sender();
        const Kind* kind = FindKind(request.payload);
        Require(kind && kind->isOpen, Error::InvalidTournamentType);
        Require(!Find(account), Error::UserIsPlayingTournament);
        Require(!world.Get<Duels>().IsPlaying(account.Id()), Error::UserIsPlaying);
        const HeroType hero = world.Get<Duels>().Player(account).side.hero;
        // The fee is the last thing that can refuse the entry, so a player turned away by the
        // checks above has paid nothing.
        account.Edit<Inventory>().Take(Asset::Stone_0, kind->fee, Error::NotEnoughStone);
        request.Answer();

        Bracket& bracket = OpenBracket(*kind);
        bracket.seats.push_back({.account = account.Id(), .hero = hero});
        Publish(bracket, bracket.IsFull());
        KeepTicking();
    }

    Bracket& OpenBracket(const Kind& kind) {
        // A new bracket is made only when all of this kind are full, so that people gather in one.
        // The reference stays valid because a std::map does not move its elements.
        for (auto& [serial, bracket] : brackets_) {
            if (bracket.kind == kind.id && !bracket.IsFull()) return bracket;
        }
        const int serial = ++lastSerial_;
        return brackets_[serial] = {.serial = serial,
                                    .kind = kind.id,
                                    .games = std::vector<Bracket::Game>(kind.places - 1),
                                    .nextBotDue = world.clock.Seconds() + waitForPeople};
    }

    void Exit(Request& request) {
        Bracket& bracket = BracketOf(request);
        const State state = bracket.StateOf(bracket.SeatOf(request.Sender().Id()));
        Require(state != State::WitingForStartGame, Error::TournamentIsStarted);
        Require(state != State::IsPlaying, Error::CanNotExitTournament);
        request.Answer();
        Leave(bracket, request.Sender());
    }

    // Before the start, the seat is given up and the fee paid back.
    void Leave(Bracket& bracket, Account& account) {
        // Seats are numbered from 1, hence the - 1 in the erasing below.
        const int seat = bracket.SeatOf(account.Id());
        account.Edit<Entry>() = {};
        // Games refer to seats by number, so in a full bracket the seat has to stay and is only
        // marked. Before that no game has begun, and later seats may move up.
        if (bracket.IsFull()) {
            bracket.SeatAt(seat).hasLeft = true;
        } else {
            bracket.seats.erase(bracket.seats.begin() + seat - 1);
            account.Edit<Inventory>().Give(Asset::Stone_0, FindKind(bracket.kind)->fee);
        }
        // Without a person in it the bracket is dropped. Exit refuses a player who is in a match,
        // so that FinishMatch still finds its bracket.
        if (std::ranges::any_of(bracket.seats, &Bracket::Seat::IsPerson)) return Publish(bracket);
        const int serial = bracket.serial;  // A copy, for the bracket goes with the erasing.
        brackets_.erase(serial);
    }

    void TellState(Request& request) {
        Bracket& bracket = BracketOf(request);
        const int seat = bracket.SeatOf(request.Sender().Id());
        // Asking for the state shows that the client is at the bracket. Advance waits for this
        // flag, and Publish pushes only to seats that have it.
        bracket.SeatAt(seat).isWatching = bracket.StateOf(seat) != State::IsPlaying;
        request.Answer(StateText(bracket, seat));
    }

    // All games, unless some that exist are named.
    void TellGames(Request& request) {
        const Bracket& bracket = BracketOf(request);
        const auto asked = support::Split(request.payload, '#');
        std::vector<std::string> all, named;
        for (int game = 1; game < bracket.Places(); ++game) {
            all.push_back(bracket.GameText(game));
            // Numbers that name no game are ignored: in a bracket of 4, "2#9" gives game 2, and
            // "9" alone gives all three.
            if (std::ranges::count(asked, FieldText(game)) > 0) named.push_back(all.back());
        }
        request.Answer(List("$", named.empty() ? all : named));
    }

    std::string StateText(const Bracket& bracket, int seat) const {
        const Kind& kind = *FindKind(bracket.kind);
        const State state = bracket.StateOf(seat);
        const std::string prize = state == State::WinnerTournamet ? Fields("^", kind.prize, kind.prizeValue) : "";
        return Fields("#", state, prize, bracket.Places());
    }

    std::string PlayersText(const Bracket& bracket) const {
        int number = 0;
        return List("$", bracket.seats, [&](const Bracket::Seat& seat) {
            const Account& account = world.accounts.At(seat.account);
            const Career& career = account.Read<Career>();
            return Fields("#", ++number, account.Read<Identity>().nickname, seat.hero, career.league, career.subLeague,
                          Asset::Null, Asset::Null);
        });
    }

    // Saves a change and shows it. A client polls only the games, but answers either push by asking for the rest.
    void Publish(const Bracket& bracket, bool hasJustStarted = false) {
        for (const Bracket::Seat& seat : bracket.seats) {
            if (!seat.IsPerson()) continue;
            // Saved for people who are not watching too, as Restore may come upon any of the
            // copies first.
            world.accounts.At(seat.account).Edit<Entry>().bracket = bracket;
            if (!seat.isWatching) continue;
            if (hasJustStarted) {
                world.Push(seat.account, ProcessCode::GetStateInTournamentResponse,
                           StateText(bracket, bracket.SeatOf(seat.account)));
            } else {
                world.Push(seat.account, ProcessCode::GetTournamentPlayersResponse, PlayersText(bracket));
            }
        }
    }

    // The course of a tournament.

    void KeepTicking() {
        // One timer serves all brackets, so Enter and Restore can call this whether or not it is
        // running.
        if (tick_.Pending()) return;
        tick_ = world.clock.After(std::chrono::seconds(1), [this] {
            // Makes this timer no longer count as pending, or the KeepTicking below would return
            // without setting the next.
            tick_.Cancel();
            bool isAnyRunning = false;
            // Nothing called in this loop may erase a bracket; only Leave does that, and it is
            // reached from requests alone.
            for (auto& [serial, bracket] : brackets_) {
                bracket.IsFull() ? AdvanceGames(bracket) : SeatRival(bracket);
                // Seat numbers start at 1, so a winner of 0 means that the final is undecided.
                // Once all finals are decided the ticking stops until someone enters.
                isAnyRunning |= bracket.games.back().winner == 0;
            }
            if (isAnyRunning) KeepTicking();
        });
    }

    void SeatRival(Bracket& bracket) {
        if (world.clock.Seconds() < bracket.nextBotDue) return;
        const AccountId rival = world.Get<Rivals>().At(world.random.Next(Rivals::count)).Id();
        // Draws again for a rival who already has a seat. This comes to an end, as there are 180
        // rivals and at most 8 seats.
        if (std::ranges::count(bracket.seats, rival, &Bracket::Seat::account) > 0) return SeatRival(bracket);
        const HeroType hero = world.random.Pick(world.Get<Cards>().Set().Heroes()).Hero();
        bracket.seats.push_back({.account = rival, .hero = hero, .isBot = true});
        Publish(bracket, bracket.IsFull());
    }

    void AdvanceGames(Bracket& bracket) {
        bool hasChanged = false;
        // Unlike ||, |= calls Advance even when hasChanged is already true, so each game gets its
        // turn in each tick.
        for (int game = 1; game < bracket.Places(); ++game) hasChanged |= Advance(bracket, game);
        if (hasChanged) Publish(bracket);
    }

    // Gives whether the game moved on.
    bool Advance(Bracket& bracket, int number) {
        Bracket::Game& game = bracket.GameAt(number);
        const auto pairing = bracket.Pairing(number);
        // A 0 in the pairing is a seat that is not known yet, because the game that leads to it
        // has no winner.
        if (game.stage == Stage::Finished || std::ranges::count(pairing, 0) > 0) return false;
        const std::array sides{bracket.SeatAt(pairing[0]), bracket.SeatAt(pairing[1])};
        const bool areBots = std::ranges::all_of(sides, &Bracket::Seat::isBot);
        const std::int64_t now = world.clock.Seconds();

        if (game.stage == Stage::Waiting) {
            // due is first set when both seats are known, so the 60 seconds run from then. Two
            // rivals are never away and go on in the same tick; a missing person holds the game up
            // for 60 seconds at most, and then it goes on regardless.
            if (game.due == 0) game.due = now + waitForReturn;
            const auto isAway = [](const Bracket::Seat& seat) { return !seat.isBot && !seat.isWatching; };
            if (now < game.due && std::ranges::any_of(sides, isAway)) return false;
            game = {.stage = Stage::WillBeStarted, .due = now + countdown};
            return true;
        }
        if (now < game.due) return false;
        if (game.stage == Stage::WillBeStarted) {
            // Rivals are tested as well, since the same one can sit in several brackets at once.
            const auto isBusy = [&](const Bracket::Seat& seat) { return world.Get<Duels>().IsPlaying(seat.account); };
            if (std::ranges::any_of(sides, isBusy)) return false;
            // Set before StartMatch, so that it cannot overwrite a result that is already in. This
            // due matters only for a game between two rivals.
            game = {.stage = Stage::InGame, .due = now + world.random.Next(shortestBotGame, longestBotGame)};
            if (!areBots) StartMatch(bracket, number);
            return true;
        }
        if (areBots) DecideByLot(bracket, number);
        // A real match is not ended by the clock: the game stays InGame, without a change to
        // report, until FinishMatch decides it.
        return areBots;
    }

    void DecideByLot(Bracket& bracket, int game) {
        const int side = world.random.Next(2);
        std::vector<int> healths(2);
        // The loser keeps the 0 that the vector starts with: side 1 with a draw of 17 gives 0 and
        // 17.
        healths[side] = world.random.Next(1, 25);
        Decide(bracket, game, side, healths);
    }

    Contestant ContestantOf(const Bracket& bracket, const Bracket::Seat& seat) const {
        const Duels& duels = world.Get<Duels>();
        Contestant contestant = duels.Player(world.accounts.At(seat.account));
        if (!seat.isBot) return contestant;
        contestant.botSkill = FindKind(bracket.kind)->botSkill;
        // Replaces the whole side of the rival's account: the hero is the one drawn in SeatRival,
        // and the rest goes back to its defaults.
        contestant.side = {.hero = seat.hero};
        return contestant;
    }

    void StartMatch(Bracket& bracket, int game) {
        MatchSetup setup{.type = MatchType::Tournament};
        for (int side = 0; const int seat : bracket.Pairing(game)) {
            // Stops the pushes during the match. The flag comes back with the next TellState, for
            // which the player's next game waits.
            bracket.SeatAt(seat).isWatching = false;
            // The contestants stand in the order of the pairing, so the winner's index in the
            // outcome can serve as the side in Decide.
            setup.contestants[side++] = ContestantOf(bracket, bracket.SeatAt(seat));
        }
        // Captures the serial and not the bracket, which is looked up again when the match is
        // over.
        setup.onFinished = [this, serial = bracket.serial, game](Outcome& outcome) {
            FinishMatch(brackets_.at(serial), game, outcome);
        };
        world.Get<Duels>().Start(std::move(setup));
    }

    // Somebody has to go on, so a match without a winner is settled by lot.
    void FinishMatch(Bracket& bracket, int game, Outcome& outcome) {
        std::vector<int> healths;
        // Duels must still know the match while onFinished runs, because the final healths are
        // read from its board.
        const Match& match = *world.Get<Duels>().MatchOf(outcome.players.front().account.Id());
        for (const duel::Side& side : match.Board().sides) healths.push_back(std::max(side.hero.health, 0));
        for (Payout& payout : outcome.players) {
            if (payout.Won()) payout.Give(RewardType::XP, winnersXp);
            // Neither a surrender nor an undecided match earns XP, even for the side that the lot
            // then sends on.
            if (payout.result == Payout::Result::Lost) payout.Give(RewardType::XP, losersXp);
        }
        Decide(bracket, game, outcome.winner ? *outcome.winner : world.random.Next(2), healths);
        Publish(bracket);
    }

    void Decide(Bracket& bracket, int game, int side, std::vector<int> healths) {
        // Turns the side, 0 or 1, into the number of the seat that goes on.
        const int winner = bracket.Pairing(game)[side];
        bracket.GameAt(game) = {.stage = Stage::Finished, .winner = winner, .healths = std::move(healths)};
        // The final is game 3 of a bracket for 4 and game 7 of one for 8.
        if (game == bracket.Places() - 1) Crown(bracket.SeatAt(winner), *FindKind(bracket.kind));
    }

    // The prize is no part of the match's rewards: the bracket page presents it.
    void Crown(const Bracket::Seat& seat, const Kind& kind) {
        // A rival who wins is treated like a person: the win and the prize go to the rival's
        // account.
        Account& account = world.accounts.At(seat.account);
        ++account.Edit<Career>().tournamentsWon;
        Payout prize(account, 0, Payout::Result::Won);
        // For a card the value is the card itself, for other prizes an amount to be read as a
        // number.
        if (kind.prize == RewardType::Card) return prize.GiveCard(kind.prizeValue);
        prize.Give(kind.prize, ReadNumber(kind.prizeValue));
    }

    std::vector<Kind> kinds_;
    std::map<int, Bracket> brackets_;
    int lastSerial_ = 0;
    Timer tick_;
};

}  // namespace

STANDIN_FEATURE(Tournaments);

}  // namespace standin
