// One operation for each request: its code, its payload, and the code of the reply that it waits for.

#include <fmt/format.h>

#include "app/helpers/GeneralEM.h"
#include "app/root/Game.h"
#include "engine/platform/Deployment.h"
#include "protocol/session/Network.h"
#include "support/Log.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using Code = ProcessCode;

// The salt is supplied by the deployment and not written here. TapsellPurchase reads it when it
// computes the digest of a claim.
const Deployment::Key claimSalt("Salt", Deployment::NonEmptyText());

// Flags and enumerations travel as their numbers.
template <class T>
std::string Part(const T& value) {
    // Text goes through unchanged. Anything else is cast to a 64-bit number first, so true becomes
    // "1" and an enumerator its underlying value. The branch must be constexpr, because the cast
    // would not compile for text.
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(value);
    } else {
        return std::to_string(static_cast<std::int64_t>(value));
    }
}

// Joined(0, 42, 1, "hi") gives "0#42#1#hi". The server's order of parts is the order of the
// arguments, and an empty text still keeps its place between the signs. At least one part is
// needed, since the array's type is deduced from the parts.
template <class... Parts>
std::string Joined(const Parts&... parts) {
    return support::Join(std::array{Part(parts)...}, "#");
}

// The numbers stand side by side with no separator: {7, 12} gives "0712". Two digits are the least
// width and not the greatest, so the places hold only for numbers from 0 to 99; 100 would take
// three and shift what follows.
std::string TwoDigits(std::initializer_list<int> numbers) {
    std::string digits;
    for (const int number : numbers) digits += fmt::format("{:02}", number);
    return digits;
}

// The length goes in front, padded to three digits, so that the end of the text can be found
// without a separator: "abc" becomes "003abc".
std::string WithLength(std::string_view text) {
    return fmt::format("{:03}{}", support::Length(text), text);
}

// Puts another pair in the place of the one in the record, for this request alone. Network's own
// username and password stay as they are.
MessageRecord WithCredentials(MessageRecord record, std::string_view user, std::string_view password) {
    record[Field::User] = user;
    record[Field::Pass] = password;
    return record;
}

}  // namespace

// The start of every request here: the base message, with the code written as its number.
MessageRecord Network::Request(ProcessCode code, std::string_view desc) const {
    MessageRecord record = CreateBaseMessage();
    record[Field::Code] = Part(code);
    // An empty payload leaves the field as the base message has it, so a request without arguments
    // can pass {}.
    if (!desc.empty()) record[Field::Desc] = desc;
    return record;
}

// The operations that await a code of their own end up here. The waiter is registered first and
// the request sent second, so that the waiter is in place before an answer can come; the number is
// known only after sending and is filled in then.
void Network::Ask(MessageRecord record, ProcessCode replyCode, AwaitedReply reply) {
    // Only the callback and the tag are moved out here. The other members of the reply are still
    // whole and are used below.
    const auto request =
        NetRequestManager::AddRequest(replyCode, std::move(reply.callback), reply.caller, std::move(reply.tag));
    // The reply's code is passed along even when no callback was given, so that the answer is
    // still awaited under this number.
    const std::optional<int> number = SendMessageToServer(std::move(record), replyCode);
    // There is no request to fill in when nobody waits with a callback. If the message could not
    // be written, the waiter is left with an empty number.
    if (request) request->number = number;
    if (request) request->afterGiveUp = std::move(reply.afterGiveUp);
    // The mark is kept by number, so a request that was not written has nothing to mark.
    if (number && reply.isUnprompted) NetRequestManager::SentUnprompted(*number);
}

// The usual way in. Operations that must change other fields of the record, such as the
// credentials, build it themselves and call the overload above.
void Network::Ask(ProcessCode code, std::string_view desc, ProcessCode replyCode, AwaitedReply reply) {
    Ask(Request(code, desc), replyCode, std::move(reply));
}

