#pragma once

#include <deque>
#include <map>
#include <mutex>

#include "app/Tarvelund.h"
#include "app/helpers/Stored.h"
#include "engine/ui/Press.h"
#include "protocol/link/Message.h"
#include "protocol/link/NetRequest.h"
#include "protocol/payloads/ParseResult.h"
#include "protocol/wire/Asset.h"
#include "protocol/wire/MarketEnums.h"
#include "protocol/wire/MatchEnums.h"
#include "protocol/wire/MessageRecord.h"
#include "protocol/wire/SocialEnums.h"
#include "support/Describe.h"

namespace engine {
class XmlReader;
}

namespace Lumo::Tarvelund {

// Who waits for the reply to a request. Without a callback nobody does, and the dispatcher gets the reply.
// Requests are never cancelled, so the callback may run after its screen is gone: capture values and Refs only.
struct AwaitedReply {
    ObjectId caller = NetRequest::NoCaller;
    std::optional<std::string> tag;
    NetRequestCallback callback;
    // Asked by the client itself, at no touch of the player's, as a poll is: a refusal is logged, not shown.
    bool isUnprompted = false;
    // Takes the answer in place of the callback once the game has given up waiting for it (NetRequest::afterGiveUp).
    NetRequestCallback afterGiveUp;
};

// The game's link to its servers: it reads the locator's configuration, keeps the connection up, queues what the
// server sends, and has one operation for each request. Nothing here waits.
class Network : public Component {
public:
    enum class ServerDeployType { Main, Test };

    ServerDeployType defaultDeployType = ServerDeployType::Main;
    std::string serverType_Main_ir = "product";
    std::string serverType_Test_ir = "ge_test";
    std::string version_ir = "1.2.41";
    std::string serverType_Main_com = "ge";
    std::string serverType_Test_com = "ge_test";
    std::string version_com = "1.2.41";
    // The paths of the two notices' templates.
    std::string disconnectedMessage;
    std::string downloadingMessage;

    // What every request carries.
    std::string username;
    std::string password;
    std::string thirthPartyId;

    static Ref<Network> Instance();
    // The transport is up, and no content is being downloaded.
    static bool IsConnected();

    // What the locator's configuration set, kept from run to run.

    static inline const Stored<int> RoundNumber{"Network.Current.Round"};
    static inline const Stored<int> CurrentPort{"Network.Current.Port", 15000};
    static inline const Stored<std::string> DebugAddress{"Network.DebugAddress"};
    static inline const Stored<bool> XVRLLeagueEnable{"Network.XVRLLeagueEnable"};
    static inline const Stored<std::string> XVRLLeagueUrl{"Network.XVRLLeagueUrl"};
    static inline const Stored<std::string> UpdateLink{"Network.UpdateLink"};
    static inline const Stored<std::string> SocialLink{"Network.SocialLink"};
    static inline const Stored<std::string> SocialTermsOfService{"Network.TermsOfService"};
    static inline const Stored<std::string> SocialDiscord{"Network.SocialDiscord"};
    static inline const Stored<std::string> SocialMyShop{"Network.SocialMyShop"};
    static inline const Stored<std::string> SocialTwitch{"Network.SocialTwitch"};
    static inline const Stored<std::string> SocialReddit{"Network.SocialReddit"};
    static inline const Stored<std::string> SocialInstagram{"Network.SocialInstagram"};
    static inline const Stored<std::string> SocialTelegramSupport{"Network.SocialTelegramSupport"};
    static inline const Stored<std::string> SocialTelegramChannel{"Network.SocialTelegramChannel"};
    static inline const Stored<std::string> SocialFacebook{"Network.SocialFaceBook"};
    static inline const Stored<int> TicketLeagueRushTimeDurationSeconds{"Network.TicketLeagueRushTimeDurationSeconds"};
    static inline const Stored<bool> TicketLeagueForceRushTime{"Network.TicketLeagueForceRushTime"};
    static inline const Stored<std::string> FeedbackEmail{"Network.FeedbackEmail"};
    static inline const Stored<std::string> FeedbackLink{"Network.FeedbackLink"};
    static inline const Stored<std::string> FeedbackTransactions{"Network.FeedbackTransactions"};
    static inline const Stored<std::string> RateUsLink{"Network.RateUsLink"};
    static inline const Stored<std::string> MarketPackage{"Network.MarketPackage"};
    static Stored<std::string> CurrentIP();
    Stored<std::string> ServerType() const { return {"Network.ServerType." + version_ir, DefaultServerType()}; }
    Stored<int> Timeout() const { return {"Network.Timeout." + version_ir, 15}; }
    Stored<std::string> HostAddress_IR() const;
    Stored<std::string> HostAddress_COM() const;

