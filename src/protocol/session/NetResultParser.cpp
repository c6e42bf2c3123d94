#include "protocol/session/NetResultParser.h"

#include "app/account/AccountManager.h"
#include "app/account/GUI_FirstPage.h"
#include "app/account/Popup_UserPass.h"
#include "app/content/Achievements.h"
#include "app/content/StickerManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/player/ConstantVariables.h"
#include "app/player/PlayerCards.h"
#include "app/root/Game.h"
#include "app/root/WaitWatch.h"
#include "battle/board/Board.h"
#include "battle/commands/Command_ShowMessageTraining.h"
#include "battle/screens/matchmaking/GUI_FindOpponent.h"
#include "engine/templates/DescribeComponent.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/menu/UINewsInbox.h"
#include "meta/shop/ShopItemManager.h"
#include "protocol/payloads/ConstantRecords.h"
#include "protocol/session/Network.h"
#include "social/friends/GUI_Friendly.h"
#include "social/friends/challenge/UIFriendRequestFight.h"
#include "social/friends/chat/Popup_FriendlyChat.h"
#include "social/tournament/GUI_Tournament.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

void LogMessage(const ParseResult& message) {
    using support::Log::Kind;
    const Kind kind = message.Succeeded()                       ? Kind::Log
                      : message.ErrorType == Error::FormatError ? Kind::Error
                                                                : Kind::Warning;
    support::Log::Write({kind, "[Parser] " + message.Dump() + "\n" + std::string(76, '=') + "\n\n"});
}

// Whether the message tells of the match in a form that can be read: a battle event, a board, a target list or a
// lesson's step, or an answer to a move. The answers to the other requests, such as the poll of the friends, tell
// nothing of it; nor does a refusal of the board itself, which a server that has lost the match may give each time.
bool IsNewsOfTheMatch(const ParseResult& message) {
    const bool isReadable = message.ProcessCode && message.ErrorType && message.ErrorType != Error::FormatError &&
                            message.ErrorType != Error::InvalidError;
    if (!isReadable) return false;
    using enum ProcessCode;
    switch (*message.ProcessCode) {
        case LastEvent:
        case GeneralBoardArrangement:
        case TargetList:
        case TrainingHintMessage:
        case UnwantedCardResponse:
        case UnWantedCard:
        case PlaceCardOnTheGround:
        case PlaceCardOnTheGroundWithTarget:
        case Attack:
        case UseMagic:
        case UseMagicWithTarget:
        case TurnEnded:
        case Withdraw: return true;
        case GetBoardState: return message.Succeeded();
        default: return false;
    }
}

void TellBracket(void (GUI_Tournament::*handler)(const ParseResult&), const ParseResult& data) {
    if (const auto page = Base::guiManager().CurrentPage<GUI_Tournament>()) std::invoke(handler, *page, data);
}

}  // namespace

DESCRIBE_COMPONENT(NetResultParser, Base) {}

ParseResult NetResultParser::LastMessage{{}, ProcessCode::InvalidProcessCode, Error::NoError};
ParseResult NetResultParser::LoginRespondData;

void NetResultParser::OnFrame() {
    // Between two scenes there is nowhere to show what a message may ask for, so it waits.
    if (NetContent::IsDownloading() || !GUIManager::Instance()) return;
    const auto message = network().PeekMessage();
    if (!message) return;
    if (NetRequestManager::IsRepeat(*message)) {
        return support::Log::Warning("[Parser] Dropped, for it bears the number of a request that was answered: " +
                                     message->Dump());
    }
    if (NetRequestManager::IsUnasked(*message)) {
        return support::Log::Warning("[Parser] Dropped, for it bears the number of no request that was sent: " +
                                     message->Dump());
    }
    LastMessage = *message;
    if (IsNewsOfTheMatch(*message)) WaitWatch::Heard();
    if (const auto board = Board::Instance(); board && Game::IsInGame()) board->waitForRespond = false;
    LogMessage(*message);
    network().AnswerPress(*message, [&] { ConvertToCommand(*message); });
}

void NetResultParser::ConvertToCommand(const ParseResult& data) {
    // What the server says of a match is where the player is, however late it comes.
    if (NetRequestManager::AnswersGivenUp(data) && !IsNewsOfTheMatch(data)) return TakeLateAnswer(data);
    const bool isPlayersDoing = !NetRequestManager::AnswersUnprompted(data);
    if (const auto request = NetRequestManager::HandleServerRespond(data)) {
        ThereIsError(request->error, isPlayersDoing);
        if (request->result == NetRequest::Result::Handled) return;
    }
    if (!data.Succeeded() && Game::IsInMenu()) LeadOutOfRefusal(data);
    if (ProcessPush(data) || ThereIsError(data.ErrorType, isPlayersDoing)) return;
    ProcessReply(data);
}