// Adds no credentials of its own, so the account is the one that the base message carries.
void Network::Login(AwaitedReply reply) {
    Ask(Code::Login, {}, Code::LoginReponse, std::move(reply));
}

// Shares its code and its reply with Login. The given pair replaces the base message's for this
// one request, and the two ids travel as the payload.
void Network::LoginWithUserPass(std::string_view user, std::string_view userPassword, std::string_view userId,
                                std::string_view adId, AwaitedReply reply) {
    Ask(WithCredentials(Request(Code::Login, Joined(userId, adId)), user, userPassword), Code::LoginReponse,
        std::move(reply));
}

void Network::Logout() {
    Send(Code::Logout);
}

void Network::Reconnect() {
    // While the server refuses the stored pair there is no session to resume, and the refusal would drop the pair.
    if (Game::AwaitsPlayersLogin()) return;
    // Nobody waits with a callback here. The count goes up after the request is handed over, and a
    // call that returned above leaves it alone.
    Send(Code::Reconnect);
    ++resumptions_;
}

// Three operations share this code and its reply and differ in the fields they fill: this one puts
// the id and the counter in the payload, the next puts a mail and a password in the credentials,
// and RegisterWithAuthCode uses the payload and a field of its own.
void Network::Register(std::string_view userId, int loginTryCounter, AwaitedReply reply) {
    Ask(Code::Register, Joined(userId, loginTryCounter), Code::RegisterResponse, std::move(reply));
}

void Network::Register(std::string_view userMail, std::string_view userPassword, AwaitedReply reply) {
    Ask(WithCredentials(Request(Code::Register), userMail, userPassword), Code::RegisterResponse, std::move(reply));
}

void Network::RegisterWithAuthCode(std::string_view userId, std::string_view authCode, AwaitedReply reply) {
    MessageRecord record = Request(Code::Register, authCode);
    // The id goes in its own field, because the payload is already taken by the authorisation
    // code.
    record[Field::Oaut] = userId;
    Ask(std::move(record), Code::RegisterResponse, std::move(reply));
}

void Network::ResetProfile(std::string_view userMail, std::string_view userPassword, AwaitedReply reply) {
    Ask(WithCredentials(Request(Code::ResetProfile), userMail, userPassword), Code::ResetProfileResponse,
        std::move(reply));
}

void Network::ChangePassword(std::string_view newPassword, AwaitedReply reply) {
    Ask(Code::ChangePassword, newPassword, Code::ChangePasswordResponse, std::move(reply));
}

// The password is set to empty on purpose of the record's shape: the mail stands in the user
// field, and the password of the base message does not go with it.
void Network::ForgotPassword(std::string_view userMail, AwaitedReply reply) {
    Ask(WithCredentials(Request(Code::ForgotPassword), userMail, ""), Code::ForgotPasswordResponse, std::move(reply));
}

// The type leads as a number: type 2 with "ali" and "x" gives "2#ali#x".
void Network::GetRecoveredAccountInformation(int type, std::string_view usernameOrNickname,
                                             std::string_view secondParameter, AwaitedReply reply) {
    Ask(Code::UltimateProfileRetrieve, Joined(type, usernameOrNickname, secondParameter),
        Code::UltimateProfileRetrieveResponse, std::move(reply));
}

void Network::GetPlayerForCurrentDevice(AwaitedReply reply) {
    Ask(Code::GetPlayerForCurrentDevice, {}, Code::GetPlayerForCurrentDeviceResponse, std::move(reply));
}

void Network::SetFutureDeviceCode(std::string_view desc, AwaitedReply reply) {
    Ask(Code::SetFutureDeviceCode, desc, Code::SetFutureDeviceCodeResponse, std::move(reply));
}

void Network::SetLanguage(int language, AwaitedReply reply) {
    Ask(Code::SetLanguage, Joined(language), Code::SetLanguageResponse, std::move(reply));
}

void Network::SetNotificationID(std::string_view userId) {
    Send(Code::SetNotificationID, userId);
}