    // Setting either also switches the developer console.
    static bool DebugMode();
    static void SetDebugMode(bool on);
    static bool SendWarningEventsToAnalytics();
    static void SetSendWarningEventsToAnalytics(bool on);

    const std::string& Version() const { return version_ir; }
    std::string HostAddress() const { return HostAddress_IR().Get(); }
    static std::string DefaultHostAddress();
    std::string ServerAddress() const { return ContentAddress("config"); }
    const std::string& MainServerType() const { return serverType_Main_ir; }
    const std::string& TestServerType() const { return serverType_Test_ir; }
    std::string DefaultServerType() const;
    bool ServerTypeIsMain() const;

    // The address with the present time added, so that no cache answers for it.
    static std::string Uncached(std::string_view address);
    // Opens the update link. True when there is none.
    static bool CheckUpdate();
    // Applies a locator document; true when the client may connect. Throws support::FormatError.
    bool ParseConfigString(std::string_view text);

    // Takes the oldest message off the queue.
    std::optional<ParseResult> PeekMessage();
    bool HasMessages() const;
    MessageRecord CreateBaseMessage() const;
    // Gives the message number that the request went out under, if it could be written. The code of its answer, where
    // the request names one, is awaited under that number whether a callback waits for it or not.
    std::optional<int> SendMessageToServer(MessageRecord record, std::optional<ProcessCode> answerCode = std::nullopt);
    void SendDebugMessage(std::string_view processCode, std::string_view desc);
    // Handles a reply as a part of the player's press that asked for it, if one did, so that what the reply asks of the
    // server next holds that press as well. A press is let go once every answer that it waits for has been handled.
    void AnswerPress(const ParseResult& reply, FunctionRef<void()> handle);

    // Account.

    void Login(AwaitedReply reply = {});
    void LoginWithUserPass(std::string_view user, std::string_view userPassword, std::string_view userId,
                           std::string_view adId, AwaitedReply reply = {});
    void Logout();
    // Resumes the session on a new link; not while the automatic login waits for the player.
    void Reconnect();
    // How often this run has resumed its session: each time, what was pushed while the link was down may be lost, and
    // is to be asked for again.
    int Resumptions() const { return resumptions_; }
    void Register(std::string_view userId, int loginTryCounter, AwaitedReply reply = {});
    void Register(std::string_view userMail, std::string_view userPassword, AwaitedReply reply = {});
    void RegisterWithAuthCode(std::string_view userId, std::string_view authCode, AwaitedReply reply = {});
    void ResetProfile(std::string_view userMail, std::string_view userPassword, AwaitedReply reply = {});
    void ChangePassword(std::string_view newPassword, AwaitedReply reply = {});
    void ForgotPassword(std::string_view userMail, AwaitedReply reply = {});
    void GetRecoveredAccountInformation(int type, std::string_view usernameOrNickname, std::string_view secondParameter,
                                        AwaitedReply reply = {});
    void GetPlayerForCurrentDevice(AwaitedReply reply = {});
    void SetFutureDeviceCode(std::string_view desc, AwaitedReply reply = {});
    void SetLanguage(int language, AwaitedReply reply = {});
    void SetNotificationID(std::string_view userId);
    void SetPushNotificationToken(std::string_view token, NetRequestCallback callback);
    // "0" on leaving, "1" when present, "2" when paused.
    void GetAck(std::string_view state);
    void GetConstantVariables();

