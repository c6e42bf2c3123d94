#pragma once

#include <functional>
#include <optional>

#include "standin/server/Server.h"
#include "standin/server/duel/MatchSetup.h"
#include "support/Random.h"
#include "tests/harness/Robot.h"

namespace tests {

// Plays the client's side of a duel with the robot's finger. It looks at the server's board to choose its moves, and
// each time the client comes to rest, it fails unless the client shows that very board.
//
//     Duellist duellist(robot, server, account.id);
//     duellist.ArrangeQuickEnd(true);     // Or Arrange(...), or leave the match as the game makes it.
//     robot.Press("Battle");              // Whatever starts the match.
//     duellist.PlayToTheEnd();            // Returns at GUI_WinLoss.
class Duellist {
public:
    using Move = standin::duel::Move;

    Duellist(Robot& robot, standin::Server& server, standin::AccountId account, std::uint64_t seed = 1)
        : robot_(robot), server_(server), account_(account), random_(seed) {}

    // These two change the next match, whoever starts it.

    // The player's contestant is given as well, for its seat is not always the same.
    void Arrange(
        std::function<void(standin::MatchSetup&, standin::Contestant& own, standin::Contestant& opponent)> adjust);
    // No versus screen and no swap, and the first blow ends it.
    void ArrangeQuickEnd(bool playerWins);

    // Lets the opening hand's time run out untouched, from when its popup appears. Gives the seconds of that time in
    // which the choice could be pressed, and fails if the popup sends nothing by itself.
    float WatchTheSwapRunOut();
    // Confirms the opening hand if it is offered, and closes the boxes and hints that come up. True when the board is
    // at rest in the player's turn; false when the result has come instead.
    bool WaitForTurn();
    // Whether the board is at rest in the player's turn, so that a move can be played now.
    static bool CanMove();
    // What a fair bot would do.
    Move ChooseMove();
    // With its target, if it has one. The board must be at rest.
    void Play(const Move& move);
    // Up to the result page.
    void PlayToTheEnd();
    void Surrender();

    // Where a finger takes hold of a card or hero.
    static engine::Vec2 PointOn(int number);
    // Picks the card up and brings it to where the move needs it, without letting go.
    void Carry(const Move& move);

    standin::duel::Board TrueBoard() const;
    standin::duel::Seat Seat() const;
    // What the client shows otherwise than the server has it.
    std::vector<std::string> Differences() const;

    // Called just before and just after each touch that sends a request, with that request's code.
    std::function<void(standin::ProcessCode)> beforeRequest;
    std::function<void(standin::ProcessCode)> afterRequest;

private:
    void Send(standin::ProcessCode code, const std::function<void()>& touch);
    void ChooseTarget(const Move& move);
    void WaitUntil(const std::function<bool()>& condition, const std::function<std::string()>& describe);
    void ClosePopup();

    Robot& robot_;
    standin::Server& server_;
    standin::AccountId account_;
    support::Random random_;
};

}  // namespace tests