// Takes a bare callback and builds the reply around it. The tag is set to an empty text and not
// left unset, and the caller stays NoCaller.
void Network::SetPushNotificationToken(std::string_view token, NetRequestCallback callback) {
    Ask(Code::SetPushNotificationToken, token, Code::SetPushNotificationTokenResponse,
        {.tag = "", .callback = std::move(callback)});
}

void Network::GetAck(std::string_view state) {
    Send(Code::GetAck, state);
}

// The empty reply has no callback, so the dispatcher handles the constants when they come; their
// code is still awaited under the request's number.
void Network::GetConstantVariables() {
    Ask(Code::GetConstantVariables, {}, Code::GetConstantVariablesResponse, {});
}

void Network::GetProfile(AwaitedReply reply) {
    Ask(Code::GetProfile, {}, Code::GetProfileResponse, std::move(reply));
}

void Network::GetProfileSummery(std::string_view nickname, AwaitedReply reply) {
    Ask(Code::GetProfileSummary, nickname, Code::GetProfileSummaryResponse, std::move(reply));
}

// The awaited code is not named after the request, as it is for its neighbours: the answer to a
// new nickname is looked for under MessageFromOpponent.
void Network::SendNickName(std::string_view nickName, AwaitedReply reply) {
    Ask(Code::SetNickName, nickName, Code::MessageFromOpponent, std::move(reply));
}

void Network::SendStatusText(std::string_view status, AwaitedReply reply) {
    Ask(Code::SetStatus, status, Code::SetStatusResponse, std::move(reply));
}

void Network::ReportAdvisorNickname(std::string_view nickName, AwaitedReply reply) {
    Ask(Code::ReportAdvisorNickname, nickName, Code::ReportAdvisorNicknameResponse, std::move(reply));
}

void Network::ReportBadName(ReportType rtype, std::string_view nickName, std::string_view value, AwaitedReply reply) {
    Ask(Code::ReportBadName, Joined(rtype, nickName, value), Code::ReportBadNameResponse, std::move(reply));
}

void Network::GetAchievementAward(std::string_view achievementId, AwaitedReply reply) {
    Ask(Code::GetAchievementAward, achievementId, Code::GetAchievementAwardResponse, std::move(reply));
}

void Network::GetDailyReward(AwaitedReply reply) {
    Ask(Code::GetDailyReward, {}, Code::GetDailyRewardResponse, std::move(reply));
}

// The ids become one text, as "a#b#c". An empty span gives an empty text, and Request then leaves
// the payload out.
void Network::GetRecentMessages(std::span<const std::string> ids, AwaitedReply reply) {
    Ask(Code::GetRecentMessages, support::Join(ids, "#"), Code::GetRecentMessagesResponse, std::move(reply));
}

void Network::SelectPresetForPlaying(HeroType heroType, int presetNumber, Asset heroPicture, Asset cardbackPicture,
                                     AwaitedReply reply) {
    // A picture whose number is zero or below is sent as Asset::Null, so callers may pass an unset
    // one.
    const auto look = [](Asset asset) { return asset > Asset{0} ? asset : Asset::Null; };
    // The hero type is padded to two digits and the preset's number follows unpadded: type 3 with
    // preset 2 gives "032", and with preset 12 "0312". The type can thus be read from the first
    // two digits.
    const std::string deck = TwoDigits({static_cast<int>(heroType)}) + std::to_string(presetNumber);
    Ask(Code::SelectPresetForPlaying, Joined(deck, look(heroPicture), look(cardbackPicture)),
        Code::SelectPresetForPlayingResponse, std::move(reply));
}

// Each way into a match makes the next end that comes this match's, though nothing else of it may come before: a
// board can go astray, and the server answers the request for it with the end.
void Network::ReadyToPlay(bool useScoreShield, GameModeType gameMode) {
    // Called before the request goes out, so that the expectation already stands when the answer
    // arrives.
    Game::ExpectMatch();
    Ask(Code::ReadyToPlay, Joined(useScoreShield, gameMode), Code::ReadyToPlayResponse, {});
}