    // Profile.

    void GetProfile(AwaitedReply reply = {});
    void GetProfileSummery(std::string_view nickname, AwaitedReply reply = {});
    void SendNickName(std::string_view nickName, AwaitedReply reply = {});
    void SendStatusText(std::string_view status, AwaitedReply reply = {});
    void ReportAdvisorNickname(std::string_view nickName, AwaitedReply reply = {});
    void ReportBadName(ReportType rtype, std::string_view nickName, std::string_view value, AwaitedReply reply = {});
    void GetAchievementAward(std::string_view achievementId, AwaitedReply reply = {});
    void GetDailyReward(AwaitedReply reply = {});
    void GetRecentMessages(std::span<const std::string> ids, AwaitedReply reply = {});

    // Battle. Moves are answered by battle events.

    void SelectPresetForPlaying(HeroType heroType, int presetNumber, Asset heroPicture, Asset cardbackPicture,
                                AwaitedReply reply = {});
    void ReadyToPlay(bool useScoreShield, GameModeType gameMode);
    void RandomAccept(std::string_view opponentDeviceCode);
    void StartTraining(int level);
    void StartSinglePlayer(int id);
    void UnwantedCards(std::string_view cardsCode, AwaitedReply reply = {});
    void PlaceCardOnDesk(int cardId, int location);
    void PlaceCardOnDeskWithTarget(int cardId, int location, int targetId);
    void AttackCard(int cardId, int targetId);
    void UseMagic(int cardId);
    void UseMagicWithTarget(int cardId, int targetId);
    // Once its clock has run out the turn is ended on the client's own behalf, not the player's.
    void TurnEnded(std::string_view desc, bool isUnprompted = false);
    void GetBoardState();
    void SendChat(std::string_view text);
    void Withdraw();
    void ConfirmGameFinished();
    void RestoreScore(AwaitedReply reply = {});

    // Cards and decks.

    void GetAvailableCardsForCreatePreset(HeroType heroType, AwaitedReply reply = {});
    void GetPreset();
    void InsertPreset(std::string_view preset, AwaitedReply reply = {});
    void UpdatePreset(std::string_view preset, AwaitedReply reply = {});
    void BuyCard(std::string_view cardCode, AwaitedReply reply = {});
    void SellCard(std::string_view cardCode, int count, AwaitedReply reply = {});

    // Shop.

    void GetPackage(MarketStore market, int abTestGroup);
    void GetStockOfPackages(AwaitedReply reply = {});
    void GetPayload(std::string_view packageCode, MarketStore store, AwaitedReply reply = {});
    void UpdateMarketPurchaseStatus(std::string_view payload, std::string_view token, std::string_view marketError,
                                    std::string_view orginalJson, std::string_view signature, AwaitedReply reply = {});
    void BuyMarketItem(std::string_view packageID, AwaitedReply reply = {});
    void UseMarketItem(Asset asset, int count, AwaitedReply reply = {});
    void ExchangeAsset(Asset src, Asset dest, int destCount, AwaitedReply reply = {});
    void GetRewardByCode(std::string_view giftCode, AwaitedReply reply = {});
    void BuyTime(std::string_view timeId, AwaitedReply reply = {});
    void TapsellPurchase(std::string_view zoneId, std::string_view adId, int count, std::string_view adPlaceName,
                         AwaitedReply reply = {});
    void MagnetReward(std::string_view trackingId, std::string_view verificationToken, AwaitedReply reply = {});

    // Adventure.

    void GetAdventureSummary(AwaitedReply reply = {});
    void GetAdventuresList(AwaitedReply reply = {});
    void GetAdventurerLocation(AwaitedReply reply = {});
    void GetAdventureTripTime(int id, AwaitedReply reply = {});
    void GetAdventureInfo(int id, AwaitedReply reply = {});
    void GoToAdventure(int id, AwaitedReply reply = {});
    void StartAdventure(int id);

