/*
 * Fixes the numbers of adventure states and of story types and times, each enum followed by a
 * description that repeats its members, so a new member has to be added in both places.
 */
#pragma once

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

// Counting starts at -1, so Disabled is 0 and Passed is 3; a value-initialized state is therefore
// Disabled, not Unknown.
enum class AdventureState { Unknown = -1, Disabled, Locked, Open, Passed };
DESCRIBE_ENUM(AdventureState, Unknown, Disabled, Locked, Open, Passed);

// Starts at 1, so Info is 4 and a zero matches no member.
enum class StoryType { Biography = 1, Adventure, Characters, Info };
DESCRIBE_ENUM(StoryType, Biography, Adventure, Characters, Info);

// When a story plays.
enum class StoryTime { BeforeStart = 1, AfterFinish, GameBoardStart, GameBoardFinish, ArrivedToAdventure };
DESCRIBE_ENUM(StoryTime, BeforeStart, AfterFinish, GameBoardStart, GameBoardFinish, ArrivedToAdventure);

}  // namespace Lumo::Tarvelund::GameClient