void Network::RandomAccept(std::string_view opponentDeviceCode) {
    Send(Code::RandomAccept, opponentDeviceCode);
}

void Network::StartTraining(int level) {
    Game::ExpectMatch();
    Send(Code::StartTraining, Joined(level));
}

void Network::StartSinglePlayer(int id) {
    Game::ExpectMatch();
    Send(Code::StartSinglePlayer, Joined(id));
}

void Network::UnwantedCards(std::string_view cardsCode, AwaitedReply reply) {
    support::Log::Info("UnwantedCards " + std::string(cardsCode));
    Ask(Code::UnWantedCard, cardsCode, Code::UnwantedCardResponse, std::move(reply));
}

// Card 5 at location 3 travels as "0503". The other moves below use the same fixed places, so
// their ids and locations must fit two digits.
void Network::PlaceCardOnDesk(int cardId, int location) {
    Send(Code::PlaceCardOnTheGround, TwoDigits({cardId, location}));
}

// Has a code of its own and adds the target at the end: card 5, location 3 and target 12 give
// "050312".
void Network::PlaceCardOnDeskWithTarget(int cardId, int location, int targetId) {
    Send(Code::PlaceCardOnTheGroundWithTarget, TwoDigits({cardId, location, targetId}));
}

void Network::AttackCard(int cardId, int targetId) {
    Send(Code::Attack, TwoDigits({cardId, targetId}));
}

void Network::UseMagic(int cardId) {
    Send(Code::UseMagic, TwoDigits({cardId}));
}

void Network::UseMagicWithTarget(int cardId, int targetId) {
    Send(Code::UseMagicWithTarget, TwoDigits({cardId, targetId}));
}

// The counterpart of Send. The mark needs the number, so it is set after sending, and is skipped
// when the message was not written.
void Network::SendUnprompted(ProcessCode code, std::string_view desc) {
    if (const std::optional<int> number = SendMessageToServer(Request(code, desc)))
        NetRequestManager::SentUnprompted(*number);
}

// The server gets the same code and payload either way. The flag only decides whether a refusal
// counts as an answer to the player.
void Network::TurnEnded(std::string_view desc, bool isUnprompted) {
    isUnprompted ? SendUnprompted(Code::TurnEnded, desc) : Send(Code::TurnEnded, desc);
}

void Network::GetBoardState() {
    // Its answer is a board, or a refusal that need not bear the board's code, so whatever comes under its number first
    // is taken for its answer.
    Send(Code::GetBoardState);
}

void Network::SendChat(std::string_view text) {
    Send(Code::Chat, text);
}

void Network::Withdraw() {
    Send(Code::Withdraw);
}

void Network::ConfirmGameFinished() {
    Send(Code::DisplayResult);
}

void Network::RestoreScore(AwaitedReply reply) {
    Ask(Code::RestoreScore, {}, Code::RestoreScoreResponse, std::move(reply));
}

// The hero type is padded as in SelectPresetForPlaying, so type 3 goes as "03".
void Network::GetAvailableCardsForCreatePreset(HeroType heroType, AwaitedReply reply) {
    Ask(Code::GetAvailableCardsForCreatePreset, TwoDigits({static_cast<int>(heroType)}),
        Code::GetAvailableCardsForCreatePresetResponse, std::move(reply));
}

// No callback is taken, so the reply goes to the dispatcher.
void Network::GetPreset() {
    Ask(Code::GetPreset, {}, Code::GetPresetResponse, {});
}

void Network::InsertPreset(std::string_view preset, AwaitedReply reply) {
    Ask(Code::InsertPreset, preset, Code::InsertPresetResponse, std::move(reply));
}

void Network::UpdatePreset(std::string_view preset, AwaitedReply reply) {
    Ask(Code::UpdatePreset, preset, Code::UpdatePresetResponse, std::move(reply));
}

