/*
 * Lists the heroes, kinds of match, leagues, rewards and card classes of the game, each with a
 * description that lets code go through its names and values.
 */
#pragma once

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

// Count is 9: the eight heroes and UnknownType, which is 0. It is described like the others, so a
// loop over the description meets it as well.
enum class HeroType { UnknownType, Hunter, Priest, Mage, Warrior, Warlock, Paladin, Rogue, Shaman, Count };
DESCRIBE_ENUM(HeroType, UnknownType, Hunter, Priest, Mage, Warrior, Warlock, Paladin, Rogue, Shaman, Count);

enum class MatchType { Challenge, Tournament, Training, Adventure, Friendly, Campaign };
DESCRIBE_ENUM(MatchType, Challenge, Tournament, Training, Adventure, Friendly, Campaign);

// The league that a ranked match counts for.
enum class GameModeType { PeriodicLeague, TicketLeague };
DESCRIBE_ENUM(GameModeType, PeriodicLeague, TicketLeague);

// What a finished match pays out.
enum class RewardType {
    // A number at the end of a name is its value. Card to XP have none and follow on from
    // Booster_7 as 8 to 11, so a member put in before them would shift their values.
    Stone_0,
    Elixir_1,
    NormalCardPack_2,
    StickerPack_3,
    StickerPack_4,
    StickerPack_5,
    StickerPack_6,
    Booster_7,
    Card,
    LuckyCard,
    PeriodicLeagueScore,
    XP,
    SpecialCardPack_29 = 29,
    Ticket_35 = 35,
    TicketLeagueScore_50 = 50
};
DESCRIBE_ENUM(RewardType, Stone_0, Elixir_1, NormalCardPack_2, StickerPack_3, StickerPack_4, StickerPack_5,
              StickerPack_6, Booster_7, Card, LuckyCard, PeriodicLeagueScore, XP, SpecialCardPack_29, Ticket_35,
              TicketLeagueScore_50);

enum class CardClass { Untitled, Demon, Animal, Div };
DESCRIBE_ENUM(CardClass, Untitled, Demon, Animal, Div);

}  // namespace Lumo::Tarvelund::GameClient
