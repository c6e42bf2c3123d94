/*
 * Carries a command from its change, made in Do, through a countdown in Update; Done precedes
 * Finish, and a board that disappears during the countdown ends the command without Finish.
 */
#include "battle/commands/TimedCommand.h"

#include "battle/board/Board.h"
#include "battle/gestures/GestureManager.h"

namespace Lumo::Tarvelund {

void TimedCommand::Do() {
    const auto board = Board::Instance();
    board ? Start(*board) : Done();
}

void TimedCommand::Update() {
    const auto board = Board::Instance();
    if (!board) return Done();
    if (releaseTouch) Base::gesture()->ReleaseAllTouchs();
    duration -= Time::Delta();
    if (duration > 0) return;
    Done();
    Finish(*board);
}

void TimedCommand::WarnOfMissingCard(int ingameId) {
    Base::ReturnError("Can't find card id " + std::to_string(ingameId) + " on the board");
}

}  // namespace Lumo::Tarvelund