// Cards use a space and not "#" between the code and the count. Buying is one at a time, so the
// count is fixed: "c12 1". SellCard has the same form with the caller's count.
void Network::BuyCard(std::string_view cardCode, AwaitedReply reply) {
    Ask(Code::BuyCard, fmt::format("{} 1", cardCode), Code::BuyCardResponse, std::move(reply));
}

void Network::SellCard(std::string_view cardCode, int count, AwaitedReply reply) {
    Ask(Code::SellCard, fmt::format("{} {}", cardCode, count), Code::SellCardResponse, std::move(reply));
}

void Network::GetPackage(MarketStore market, int abTestGroup) {
    Ask(Code::GetMarketPackages, Joined(market, abTestGroup), Code::GetMarketPackagesResponse, {});
}

void Network::GetStockOfPackages(AwaitedReply reply) {
    Ask(Code::GetStockOfPackages, "1", Code::GetStockOfPackagesResponse, std::move(reply));
}

void Network::GetPayload(std::string_view packageCode, MarketStore store, AwaitedReply reply) {
    Ask(Code::GetMarketPayload, Joined(packageCode, store), Code::GetMarketPayloadResponse, std::move(reply));
}

// The five parts keep their order whatever is empty: with no market error the payload reads
// "p#t##j#s", and the last two still stand in fourth and fifth place.
void Network::UpdateMarketPurchaseStatus(std::string_view payload, std::string_view token, std::string_view marketError,
                                         std::string_view orginalJson, std::string_view signature, AwaitedReply reply) {
    Ask(Code::UpdateMarketPurchaseStatus, Joined(payload, token, marketError, orginalJson, signature),
        Code::UpdateMarketPurchaseStatusResponse, std::move(reply));
}

void Network::BuyMarketItem(std::string_view packageID, AwaitedReply reply) {
    Ask(Code::BuyMarketItem, packageID, Code::BuyMarketItemResponse, std::move(reply));
}

void Network::UseMarketItem(Asset asset, int count, AwaitedReply reply) {
    Ask(Code::UseMarketItem, Joined(asset, count), Code::UseMarketItemResponse, std::move(reply));
}

// The count is that of the asset to be received, not of the one given for it.
void Network::ExchangeAsset(Asset src, Asset dest, int destCount, AwaitedReply reply) {
    Ask(Code::ExchangeAsset, Joined(src, dest, destCount), Code::ExchangeAssetResponse, std::move(reply));
}

void Network::GetRewardByCode(std::string_view giftCode, AwaitedReply reply) {
    Ask(Code::GetRewardByCode, giftCode, Code::GetRewardByCodeResponse, std::move(reply));
}

void Network::BuyTime(std::string_view timeId, AwaitedReply reply) {
    Ask(Code::BuyTime, timeId, Code::BuyTimeResponse, std::move(reply));
}

void Network::TapsellPurchase(std::string_view zoneId, std::string_view adId, int count, std::string_view adPlaceName,
                              AwaitedReply reply) {
    // Built once and used twice, so that the digest covers exactly the text that is sent. The
    // parts "z", "a", 1 and "p" give "z#a#1#p", and the digest follows as a fifth part. A change
    // to the order or the separator changes the digest too.
    const std::string claim = Joined(zoneId, adId, count, adPlaceName);
    Ask(Code::TapSellPurchase, Joined(claim, GeneralEM::ComputeMD5(claim, claimSalt.Value())),
        Code::TapSellPurchaseResponse, std::move(reply));
}

// The two texts follow each other directly and are told apart by their lengths: "abc" and "de"
// give "003abc002de".
void Network::MagnetReward(std::string_view trackingId, std::string_view verificationToken, AwaitedReply reply) {
    Ask(Code::MagnetReward, WithLength(trackingId) + WithLength(verificationToken), Code::MagnetRewardResponse,
        std::move(reply));
}

