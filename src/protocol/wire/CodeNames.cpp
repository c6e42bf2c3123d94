// The long enumerations are described here, once, to spare every file that includes them the expansion.

#include "protocol/wire/Action.h"
#include "protocol/wire/Asset.h"
#include "protocol/wire/Error.h"
#include "protocol/wire/ProcessCode.h"

// Expands to one DescribeEnum overload for Type. The parameter has no name because its value is
// never read; its type alone picks the overload. Every name after Type goes through
// DESCRIBE_MEMBER together with Type and becomes one element of the array. The array is static, so
// the returned span stays valid after the call, and constexpr, so it is built at compile time with
// no start-up order to care about. Use the macro in the namespace of the enum, where
// argument-dependent lookup finds the overload from callers in other namespaces.
#define DEFINE_MEMBERS(Type, ...)                                                                              \
    std::span<const support::EnumMember> DescribeEnum(Type) {                                                  \
        static constexpr support::EnumMember members[]{DESCRIBE_FOR_EACH(DESCRIBE_MEMBER, Type, __VA_ARGS__)}; \
        return members;                                                                                        \
    }

namespace Lumo::Tarvelund::GameClient {

// The first argument is the enum and the rest are its members: in the Error list below,
// ProcessError is already a member. The names repeat the enumerators letter for letter,
// LoginReponse included, so adding or renaming one means editing the enum and this list together.
// A position in a list is not a number to rely on: the Asset list opens with Null, which puts
// Stone_0 at index 1 and AvatarFrame_59 at index 60. Each use expands to a whole function
// definition, hence no semicolon after the closing parenthesis.
DEFINE_MEMBERS(
    ProcessCode, InvalidProcessCode, Login, Logout, Pairing, Accept, Decline, Register, ReadyToPlay, RandomAccept,
    RandomDecline, Withdraw, ChatWithFriendList, UnWantedCard, PlaceCardOnTheGround, Attack, TurnEnded, GetBoardState,
    SetNickName, PlaceCardOnTheGroundWithTarget, Reconnect, FriendshipRequest, AcceptOrDeclineFriendshipRequest,
    GetProfile, DisplayResult, UseMagic, UseMagicWithTarget, SelectPresetForPlaying, InsertPreset, GetPreset,
    GetAvailableCardsForCreatePreset, BuyCard, SellCard, UpdatePreset, BuyCardPack, StartTraining, StartSinglePlayer,
    GetLeaderBoard, TapSellPurchase, Chat, GetAchievementAward, ResetProfile, ChangePassword, ForgotPassword,
    GetTournamentTypes, GetTournamentPlayers, GetTournamentGames, EnterTournament, ExitTournament, GetStateInTournament,
    GetMarketPackages, GetMarketPayload, UpdateMarketPurchaseStatus, BuyMarketItem, UseMarketItem, GetRewardByCode,
    BuyTime, MagnetReward, RestoreScore, ReportAdvisorNickname, GetConstantVariables, GetPeriodicLeagueLeaderBoard,
    GetArchieveOfLeaderBoard, SetNotificationID, SetLanguage, SetVasID, ReportBadName, GetProfileSummary,
    GetAdventuresList, GetAdventurerLocation, GetAdventureTripTime, GetAdventureInfo, StartAdventure, GoToAdventure,
    GetRecentMessages, ReportUnsuccessfulPurchase, FinishGame, Challenged, ChallengeTimeOut, SetChallengeState,
    RequestFriendship, GetFriends, SetFriendshipState, SetProfileStatus, SetProfileAvailibilityStatus, SetStatus,
    ChallengePlayer, Unfriend, ReadyForChallenge, GetAdventureStories, GetAdventureSummary, GetAck,
    GetProfileAvailibilityStatus, ExchangeAsset, GetFriendlyChipCount, GetDailyReward, GetPlayerForCurrentDevice,
    SetFutureDeviceCode, GetPreviousLeagueStanding, GetChat, AddChat, GetChatConfirm, EditChat, GetAllChatNotif,
    GetStockOfPackages, Retrieve, GetCurrentTicketLeagueLeaderboardMeta, GetCurrentTicketLeagueLeaderboard,
    ConsumeFinishedTicketLeagueRewards, SetPushNotificationToken, UltimateProfileRetrieve, PlayerList, LoginReponse,
    StartGame, PairingResponse, GameResult, RegisterResponse, ReadyToPlayResponse, RandomPlay, GameStarted,
    FirstArrangementOfBoard, NewArrangementOfBoard, LastEvent, BoardStateResponse, MessageFromOpponent, GetTurnResonse,
    FriendshipRequestMessage, AcceptOrDeclineFriendshipResponse, MessageFromFriend, GetProfileResponse,
    GetValidPositionsResponse, UnwantedCardResponse, TargetList, InsertPresetResponse, GetPresetResponse,
    SelectPresetForPlayingResponse, GetAvailableCardsForCreatePresetResponse, BuyCardResponse, SellCardResponse,
    UpdatePresetResponse, BuyCardPackResponse, TrainingHintMessage, GetLeaderBoardResponse, NewVersionReleased,
    ServerUpdating, FirstArragementOfBoardWithOpponentDescription, ChangeServer, DropConnection,
    TapSellPurchaseResponse, OpponentChat, GetAchievementAwardResponse, ResetProfileResponse, ForceLogout,
    ChangePasswordResponse, ForgotPasswordResponse, AccountRegistered, GetTournamentTypesResponse,
    GetTournamentPlayersResponse, GetTournamentGamesResponse, EnterTournamentResponse, ExitTournamentResponse,
    GetStateInTournamentResponse, GetMarketPackagesResponse, GetMarketPayloadResponse,
    UpdateMarketPurchaseStatusResponse, BuyMarketItemResponse, UseMarketItemResponse, GetRewardByCodeResponse,
    BuyTimeResponse, MagnetRewardResponse, RestoreScoreResponse, ReportAdvisorNicknameResponse,
    GetConstantVariablesResponse, GetPeriodicLeagueLeaderBoardResponse, GetArchieveOfLeaderBoardResponse,
    SetNotificationIDResponse, SetLanguageResponse, GeneralBoardArrangement, SetVasIDResponse, ReportBadNameResponse,
    GetProfileSummaryResponse, GetAdventuresListResponse, GetAdventurerLocationResponse, GetAdventureTripTimeResponse,
    GetAdventureInfoResponse, GoToAdventureResponse, GetRecentMessagesResponse, ReportUnsuccessfulPurchaseResponse,
    GetAdventureStoriesResponse, GetAdventureSummaryResponse, GetDailyRewardResponse, GetPlayerForCurrentDeviceResponse,
    SetFutureDeviceCodeResponse, GetPreviousLeagueStandingResponse, GetChatResponse, AddChatResponse,
    GetChatConfirmResponse, EditChatResponse, GetAllChatNotifResponse, GetStockOfPackagesResponse,
    SetProfileAvailibilityStatusResponse, SetStatusResponse, ChallengePlayerResponse, ChallengedResponse,
    ChallengeTimeOutResponse, SetChallengeStateResponse, RequestFriendshipResponse, GetFriendsResponse,
    SetFriendshipStateResponse, SetProfileStatusResponse, UnfriendResponse, ReadyForChallengeResponse, GetAckResponse,
    GetprofileAvailibilityStatusResponse, ExchangeAssetResponse, GetFriendlyChipCountResponse, KillThisGame,
    MyShopConsumeAcknowledgment, RetrieveResponse, GetCurrentTicketLeagueLeaderboardMetaResponse,
    GetCurrentTicketLeagueLeaderboardResponse, ConsumeFinishedTicketLeagueRewardsResponse,
    SetPushNotificationTokenResponse, UltimateProfileRetrieveResponse)

DEFINE_MEMBERS(Error, ProcessError, InvalidError, NoError, FormatError, AlreadyLogin, InvalidUsernameOrPassword,
               UserOffline, UserIsPlaying, AcceptPlaying, DeclinePlaying, UserNotFound, RequestIsDuplicated,
               UsuccessfulRegister, NoSuchRequestExist, UsernameAlreadyExist, ServerInternalError, MessageReceived,
               NotEnoughEnergy, WrongTurn, CardsShouldBeOnTheGround, SelectedCardsShouldBelongToDifferentPlayers,
               AttackerCardShouldBeFromOwnCards, MaxCardOnTheGroundExceeded, CardsShouldBeInHand,
               CanAttackAfterRoundPlaced, CanAttack1TimeInARound, InvalidPosition, InvalidCardOrCardsNumber,
               CanAttack2TimesInAround, FirstAttackToDefender, TargetIsHidden, CantAttack, AttackerIsFreezed,
               CanUseMagic1TimeInARound, InvalidPresetCount, InvalidCardOrCardsHeroType, NoPresetDefined,
               AllCardsShouldBeUnlocked, HeroShouldBeUnlocked, InvalidCardCode, InvalidHeroType, HaveNotThisCard,
               InvalidCount, NotEnoughStone, RedCardsCountOutOfRange, SinglePlayerCompleted, PleaseLoginAgain,
               NickNameExist, ImproperCharacter, OnlyTwoSameCardsAllowed, RequestWasNotSuccessfull,
               FirstClearLastPurchase, PurchaseAlreadyHandled, PurchaseWasNotSuccessfull, PurchaseDoesNotExist,
               ServerIsUnderMaintenance, SkuNotDefined, AchievementNotDefined, AlreadyUsedThisAchievement,
               AchievementIsLocked, NotSuccessfull, NotVerifiedAccount, UsernameRegisteredButNotVerified, NoProfile,
               NotEnoughCoin, InvalidTournamentType, UserIsPlayingTournament, TournamentIsEnded, TournamentIsStarted,
               NoTournament, CanNotExitTournament, CanNotBuyThisPackage, OutOfMaxStock, RewardCodeIsUsed,
               RewardCodeDoesNotExists, WaitOrPayStone, UnsuccessfullRestoreScore, NoSuchNicknameExists,
               InvitationRewardIsUsed, InvitationRewardIsDenied, NicknameIsNotValid, InvitationRewardsuccessfullyDenied,
               NotEnoughPrivilege, TrainingDisobedience, InvalidVAsID, RepeatedVasID, VasAleradyUsed, AlreadyReported,
               AdventurerNotFound, AdventureNotAllowed, AssetNotAvailable, InvalidHero, OauthVerificationFailed,
               PleaseRegisterAgain, VersionNotDefined, UserIsBlocked, WaitForValidating, NoChallenge, UserIsOffline,
               AlreadyExisted, HaventPermission, InFriendlyGame, NoRequest, FriendAssetNotEnough, OpponentIsPlaying,
               CantExchange, SecurityError, MaxCardInHand, TotalErrorType, UserPlatformIDAlreadyExists,
               TicketLeagueIsNotAvailable, TicketLeagueRewardIsNotAvailable, TicketLeagueRankCoefficientIsNotAvailable,
               TicketLeagueMaximumChanceIsNotAvailable, NotEnoughTicketLeagueTicket,
               MaxAllowedGameReachedInTicketLeague, TicketLeagueOnlyAvailableDuringCertainTimes)

DEFINE_MEMBERS(Action, DecreaseCardDamage, IncreaseCardDamage, DecreaseCardHelath, IncreaseCardHealth,
               DecreaseCardMaxHealth, IncreaseCardMaxHealth, DecreaseCardEnergy, IncreaseCardEnegry,
               DecreaseCommanderEnergy, IncreaseCommanderEnergy, OpponentDecreaseEnergy, OpponentIncreaseEnegry,
               CreateCard, OpponentCreateCard, SummonCard, OpponentSummonCard, PlaceCard, Destroy, AttackCard, Effect,
               CommanderHittedNoRemainCard, BeginTurn, Turn, SetPositions, OpponentSetHero, GameFinished, AddArmor,
               Ability, Strike, SetHealth, SetDamage, Disable, Freeze, GiveDefender, SpawnCard, UseMagic,
               OpponentUseMagic, LossHidden, GiveCounterStrike, GiveCharge, Freezed, SetMaxHealth, ReplaceHero,
               OpponentReplaceHero, CopyCard, LossCounterStrike, AddMagic, DecreaseMagic, DecreaseArmor,
               OpponentPlacedCard, SummonCardFromOpponentCard, OpponentSummonCardFromMyCard, ConquestCard,
               OpponentConquestCard, UnFreezed, VictoryReward, LoseReward, XP, Score, CanAttackOnThisTurn,
               NoCardRemains, CardsLimitInHand, TimeOut, Round, MatchType, UnlockHero, UnlockedAchievement,
               CommanderWillBeHittedNextTurn, TurnTimeRound, PayStoneForRestoreScore, SetCard, Discard, GiveHidden,
               LossDefender, GiveWindFury, SetOverLoad, OpponentSetOverLoad, SetAccumulatedEnergy,
               OpponentSetAccumulatedEnergy, SetNextTurnEnergy, OpponentSetNextTurnEnergy, BackToHand, PlayStory,
               ResetHighLights, SetHighLight, SetTurnHighLight, DecreaseOwnDeckCount, DecreaseOppDeckCount, GiveStories,
               GivePoison, GiveEnable, UseAbility, OpponentUseAbility, ShowEnemyCard, StealCard, StealCardOppenent,
               Levelup)

DEFINE_MEMBERS(Asset, Null, Stone_0, Elixir_1, NormalCardPack_2, StickerPack_3, StickerPack_4, StickerPack_5,
               StickerPack_6, Booster_7, CardBack_8_Dehshat, CardBack_9_Shokaran, CardBack_10_Margoon,
               CardBack_11_Razfam, CardBack_12_Espar, CardBack_13_Nessay, CardBack_14_Az, CardBack_15_Varz,
               CardBack_16_Atashgah, CardBack_17_Yakhband, HeroPic_18_Hunter2, HeroPic_19_Mage2_Malco,
               HeroPic_20_Priest2_Hooram, HeroPic_21_Warrior2, HeroPic_22_Warlock2, HeroPic_23_Paladin2_Debran,
               HeroPic_24_Rogue2_Shamaran, HeroPic_25_Shaman2, StickerPack_26, StickerPack_27, StickerPack_28,
               SpecialCardPack_29, FriendlyChip_30, StickerPack_31, StickerPack_32, StickerPack_33, StickerPack_34,
               Ticket_35, TicketToken_36, Reserved_37, Reserved_38, Reserved_39, CardBack_40_MilkyWay,
               CardBack_41_Immortal, CardBack_42_Lornavel, CardBack_43_Tessomira, CardBack_44, CardBack_45, CardBack_46,
               CardBack_47, CardBack_48, CardBack_49, Rserver_50, AvatarFrame_51, AvatarFrame_52, AvatarFrame_53,
               AvatarFrame_54, AvatarFrame_55, AvatarFrame_56, AvatarFrame_57, AvatarFrame_58, AvatarFrame_59)

}  // namespace Lumo::Tarvelund::GameClient
