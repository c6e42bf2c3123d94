#pragma once

#include <array>
#include <string>
#include <vector>

#include "protocol/wire/LeagueEnums.h"
#include "standin/server/Account.h"
#include "standin/server/Protocol.h"

namespace standin {

// One tournament from its first entrant to its winner. Seats and games are numbered from 1, as on the wire.
struct Bracket {
    using Stage = wire::MatchState;

    struct Seat {
        AccountId account = 0;
        HeroType hero{};
        bool isBot = false;
        bool hasLeft = false;     // A person who was out, or had won, and went away.
        bool isWatching = false;  // A person whose client shows the bracket.

        bool IsPerson() const { return !isBot && !hasLeft; }
    };

    struct Game {
        Stage stage = Stage::Waiting;
        int winner = 0;
        std::vector<int> healths;  // Of both heroes at the end.
        std::int64_t due = 0;      // When it moves on by itself; 0 if that is not set.
    };

    int serial = 0;
    std::string kind;
    std::vector<Seat> seats;
    std::vector<Game> games;  // Round by round; one fewer than there are places.
    std::int64_t nextBotDue = 0;

    int Places() const { return static_cast<int>(games.size()) + 1; }
    bool IsFull() const { return std::ssize(seats) == Places(); }
    Seat& SeatAt(int number) { return seats.at(number - 1); }
    Game& GameAt(int number) { return games.at(number - 1); }
    // 0 unless that person is still here.
    int SeatOf(AccountId person) const;
    // The two seats that meet in a game; 0 for one that is not known yet.
    std::array<int, 2> Pairing(int game) const;
    wire::StateInTournament StateOf(int seat) const;
    std::string GameText(int number) const;
};
DESCRIBE_RECORD(Bracket::Seat, account, hero, isBot, hasLeft);
DESCRIBE_RECORD(Bracket::Game, stage, winner, healths);
DESCRIBE_RECORD(Bracket, serial, kind, seats, games);

}  // namespace standin
