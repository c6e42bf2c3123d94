#pragma once

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

enum class StateInTournament { WaitingForStartTournament, WitingForStartGame, IsPlaying, Loser, WinnerTournamet };
DESCRIBE_ENUM(StateInTournament, WaitingForStartTournament, WitingForStartGame, IsPlaying, Loser, WinnerTournamet);

// The state of one game of a tournament.
enum class MatchState { Waiting, WillBeStarted, InGame, Finished };
DESCRIBE_ENUM(MatchState, Waiting, WillBeStarted, InGame, Finished);

// Where a row of the league table is heading when the period ends.
enum class PeriodicLeaguePlayerState { Stable, Climbing, Falling };
DESCRIBE_ENUM(PeriodicLeaguePlayerState, Stable, Climbing, Falling);

}  // namespace Lumo::Tarvelund::GameClient
