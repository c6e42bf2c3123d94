/*
 * Declares what a board item can be and where a card can stand, and describes both enums with
 * their values.
 */
#pragma once

#include "app/player/CompetSide.h"
#include "support/Describe.h"

namespace Lumo::Tarvelund {

enum class BoardItemType { Null, Hero, Creature, EpicCreature, Magic, MagicWithTarget };
DESCRIBE_ENUM(BoardItemType, Null, Hero, Creature, EpicCreature, Magic, MagicWithTarget);

enum class CardState { Null, InHand, OnDesk, Destroyed };
DESCRIBE_ENUM(CardState, Null, InHand, OnDesk, Destroyed);

}  // namespace Lumo::Tarvelund
