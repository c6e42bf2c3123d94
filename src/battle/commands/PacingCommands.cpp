#include "battle/commands/PacingCommands.h"

#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {

void Command_Delay::Start(Board&) {
    if (MaxDelay <= 0) return Done();
    duration = static_cast<float>(Random::Range(0, MaxDelay));
}

void Command_OpponentThinking::Start(Board& board) {
    const bool isWaiting = Game::IsBegan() && !Board::IsOver() && board.IsOpponentTurn();
    if (!Network::IsConnected() || !isWaiting || !card || !card->IsInHand()) return Done();
    card->positionOffset.y = offSet;
}

void Command_OpponentThinking::Finish(Board&) {
    if (card) card->positionOffset.y = 0;
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { Command_Delay::MaxDelay = 0; });

}  // namespace

}  // namespace Lumo::Tarvelund
