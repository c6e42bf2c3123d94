/*
 * Turns a received message into a result in three steps: the texts of its code and error become
 * enum members, the code picks a handler, and the handler makes a shared payload of the
 * description. Handlers are plain functions of one signature, many of them stamped from a parser
 * by one of three templates that differ in what a throwing parser costs the message. An error sent
 * by the server bypasses this, save for one refusal that still carries a payload. A standard
 * exception that no handler absorbs ends in the outermost function as ProcessError.
 */
#include "protocol/payloads/HandleMessage.h"

#include "protocol/payloads/PayloadText.h"
#include "protocol/payloads/TicketLeagueCodecs.h"
#include "protocol/payloads/parsers/Fields.h"
#include "protocol/payloads/parsers/Parsers.h"
#include "protocol/wire/KolvaneCustomEncoder.h"
#include "support/Traits.h"

namespace Lumo::Tarvelund::GameClient::HandleMessage {
namespace {

using Desc = std::optional<std::string>;

// What a handler yields. Its default is a success without a payload, so returning empty braces
// means NoError and a null pointer.
struct Outcome {
    std::shared_ptr<const Payload> payload;
    Error error = Error::NoError;
};

using Handler = Outcome (*)(const Desc&);

// Wraps what a parser returned. A nullable value is unwrapped first, and an empty one counts as
// success without a payload. The inner type has to be one of PAYLOAD_KINDS, since MakePayload is
// instantiated for those alone.
template <class T>
Outcome Carry(T value) {
    // The test has to be made at compile time: with a plain if, both branches would have to
    // compile for every T, and a plain record cannot be dereferenced.
    if constexpr (support::Nullable<T>)
        return value ? Carry(std::move(*value)) : Outcome{};
    else
        return {MakePayload(std::move(value))};
}

// What a malformed payload means is the one thing that handlers differ in. A missing one is read like an empty one.
// That is for a payload that is malformed as a whole: an entry of a list that cannot be read is left out by its parser
// and costs the rest nothing, so that one bad reward cannot hide the end of a match behind it.

// It is a failure of the whole message: ProcessError.
template <auto Parser>
Outcome Strict(const Desc& desc) {
    // Nothing is caught here, so an exception climbs through Decode to HandleReceiveMessage. The
    // text made by value_or lives until this statement ends: a parser may view it, but the record
    // it returns must not keep such a view.
    return Carry(Parser(desc.value_or("")));
}

// The reply succeeds without a payload.
template <auto Parser>
Outcome Lenient(const Desc& desc) {
    // A malformed text and a parser that returns an empty nullable end alike here, as NoError with
    // a null payload.
    return Attempt(Strict<Parser>, desc).value_or(Outcome{});
}

// The reply has FormatError.
template <auto Parser>
Outcome Checked(const Desc& desc) {
    // FormatError is for a parser that fails. One that returns an empty nullable still succeeds
    // without a payload, because Strict has already made an outcome of it.
    return Attempt(Strict<Parser>, desc).value_or(Outcome{nullptr, Error::FormatError});
}

// Passes the text on unparsed. An empty text is still a payload, while a missing one leaves it
// null.
Outcome CommonResponse(const Desc& desc) {
    return Carry(desc);
}

// Ignores the text even when there is one.
Outcome GenericResponse(const Desc&) {
    return {};
}

// Only an automatic account is told its password.
Outcome RegisterResponse(const Desc& desc) {
    // The decoding is not wrapped in Attempt, so an exception from it fails the whole message.
    // ParseResult::Dump withholds this payload from the log.
    return desc && !desc->empty() ? Carry(KolvaneCustomEncoder::Decode(*desc)) : Outcome{};
}

// The text is required but not examined: a missing one is FormatError here, where CommonResponse
// would let it pass.
Outcome SetVasIDResponse(const Desc& desc) {
    return desc ? Carry(desc) : Outcome{nullptr, Error::FormatError};
}

// Unpacking is strict, though the cards inside are only checked.
Outcome CollectionResponse(const Desc& desc) {
    // The argument is unpacked before Checked is entered, so an exception from Decompress is out
    // of its reach and becomes ProcessError. A failure of the card parser becomes FormatError.
    return Checked<StringUtilities::GetAvailableCardsForCreatePreset>(StringUtilities::Decompress(desc.value_or("")));
}

// One character is the player's own status; anything else lists other players.
Outcome PresenceResponse(const Desc& desc) {
    // The payload's kind depends on the text: a single character such as "2" is carried as
    // std::string, so a reader has to ask Value for that kind as well as for the parser's.
    if (desc && support::Length(*desc) == 1) return Carry(desc);
    return Lenient<StringUtilities::GetprofileAvailibilityStatusResponse>(desc);
}

// Tells two cases apart: a missing text leaves the payload null, while one that yields no board
// gives a default-constructed board, also with NoError.
Outcome GetTicketLeagueLeaderboardResponse(const Desc& desc) {
    if (!desc) return {};
    return Carry(LeaderboardDtoExtention::CustomDeserializer(*desc).value_or(TicketLeagueLeaderboard{}));
}

// Picks the handler for a code. The template chosen in a row decides what a malformed text does to
// that reply, so changing it changes which error callers see. Parser names come from
// StringUtilities, and codes are qualified because many share a parser's name.
Handler HandlerOf(ProcessCode code) {
    using namespace StringUtilities;
    using Code = ProcessCode;
    switch (code) {
        // Account and profile
        case Code::RegisterResponse: return RegisterResponse;
        // Dump leaves this payload out of the log. A case added here whose payload holds
        // credentials has to be listed there too.
        case Code::UltimateProfileRetrieveResponse: return Strict<GetAccountRecovery>;
        case Code::GetPlayerForCurrentDeviceResponse: return Checked<GetPlayerForCurrentDeviceResponse>;
        case Code::GetProfileResponse: return Checked<GetProfile>;
        case Code::GetProfileSummaryResponse: return Checked<GetProfileSummary>;
        case Code::GetPresetResponse: return Checked<GetPresets>;
        case Code::SetVasIDResponse: return SetVasIDResponse;

        // Battle
        case Code::StartGame:
        case Code::GameStarted: return Checked<DevicePlayers>;
        case Code::RandomPlay: return Checked<GetOpponentDesc>;
        case Code::FirstArrangementOfBoard:
        case Code::NewArrangementOfBoard:
        case Code::BoardStateResponse: return Checked<ParseBoardState>;
        case Code::FirstArragementOfBoardWithOpponentDescription: return Checked<ParseFirstArrangementOpponentDesc>;
        case Code::GeneralBoardArrangement: return Checked<ParseGeneralBoardState>;
        case Code::LastEvent: return Checked<GetGameActions>;
        case Code::GetTurnResonse: return Checked<GetTurnStatus>;
        case Code::GetValidPositionsResponse: return Checked<GetPositions>;
        case Code::TargetList: return Checked<GetCardNumbers>;

        // Collection, shop and constants
        case Code::GetAvailableCardsForCreatePresetResponse: return CollectionResponse;
        case Code::BuyCardResponse: return Checked<GetStoneAchievement>;
        case Code::BuyCardPackResponse: return Checked<GetCardCodesAchievement>;
        case Code::UseMarketItemResponse: return Checked<GetMarketItemReceived>;
        case Code::GetMarketPackagesResponse: return Checked<GetMarketPackages>;
        case Code::GetStockOfPackagesResponse: return Checked<GetStockOfPackages>;
        case Code::GetMarketPayloadResponse: return Checked<GetMarketPayload>;
        case Code::RestoreScoreResponse: return Checked<GetScoreStone>;
        case Code::GetConstantVariablesResponse: return Checked<GetConstantVariable>;
        case Code::GetDailyRewardResponse: return Checked<GetDailyReward>;
        case Code::NewVersionReleased: return Checked<NewVersion>;

        // Adventure and tutorial
        case Code::GetAdventuresListResponse: return Checked<GetAdventuresList>;
        case Code::GetAdventureInfoResponse: return Checked<GetAdventureInfo>;
        case Code::GetAdventurerLocationResponse: return Checked<GetAdventurerLocation>;
        case Code::GetAdventureSummaryResponse: return Checked<GetAdventureSummary>;
        case Code::TrainingHintMessage: return Checked<GetTrainingHintMessage>;

        // Friends, chat and inbox
        case Code::GetFriendsResponse: return Lenient<GetFriends>;
        case Code::RequestFriendshipResponse: return Lenient<RequestFriendShipStateResponse>;
        case Code::AcceptOrDeclineFriendshipResponse: return Checked<GetAcceptOrDecline>;
        case Code::GetprofileAvailibilityStatusResponse: return PresenceResponse;
        case Code::Challenged:
        case Code::ChallengedResponse: return Lenient<Challenged>;
        // Decode borrows this handler for InFriendlyGame refusals, so a change here affects those
        // too.
        case Code::SetChallengeStateResponse:
        case Code::ReadyForChallengeResponse: return Lenient<SetChallengeResponseResponse>;
        case Code::GetFriendlyChipCountResponse: return Checked<GetFriendlyChipInfo>;
        case Code::MessageFromFriend: return Checked<GetChatMessage>;
        // With Strict, a malformed chat text costs the reply its code and message number as well.
        case Code::GetChatResponse: return Strict<getChatElements>;
        case Code::AddChatResponse: return Strict<getChatElement>;
        case Code::GetAllChatNotifResponse: return Strict<GetAllChatNotif>;
        case Code::GetRecentMessagesResponse: return Checked<GetRecentMessages>;
        case Code::PlayerList: return Checked<UserScores>;

        // Leagues and tournaments
        case Code::GetPeriodicLeagueLeaderBoardResponse: return Checked<GetPeriodicLeagueLeaderBoard>;
        case Code::GetArchieveOfLeaderBoardResponse: return Checked<GetArchieveOfLeaderBoard>;
        case Code::GetPreviousLeagueStandingResponse: return Lenient<GetPreviousLeagueStandingResponse>;
        case Code::GetLeaderBoardResponse: return Checked<GetLeaderBoard>;
        case Code::GetTournamentTypesResponse: return Checked<GetTournamentTypes>;
        case Code::GetTournamentPlayersResponse: return Checked<GetTournamentPlayers>;
        case Code::GetTournamentGamesResponse: return Checked<GetTournamentGames>;
        case Code::GetStateInTournamentResponse: return Checked<GetStateInTouranment>;
        case Code::GetCurrentTicketLeagueLeaderboardMetaResponse: return Strict<GetTicketLeagueCache>;
        case Code::GetCurrentTicketLeagueLeaderboardResponse: return GetTicketLeagueLeaderboardResponse;

        // These say only whether it worked.
        case Code::GameResult:
        case Code::ReadyToPlayResponse:
        case Code::UnwantedCardResponse:
        case Code::SelectPresetForPlayingResponse:
        case Code::ResetProfileResponse:
        case Code::ForceLogout:
        case Code::ChangePasswordResponse:
        case Code::ForgotPasswordResponse:
        case Code::AccountRegistered:
        case Code::EnterTournamentResponse:
        case Code::ExitTournamentResponse:
        case Code::SetNotificationIDResponse:
        case Code::SetLanguageResponse:
        case Code::ReportBadNameResponse:
        case Code::ReportUnsuccessfulPurchaseResponse: return GenericResponse;

        // A valid code without a case is no error: its text arrives as std::string.
        default: return CommonResponse;
    }
}

// Reads the text by the code's handler only if the server reported success. That handler may still
// turn NoError into FormatError.
Outcome Decode(ProcessCode code, Error error, const Desc& desc) {
    if (error == Error::NoError) return HandlerOf(code)(desc);
    // Whatever was asked, this refusal names the fight that the player is in.
    if (error == Error::InFriendlyGame) return {HandlerOf(ProcessCode::SetChallengeStateResponse)(desc).payload, error};
    return {nullptr, error};
}

}  // namespace

// The try block spans the whole body, so exceptions from the checks, the handlers and the building
// of the result all reach the catch below.
ParseResult HandleReceiveMessage(const MessageRecord& record) try {
    const ProcessCode code = CheckProcessCode(record.Text(Field::Code));
    // The code is judged first: an invalid one gives FormatError whatever the error field holds,
    // and that field is not even parsed.
    if (code == ProcessCode::InvalidProcessCode) return {record, code, Error::FormatError};
    // An error text that is no number throws and fails the message. A number that is no member
    // goes on as InvalidError, and Decode returns it without a payload.
    const auto [payload, error] = Decode(code, CheckErrorType(record.Text(Field::Erro)), record[Field::Desc]);
    return {record, code, error, payload};
} catch (const std::exception&) {
    // The result is built from an empty record, so it cannot be matched to a request by its
    // message number.
    return {{}, std::nullopt, Error::ProcessError};
}

ProcessCode CheckProcessCode(std::string_view text) {
    // The fallback of -1 sends a text that is no number the same way as an unknown number, so
    // nothing is thrown for it.
    const auto code = static_cast<ProcessCode>(support::ToInt(text, -1));
    return support::IsEnumMember(code) ? code : ProcessCode::InvalidProcessCode;
}

Error CheckErrorType(std::string_view text) {
    // Unlike the lookup of the code, this throws on a text that is no number, so an unreadable
    // error cannot pass for a member.
    const auto error = static_cast<Error>(support::ParseInt(text));
    return support::IsEnumMember(error) ? error : Error::InvalidError;
}

}  // namespace Lumo::Tarvelund::GameClient::HandleMessage