void Network::GetAdventureSummary(AwaitedReply reply) {
    Ask(Code::GetAdventureSummary, {}, Code::GetAdventureSummaryResponse, std::move(reply));
}

void Network::GetAdventuresList(AwaitedReply reply) {
    Ask(Code::GetAdventuresList, {}, Code::GetAdventuresListResponse, std::move(reply));
}

void Network::GetAdventurerLocation(AwaitedReply reply) {
    Ask(Code::GetAdventurerLocation, {}, Code::GetAdventurerLocationResponse, std::move(reply));
}

void Network::GetAdventureTripTime(int id, AwaitedReply reply) {
    Ask(Code::GetAdventureTripTime, Joined(id), Code::GetAdventureTripTimeResponse, std::move(reply));
}

void Network::GetAdventureInfo(int id, AwaitedReply reply) {
    Ask(Code::GetAdventureInfo, Joined(id), Code::GetAdventureInfoResponse, std::move(reply));
}

void Network::GoToAdventure(int id, AwaitedReply reply) {
    Ask(Code::GoToAdventure, Joined(id), Code::GoToAdventureResponse, std::move(reply));
}

// Sent without a reply code, unlike GoToAdventure: the first message under its number counts as
// the answer.
void Network::StartAdventure(int id) {
    Send(Code::StartAdventure, Joined(id));
}

void Network::GetFriends(AwaitedReply reply) {
    Ask(Code::GetFriends, {}, Code::GetFriendsResponse, std::move(reply));
}

void Network::RequestFriendship(std::string_view playerName, AwaitedReply reply) {
    Ask(Code::RequestFriendship, playerName, Code::RequestFriendshipResponse, std::move(reply));
}

void Network::SetFriendshipState(int friendId, FriendRequest status, AwaitedReply reply) {
    Ask(Code::SetFriendshipState, Joined(friendId, status), Code::SetFriendshipStateResponse, std::move(reply));
}

void Network::SetProfileAvailibilityStatus(ProfileSatusEnum status, AwaitedReply reply) {
    Ask(Code::SetProfileAvailibilityStatus, Joined(status), Code::SetProfileAvailibilityStatusResponse,
        std::move(reply));
}

void Network::GetProfileAvailibilityStatus(std::string_view desc, AwaitedReply reply) {
    Ask(Code::GetProfileAvailibilityStatus, desc, Code::GetprofileAvailibilityStatusResponse, std::move(reply));
}

void Network::ChallengePlayer(int friendId, AwaitedReply reply) {
    Ask(Code::ChallengePlayer, Joined(friendId), Code::ChallengePlayerResponse, std::move(reply));
}

void Network::SetChallengeState(int challengeId, ChallengeState state, AwaitedReply reply) {
    Ask(Code::SetChallengeState, Joined(challengeId, state), Code::SetChallengeStateResponse, std::move(reply));
}

void Network::ReadyForChallenge(int challengeId, int state, AwaitedReply reply) {
    Ask(Code::ReadyForChallenge, Joined(challengeId, state), Code::ReadyForChallengeResponse, std::move(reply));
}

void Network::GetFriendlyChipCount(AwaitedReply reply) {
    Ask(Code::GetFriendlyChipCount, {}, Code::GetFriendlyChipCountResponse, std::move(reply));
}

// Only the profile varies; the other three numbers are fixed. Profile 7 gives "-1#-1#7#1".
void Network::GetChat(int profileId, AwaitedReply reply) {
    Ask(Code::GetChat, Joined(-1, -1, profileId, 1), Code::GetChatResponse, std::move(reply));
}

// The line comes last, after three numbers: "hi" to profile 7 gives "0#7#1#hi". The overload below
// must build the same payload, as both send the same request.
void Network::AddChat(int profileId, std::string_view msg, AwaitedReply reply) {
    Ask(Code::AddChat, Joined(0, profileId, 1, msg), Code::AddChatResponse, std::move(reply));
}

