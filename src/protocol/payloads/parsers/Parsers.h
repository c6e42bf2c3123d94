/*
 * Declares the payload parsers, grouped by the source file that defines them. They share a shape,
 * taking the payload's text and returning a record or a list by value, and they need no set-up or
 * order among themselves. They differ in what they do with an empty text and with a broken entry
 * of a list, which a caller has to know before relying on the result.
 */
#pragma once

#include <string_view>

#include "protocol/payloads/Payload.h"

// One parser for each layout of a payload. Each gives a whole record or throws support::FormatError; what that means
// for the reply is for HandleMessage to say.
namespace Lumo::Tarvelund::GameClient::StringUtilities {

// ProfileParsers.cpp
std::vector<Account> GetPlayerForCurrentDeviceResponse(std::string_view desc);
AccountRecoveryModel GetAccountRecovery(std::string_view desc);
DevicePlayer DevicePlayers(std::string_view desc);
Profile GetProfile(std::string_view desc);
std::vector<Preset> GetPresets(std::string_view desc);
ProfileSummary GetProfileSummary(std::string_view desc);

// BoardParsers.cpp
BoardState ParseBoardState(std::string_view desc);
// Succeeds with an empty State when only the nested board is malformed, so State must be tested
// before use. Other failures are logged and then thrown.
GeneralBoardState ParseGeneralBoardState(std::string_view desc);
// BoardState may be empty here too, although the text must contain a part for it.
FirstArrangementOpponentDesc ParseFirstArrangementOpponentDesc(std::string_view desc);
OpponentDesc GetOpponentDesc(std::string_view desc);
TurnStatus GetTurnStatus(std::string_view desc);
std::vector<std::string> GetPositions(std::string_view desc);
std::vector<std::string> GetCardNumbers(std::string_view desc);
// May return fewer events than were sent, because unreadable ones are logged and left out. An
// empty text gives an empty list.
std::vector<GameAction> GetGameActions(std::string_view desc);

// MarketParsers.cpp
std::vector<CardData> GetAvailableCardsForCreatePreset(std::string_view desc);
CoinAchievement GetStoneAchievement(std::string_view desc);
// CardCodes can be empty on success, provided Achievements is empty as well.
CardCodesAchievements GetCardCodesAchievement(std::string_view desc);
MarketItemReceived GetMarketItemReceived(std::string_view desc);
std::vector<MarketPackageItem> GetMarketPackages(std::string_view desc);
// Does not throw for malformed stocks, so an empty result may mean that nothing was sent or that
// nothing could be read.
std::vector<StockOfPackage> GetStockOfPackages(std::string_view desc);
std::vector<std::string> GetMarketPayload(std::string_view desc);  // The package's id and the purchase payload.
std::vector<std::string> GetScoreStone(std::string_view desc);     // The score and the stones left.
// Members whose sections the text does not reach hold their defaults, and the result does not tell
// which those are.
ConstantVariable GetConstantVariable(std::string_view desc);
// A day in the table may be only partly filled.
DailyRewardPackage GetDailyReward(std::string_view desc);
Version NewVersion(std::string_view desc);

// AdventureParsers.cpp
std::vector<Adventure> GetAdventuresList(std::string_view desc);
Adventure GetAdventureInfo(std::string_view desc);
AdventurerLocation GetAdventurerLocation(std::string_view desc);
AdventureSummary GetAdventureSummary(std::string_view desc);
TrainingHint GetTrainingHintMessage(std::string_view desc);

// SocialParsers.cpp
std::vector<Friend> GetFriends(std::string_view desc);
Friend RequestFriendShipStateResponse(std::string_view desc);
std::vector<Friend> GetprofileAvailibilityStatusResponse(std::string_view desc);
AcceptOrDecline GetAcceptOrDecline(std::string_view desc);
Challenge Challenged(std::string_view desc);
Challenge SetChallengeResponseResponse(std::string_view desc);
FriendlyChipInfo GetFriendlyChipInfo(std::string_view desc);
ChatMessage GetChatMessage(std::string_view desc);
ChatElement getChatElement(std::string_view desc);
std::vector<ChatElement> getChatElements(std::string_view desc);
UnreadCounts GetAllChatNotif(std::string_view desc);
RecentMessageResponse GetRecentMessages(std::string_view desc);
std::vector<PlayerScore> UserScores(std::string_view desc);

// LeagueParsers.cpp
PeriodicLeagueLeaderBoard GetPeriodicLeagueLeaderBoard(std::string_view desc);
// League numbers are computed from positions and are not part of the text.
ArchieveOfLeaderBoard GetArchieveOfLeaderBoard(std::string_view desc);
LeagueReward GetPreviousLeagueStandingResponse(std::string_view desc);
// Either board may come back empty without an error.
ScoreBoard GetLeaderBoard(std::string_view desc);
std::vector<Tournament> GetTournamentTypes(std::string_view desc);
std::vector<TournamentPlayer> GetTournamentPlayers(std::string_view desc);
// Throws on a text without matches, as GetTournamentPlayers does on one without players.
std::vector<TournamentGame> GetTournamentGames(std::string_view desc);
StateInTournamentData GetStateInTouranment(std::string_view desc);

}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
