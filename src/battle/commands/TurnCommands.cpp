#include "battle/commands/TurnCommands.h"

#include "app/sound/SoundManager.h"
#include "battle/board/Board.h"
#include "battle/screens/hud/TurnSystem.h"
#include "engine/templates/Assets.h"
#include "protocol/session/Network.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

void PassTurn(Board& board, CompetSide side) {
    board.SetCurTurn(side);
    if (side == CompetSide::Own && !Board::IsOver()) SoundManager::PlaySound("yourTurn", 3.7f);
}

}  // namespace

void Command_BeginTurn::Do() {
    TurnSystem::SetPlayTime(playerTime);
    Done();
}

void Command_ChangeTurn::Do() {
    if (const auto board = Board::Instance()) PassTurn(*board, s);
    Done();
}

void Command_ChangeRound::Do() {
    Network::RoundNumber.Set(r);
    Done();
}

// Waiting for a board would be for ever: the command that loads one can only be behind this one.
void Command_TurnTimeRound::Update() {
    if (const auto board = Board::Instance()) PassTurn(*board, ttr.Turn ? CompetSide::Own : CompetSide::Opp);
    TurnSystem::SetPlayTime(support::ToInt(ttr.Time));
    Network::RoundNumber.Set(support::ToInt(ttr.Round));
    Assets::ReleaseUnused();
    Done();
}

}  // namespace Lumo::Tarvelund
