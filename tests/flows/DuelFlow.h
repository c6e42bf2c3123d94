#pragma once

#include <algorithm>

#include "battle/board/Board.h"
#include "tests/flows/Duellist.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {

// A flow whose player is about to duel the bot.
class DuelFlow : public Flow {
protected:
    using Move = tests::Duellist::Move;
    using Kind = Move::Kind;
    using SideSetup = standin::duel::SideSetup;

    // DUEL_SEED gives another one than 1 to the server, the client and the player's choices.
    static std::uint64_t Seed();

    // Signs in, and makes the duellist.
    void Enter();
    // From the main menu, by the buttons.
    void StartRankedDuel();
    // Goes straight to the player's first turn on that board. Decks keep their order, and nobody has a time limit.
    // The heroes have the numbers 1 and 2; then come the player's hand and desk, and then the opponent's.
    void StartOn(SideSetup own, SideSetup opponent, std::function<void(standin::MatchSetup&)> adjust = {});
    // Plays it, and waits for the board to rest.
    void Play(const Move& move);
    // Sends the client battle events that the server's own board knows nothing of.
    void PushEvents(const std::string& events);
    void WaitForPlayback();
    // What the client asked: a copy that the link sends again of a frame whose answer is late, as on a slow machine, is
    // no request of its own.
    size_t Sent(ProcessCode code) {
        return std::ranges::count_if(server.Requests(code),
                                     [](const standin::Received& request) { return !request.resent; });
    }

    static Board& board() { return *Board::Instance(); }

    std::optional<tests::Duellist> duellist;
};

}  // namespace Lumo::Tarvelund
