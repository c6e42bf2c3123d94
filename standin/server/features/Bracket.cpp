/*
 * Works out a knockout bracket from its seats and games: who meets whom, how a seat is faring and
 * the text of a game. Seats and games count from 1, and 0 stands for nobody.
 */
#include "standin/server/features/Bracket.h"

#include <algorithm>

#include "standin/server/Payload.h"

namespace standin {

int Bracket::SeatOf(AccountId person) const {
    const auto seat =
        std::ranges::find_if(seats, [&](const Seat& other) { return other.IsPerson() && other.account == person; });
    return seat == seats.end() ? 0 : static_cast<int>(seat - seats.begin()) + 1;
}

std::array<int, 2> Bracket::Pairing(int game) const {
    // Count the seats and then the games in one row: game n is fed by entries 2n - 1 and 2n of it.
    const auto entrant = [&](int entry) {
        // With 8 places, game 5 is fed by entries 9 and 10, the winners of games 1 and 2.
        if (entry > Places()) return games.at(entry - Places() - 1).winner;
        return entry <= std::ssize(seats) ? entry : 0;
    };
    return {entrant(2 * game - 1), entrant(2 * game)};
}

wire::StateInTournament Bracket::StateOf(int seat) const {
    using enum wire::StateInTournament;
    if (!IsFull()) return WaitingForStartTournament;
    if (games.back().winner == seat) return WinnerTournamet;
    // One game fewer than places. Games this seat has won are passed over, so a later one decides.
    for (int number = 1; number < Places(); ++number) {
        const Game& game = games[number - 1];
        if (std::ranges::count(Pairing(number), seat) == 0) continue;
        if (game.stage == Stage::InGame) return IsPlaying;
        if (game.stage == Stage::Finished && game.winner != seat) return Loser;
    }
    return WitingForStartGame;
}

std::string Bracket::GameText(int number) const {
    const Game& game = games.at(number - 1);
    const std::string healths = game.healths.empty() ? "#" : List("#", game.healths);
    return Fields("#", number, List("#", Pairing(number)), game.stage, game.winner, healths);
}

}  // namespace standin