// The player was told that the request failed, and has gone on: its answer opens, closes and buys nothing, and says
// nothing. Only a request that holds what a store has charged still takes it, to credit it. The model learns what the
// server did all the same.
void NetResultParser::TakeLateAnswer(const ParseResult& data) {
    support::Log::Warning("[Parser] Came after the game gave up waiting for it, so it changes nothing on screen: " +
                          data.Dump());
    if (NetRequestManager::HandleServerRespond(data)) return;
    if (const auto* profile = data.Succeeded() ? data.Value<Profile>() : nullptr) {
        game().player.UpdateProfile(*profile);
        return Achievements::UpdateData(game().player.AchievementsList());
    }
    network().GetProfile();
}

bool NetResultParser::ProcessPush(const ParseResult& data) {
    using enum ProcessCode;
    switch (data.ProcessCode.value_or(InvalidProcessCode)) {
        case Challenged: GUI_Friendly::Challenged(data); return false;
        case NewVersionReleased: ProcessNewVersionReleased(data); return false;
        case ServerUpdating: ProcessServerUpdating(data); return true;
        case ForceLogout: ProcessForceLogout(); return true;
        // Ahead of the errors, for a refusal ends the download too.
        case GetMarketPackagesResponse: ShopItemManager::OnGetMarketPackagesResponse(data); return false;
        case AddChatResponse: Popup_FriendlyChat::OnChatReceived(data); return false;
        case SetChallengeStateResponse: GUI_Friendly::SetChallengeStateResponse(data); return false;
        case GetprofileAvailibilityStatusResponse: FriendsManager::GetFriendsStatusResponse(data); return false;
        case GetTournamentPlayersResponse:
            TellBracket(&GUI_Tournament::OnGetTournamentPlayersRespond, data);
            return false;
        case GetTournamentGamesResponse: TellBracket(&GUI_Tournament::OnGetTournamentGamesRespond, data); return false;
        case GetStateInTournamentResponse:
            TellBracket(&GUI_Tournament::OnGetTournamentStateRespond, data);
            return false;
        case GetAckResponse: network().GetAck("1"); return false;
        case MyShopConsumeAcknowledgment: ProcessMyShopConsumeAcknowledgment(); return true;
        default: return false;
    }
}

void NetResultParser::ProcessReply(const ParseResult& data) {
    using enum ProcessCode;
    switch (data.ProcessCode.value_or(InvalidProcessCode)) {
        case LoginReponse: return ProcessLoginReponse(data);
        case GetProfileResponse: return ProcessGetProfileResponse(data);
        case GetConstantVariablesResponse: return ProcessGetConstantVariablesResponse(data);
        case GetPresetResponse:
            if (const auto* decks = data.Value<std::vector<Preset>>()) game().player.SetPresets(*decks);
            return;
        case ReadyToPlayResponse: return ProcessReadyToPlayResponse(data);
        case GeneralBoardArrangement: return ProcessGeneralBoardArrangement(data);
        case LastEvent: return ProcessLastEvent(data);
        case TargetList: return ProcessTargetList(data);
        case OpponentChat:
            if (const auto* text = data.Value<std::string>(); text && Game::IsInGame())
                StickerManager::DisplayOpponentSticker(*text);
            return;
        case TrainingHintMessage:
            if (const auto* hint = data.Value<TrainingHint>())
                CommandManager::Queue<Command_ShowMessageTraining>(*hint);
            return;
        case RandomPlay:
            if (data.ObjectValue) Game::LoadGame(false);
            return;
        default: return;
    }
}

void NetResultParser::ProcessLoginReponse(const ParseResult& data) {
    LoginRespondData = data;
    loginResponseUserWasPlaying = data.ErrorType == Error::UserIsPlaying;
    loginResponsePlayerInTournament = data.ErrorType == Error::UserIsPlayingTournament;
    loginResponsePlayerInFriendlyFight = data.ErrorType == Error::InFriendlyGame;

    const auto* advisor =
        data.Succeeded() || data.ErrorType == Error::AlreadyLogin ? data.Value<std::string>() : nullptr;
    game().player.advisor = advisor && GeneralEM::HasContent(*advisor, 2) ? std::optional(*advisor) : std::nullopt;

    if (const auto* challenge = data.Value<Challenge>(); challenge && loginResponsePlayerInFriendlyFight)
        UIFriendRequestFight::Create(*challenge)->StartFight();

    network().GetConstantVariables();
    ShopItemManager::RequestPackagesFromServer(false);
    UINewsInbox::SyncMessages();
    game().playerCards->GetCardsFromServer();
    UIAdventureInfo::GetAdventureSummary();
    network().GetProfile();
}

