#pragma once

#include <array>
#include <functional>
#include <optional>

#include "standin/server/duel/Outcome.h"
#include "standin/server/duel/rules/Bot.h"

namespace standin {

using wire::GameModeType;
using wire::MatchType;

class Match;

// Who plays one side of a match, and with what. Duels::Player and Duels::Bot fill one in.
struct Contestant {
    AccountId account = 0;        // A bot needs none; with one, the opponent can look up its profile.
    std::optional<int> botSkill;  // Absent for a person. See duel::BotMove.
    Bilingual name;
    duel::SideSetup side;
    Asset heroPicture = Asset::Null;
    Asset cardBack = Asset::Null;
    int forcedPicture = 0;  // One of the client's alternative hero pictures, from 1.
};

// Lets a lesson or a test steer a match. Each hook may be left out.
struct Script {
    // Asked about a person's legal move; false refuses it as disobedience. A move that needs a target is asked about
    // twice: without the target, and then with it.
    std::function<bool(const Match&, const duel::Move&)> allows;
    // The bot's next move, or nothing to leave it to the bot. A move that is not legal is left to the bot as well.
    std::function<std::optional<duel::Move>(const Match&)> botMove;
    // After every move that was carried out, the bot's included.
    std::function<void(const Match&, duel::Seat, const duel::Move&)> afterMove;
    // The place to push hints and highlights: called whenever the match has said all it had to say and waits for a
    // person, so also after a refusal, a list of targets, and a board sent again.
    std::function<void(Match&)> prompt;
};

struct MatchSetup {
    MatchType type = MatchType::Challenge;
    GameModeType mode = GameModeType::PeriodicLeague;
    std::array<Contestant, 2> contestants;  // By seat.

    std::optional<duel::Seat> first;  // Absent: by lot.
    bool shuffle = true;
    bool heroAbilities = true;
    bool swap = true;   // Offer to swap the opening hand.
    bool timed = true;  // Untimed, the match waits for a person for ever.

    bool showVersus = true;
    bool showEnergy = true;
    int ground = 0;
    int botDelaySeconds = 2;  // The client pauses for less than this before each of a bot's moves.

    Script script;
    // Gives the rewards, before the players are told of the end. Wins and losses are already counted, except in
    // training. To start another match for these players from here, set a timer.
    std::function<void(Outcome&)> onFinished;
};

}  // namespace standin