    // Friends and chat.

    void GetFriends(AwaitedReply reply = {});
    void RequestFriendship(std::string_view playerName, AwaitedReply reply = {});
    void SetFriendshipState(int friendId, FriendRequest status, AwaitedReply reply = {});
    void SetProfileAvailibilityStatus(ProfileSatusEnum status, AwaitedReply reply = {});
    void GetProfileAvailibilityStatus(std::string_view desc, AwaitedReply reply = {});
    void ChallengePlayer(int friendId, AwaitedReply reply = {});
    void SetChallengeState(int challengeId, ChallengeState state, AwaitedReply reply = {});
    void ReadyForChallenge(int challengeId, int state, AwaitedReply reply = {});
    void GetFriendlyChipCount(AwaitedReply reply = {});
    void GetChat(int profileId, AwaitedReply reply = {});
    void AddChat(int profileId, std::string_view msg, AwaitedReply reply = {});
    // Under a stamp that a line which goes again keeps, so that a server which stored it knows it for the same.
    void AddChat(int profileId, std::string_view msg, const GameClient::Message::RequestStamp& stamp,
                 AwaitedReply reply);
    void GetChatConfirmed(std::int64_t chatNumber, int profileId, AwaitedReply reply = {});
    void GetAllChatNotif(AwaitedReply reply = {});

    // Leagues and tournaments.

    void GetLeagueBoard(AwaitedReply reply = {});
    void GetLeagueArchive(std::string_view weekNumber, AwaitedReply reply = {});
    void GetPreviousLeagueStanding(AwaitedReply reply = {});
    void GetTicketLeagueMeta(bool forceClearCache, AwaitedReply reply = {});
    void GetTicketLeagueLeaderboard(AwaitedReply reply = {});
    void ConsumeFinishedTicketLeagueRewards(AwaitedReply reply = {});
    void GetTournamentTypes(AwaitedReply reply = {});
    void EnterTournament(std::string_view id, AwaitedReply reply = {});
    void ExitTournament(AwaitedReply reply = {});
    void GetTournamentState();
    void GetTournamentPlayers();
    void GetTournamentGames(std::string_view idArray);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine Start();
    Routine ReadLocator(std::optional<bool>& mayConnect);
    Routine ConnectToServer();
    bool UseDebugAddress();
    void DisplayConnectionState();
    std::string ContentAddress(std::string_view name) const;
    bool ReadUpdate(const XmlReader& element);
    void ReadServer(const XmlReader& element);
    void ReceiveMessage(const std::string& frame);
    void Enqueue(ParseResult message);
    // A request with an answer of its own, sent while a press is handled, keeps that press taken until the answer.
    void HoldPress(int number);

    MessageRecord Request(ProcessCode code, std::string_view desc = {}) const;
    // For a request whose answer has no code of its own: whatever comes first under its number answers it.
    void Send(ProcessCode code, std::string_view desc = {}) { SendMessageToServer(Request(code, desc)); }
    // The same, for a request that the client makes by itself, whose refusal is none of the player's doing.
    void SendUnprompted(ProcessCode code, std::string_view desc = {});
    // With no callback, this registers nothing but still awaits the reply's code under the request's number.
    void Ask(MessageRecord record, ProcessCode replyCode, AwaitedReply reply);
    void Ask(ProcessCode code, std::string_view desc, ProcessCode replyCode, AwaitedReply reply);

    mutable std::mutex messageQueueLock;
    std::deque<ParseResult> messageQueue;
    std::map<int, PressHold> heldPresses_;  // By the number of the request.
    Ref<SceneItem> disconnectedMessageObject;
    bool lastConnectionState = true;
    bool canGetTurn = false;
    int resumptions_ = 0;
    int receiveSubscription_ = 0;
    int changeIpSubscription_ = 0;
};

DESCRIBE_ENUM(Network::ServerDeployType, Main, Test);

}  // namespace Lumo::Tarvelund