void NetResultParser::ProcessGetProfileResponse(const ParseResult& data) {
    const auto* profile = data.Value<Profile>();
    if (!profile) return;
    game().player.UpdateProfile(*profile);
    Achievements::UpdateData(game().player.AchievementsList());
    OpenFirstPage();
    // Spent wherever that led: left set, it would let a later refresh pull the player out of a page or a duel.
    AccountManager::ReloadMainPage = false;
}

// A profile that is merely refreshed changes no page.
void NetResultParser::OpenFirstPage() {
    const auto* challenge = LoginRespondData.Value<Challenge>();
    if (std::exchange(loginResponsePlayerInFriendlyFight, false) && challenge)
        return GUI_Friendly::GoToSelectHero(*challenge);
    if (std::exchange(loginResponsePlayerInTournament, false)) {
        // The page belongs to the menu: in the battle scene, going back from it would leave the curtain shut.
        if (Game::IsInGame()) return Game::LoadMenu<GUI_Tournament>();
        guiManager().ClosePopup(true);
        return guiManager().OpenPage<GUI_Tournament>();
    }
    if (std::exchange(loginResponseUserWasPlaying, false)) return Game::LoadGame(true);
    const bool isLoggingIn =
        guiManager().CurrentPage<GUI_FirstPage>() || guiManager().CurrentPopup().As<Popup_UserPass>();
    if (!isLoggingIn && !AccountManager::ReloadMainPage && !guiManager().IsEmpty()) return;
    guiManager().ClosePopup(true);
    guiManager().OpenPage("GUI_MainMenu");
}

// The wait for an opponent has no way out, so whatever refusal does not bring a battle after all has to end it: a
// ticket league that is closed or spent, but also any other error the server may give.
bool NetResultParser::IsMatchRefused(std::optional<Error> error) {
    // A player who is in a match already gets its board, and a duplicate means that the first request stands.
    return error && error != Error::NoError && error != Error::UserIsPlaying && error != Error::RequestIsDuplicated;
}

// The curtain fell, or the wait for an opponent began, for a battle or a first page that will not come. Nothing else
// would lift either, so the player is taken where there is something to do. A player who is in a match already gets
// its board; one whose profile is refused gets the first page all the same, with the profile known so far.
void NetResultParser::LeadOutOfRefusal(const ParseResult& data) {
    using enum ProcessCode;
    const ProcessCode code = data.ProcessCode.value_or(InvalidProcessCode);
    if (code == StartAdventure) return Game::LoadMenu("GUI_Adventure");
    if (code == ReadyToPlayResponse && IsMatchRefused(data.ErrorType)) return Game::LoadMenu("GUI_MainMenu");
    if (code == StartSinglePlayer && data.ErrorType == Error::UserIsPlaying) return network().GetBoardState();
    // The unlock popup is still there behind the curtain. After a duplicate as well: should the first request stand,
    // its battle shuts the curtain again when it comes.
    if (code == StartSinglePlayer) {
        Game::Door().Open(0);
        return;
    }
    // A duplicate means that the board is on its way.
    const bool awaitsBattle = !Game::Door().IsOpen() || guiManager().CurrentPage<GUI_FindOpponent>();
    if (code == GetBoardState && awaitsBattle && IsMatchRefused(data.ErrorType)) return Game::LoadMenu("GUI_MainMenu");
    if (code == GetProfileResponse) {
        OpenFirstPage();
        AccountManager::ReloadMainPage = false;
    }
}

void NetResultParser::ProcessReadyToPlayResponse(const ParseResult& data) {
    if (data.ErrorType == Error::UserIsPlaying) network().GetBoardState();
}

void NetResultParser::ProcessGetConstantVariablesResponse(const ParseResult& data) {
    const auto* constants = data.Value<ConstantVariable>();
    if (!constants) return support::Log::Error("GetConstantVariablesResponse.ObjectValue is null!");
    ConstantVariables::UpdateData(*constants);
}

}  // namespace Lumo::Tarvelund
