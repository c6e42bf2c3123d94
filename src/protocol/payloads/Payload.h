/*
 * Fixes the closed set of types that a decoded message can hold, and the variant that stores one
 * of them. The set is a macro because it is expanded twice: as the variant's alternatives here,
 * and in ParseResult.cpp to instantiate the templates that store and fetch each kind. A new kind
 * therefore needs its record's header and one entry in the list.
 */
#pragma once

#include <variant>

#include "protocol/payloads/AdventureRecords.h"
#include "protocol/payloads/BoardRecords.h"
#include "protocol/payloads/CollectionRecords.h"
#include "protocol/payloads/ConstantRecords.h"
#include "protocol/payloads/EventRecords.h"
#include "protocol/payloads/LeagueRecords.h"
#include "protocol/payloads/MarketRecords.h"
#include "protocol/payloads/ProfileRecords.h"
#include "protocol/payloads/SocialRecords.h"
#include "protocol/payloads/TicketLeagueRecords.h"
#include "protocol/payloads/TournamentRecords.h"
#include "protocol/payloads/TrainingHint.h"

// Hardly anything needs this heavy header. To read a payload, include ParseResult.h and the header of its record.
namespace Lumo::Tarvelund::GameClient {

// Everything that a server message can carry.
#define PAYLOAD_KINDS                                                                                                \
    std::string, std::vector<std::string>, AcceptOrDecline, AccountRecoveryModel, std::vector<Account>, Adventure,   \
        std::vector<Adventure>, AdventurerLocation, AdventureSummary, ArchieveOfLeaderBoard, BoardState,             \
        CardCodesAchievements, std::vector<CardData>, Challenge, ChatElement, std::vector<ChatElement>, ChatMessage, \
        CoinAchievement, ConstantVariable, DailyRewardPackage, DevicePlayer, FirstArrangementOpponentDesc, Friend,   \
        std::vector<Friend>, FriendlyChipInfo, std::vector<GameAction>, GeneralBoardState, LeagueReward,             \
        MarketItemReceived, std::vector<MarketPackageItem>, OpponentDesc, PeriodicLeagueLeaderBoard,                 \
        std::vector<PlayerScore>, std::vector<Preset>, Profile, ProfileSummary, RecentMessageResponse, ScoreBoard,   \
        StateInTournamentData, std::vector<StockOfPackage>, TicketLeagueCacheModel,                                  \
        std::vector<TicketLeagueLeaderboardItemModel>, std::vector<Tournament>, std::vector<TournamentGame>,         \
        std::vector<TournamentPlayer>, TrainingHint, TurnStatus, UnreadCounts, Version

// A struct and not an alias, so that ParseResult.h can declare it without defining it. Each type
// may be listed only once, or std::get_if by type would not compile; two aliases of one type count
// as a repeat. A default payload holds an empty std::string, the first alternative, until
// MakePayload replaces it.
struct Payload {
    std::variant<PAYLOAD_KINDS> value;
};

}  // namespace Lumo::Tarvelund::GameClient