void Network::AddChat(int profileId, std::string_view msg, const GameClient::Message::RequestStamp& stamp,
                      AwaitedReply reply) {
    MessageRecord record = Request(Code::AddChat, Joined(0, profileId, 1, msg));
    // Set after Request has built the record, so that the stamp replaces any date and number the
    // base message brought. Sending a line again with the same stamp thus repeats both fields.
    record[Field::Date] = stamp.date;
    record[Field::Numb] = stamp.number;
    Ask(std::move(record), Code::AddChatResponse, std::move(reply));
}

// The chat's number is 64 bits wide, and Part casts to that width, so no digits are lost on the
// way.
void Network::GetChatConfirmed(std::int64_t chatNumber, int profileId, AwaitedReply reply) {
    Ask(Code::GetChatConfirm, Joined(chatNumber, profileId, 1), Code::GetChatConfirmResponse, std::move(reply));
}

void Network::GetAllChatNotif(AwaitedReply reply) {
    Ask(Code::GetAllChatNotif, "-1#1", Code::GetAllChatNotifResponse, std::move(reply));
}

void Network::GetLeagueBoard(AwaitedReply reply) {
    Ask(Code::GetPeriodicLeagueLeaderBoard, {}, Code::GetPeriodicLeagueLeaderBoardResponse, std::move(reply));
}

void Network::GetLeagueArchive(std::string_view weekNumber, AwaitedReply reply) {
    Ask(Code::GetArchieveOfLeaderBoard, weekNumber, Code::GetArchieveOfLeaderBoardResponse, std::move(reply));
}

void Network::GetPreviousLeagueStanding(AwaitedReply reply) {
    Ask(Code::GetPreviousLeagueStanding, {}, Code::GetPreviousLeagueStandingResponse, std::move(reply));
}

// The flag travels as "1" or "0", so the payload is present even when it is false.
void Network::GetTicketLeagueMeta(bool forceClearCache, AwaitedReply reply) {
    Ask(Code::GetCurrentTicketLeagueLeaderboardMeta, Joined(forceClearCache),
        Code::GetCurrentTicketLeagueLeaderboardMetaResponse, std::move(reply));
}

void Network::GetTicketLeagueLeaderboard(AwaitedReply reply) {
    Ask(Code::GetCurrentTicketLeagueLeaderboard, {}, Code::GetCurrentTicketLeagueLeaderboardResponse, std::move(reply));
}

void Network::ConsumeFinishedTicketLeagueRewards(AwaitedReply reply) {
    Ask(Code::ConsumeFinishedTicketLeagueRewards, {}, Code::ConsumeFinishedTicketLeagueRewardsResponse,
        std::move(reply));
}

void Network::GetTournamentTypes(AwaitedReply reply) {
    Ask(Code::GetTournamentTypes, {}, Code::GetTournamentTypesResponse, std::move(reply));
}

void Network::EnterTournament(std::string_view id, AwaitedReply reply) {
    Ask(Code::EnterTournament, id, Code::EnterTournamentResponse, std::move(reply));
}

void Network::ExitTournament(AwaitedReply reply) {
    Ask(Code::ExitTournament, {}, Code::ExitTournamentResponse, std::move(reply));
}

// This and the two tournament requests below take no callback, so their replies go to the
// dispatcher, though each reply's code is still awaited.
void Network::GetTournamentState() {
    Ask(Code::GetStateInTournament, {}, Code::GetStateInTournamentResponse, {});
}

void Network::GetTournamentPlayers() {
    Ask(Code::GetTournamentPlayers, {}, Code::GetTournamentPlayersResponse, {});
}

// The caller joins the ids; the text is sent as it comes, and an empty one is left out of the
// request.
void Network::GetTournamentGames(std::string_view idArray) {
    Ask(Code::GetTournamentGames, idArray, Code::GetTournamentGamesResponse, {});
}

}  // namespace Lumo::Tarvelund
