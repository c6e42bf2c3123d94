#pragma once

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

// As the server numbers them. The string table has a numbering of its own.
enum class Language { Persian = 1, English };
DESCRIBE_ENUM(Language, Persian, English);

// How an account that was found for this device signs in.
enum class AccountType { google = 1, facebook, email, device };
DESCRIBE_ENUM(AccountType, google, facebook, email, device);

// The features that open at some player level; indexes the table of those levels.
enum class AccessLevels {
    BattleField,
    Friendly,
    Clane,
    Tournament,
    Achievement,
    Profile,
    Camp,
    OpenPack,
    League,
    Shop,
    Shop_Free,
    Shop_Res,
    Shop_CardPack,
    Shop_Commander_Photo,
    Shop_BackCard,
    Shop_ChatPack,
    TicketLeague
};
DESCRIBE_ENUM(AccessLevels, BattleField, Friendly, Clane, Tournament, Achievement, Profile, Camp, OpenPack, League,
              Shop, Shop_Free, Shop_Res, Shop_CardPack, Shop_Commander_Photo, Shop_BackCard, Shop_ChatPack,
              TicketLeague);

enum class HeroStatus { UnAvailable, Available, Unlock };
DESCRIBE_ENUM(HeroStatus, UnAvailable, Available, Unlock);

enum class AchievementState { Locked, Unlocked, Used };
DESCRIBE_ENUM(AchievementState, Locked, Unlocked, Used);

}  // namespace Lumo::Tarvelund::GameClient
