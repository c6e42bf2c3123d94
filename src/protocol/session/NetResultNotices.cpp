// What the dispatcher tells the player: server errors, and notices about updates, maintenance and the account.

#include <functional>

#include <fmt/format.h>

#include "app/account/AccountManager.h"
#include "app/content/GameStringTable.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/GeneralEM.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "app/root/WaitWatch.h"
#include "battle/board/Board.h"
#include "battle/commands/Command_ShowMessageNotification.h"
#include "engine/core/Loop.h"
#include "protocol/payloads/ConstantRecords.h"
#include "protocol/session/NetResultParser.h"
#include "protocol/session/Network.h"
#include "support/Log.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int newVersionText = 100981;
constexpr auto ShowNotice = Popup_MessageBox::ShowNotice;

void UpdateAndQuit() {
    Network::CheckUpdate();
    Loop::RequestQuit();
}

// A developer's client goes on where a player's has to stop.
void QuitUnlessDebugging(Ref<NetResultParser> dispatcher) {
    Network::DebugMode() ? dispatcher->SetEnabled(true) : Loop::RequestQuit();
}

// How an error that ends the session ends it, whoever asked; nothing for any other error.
std::function<void()> SessionEnd(Error error) {
    switch (error) {
        case Error::VersionNotDefined: return [] { ShowNotice(newVersionText, UpdateAndQuit); };
        case Error::UserIsBlocked: return [] { ShowNotice(100985, Loop::RequestQuit); };
        case Error::PleaseLoginAgain: return [] { ShowNotice(100984, [] { AccountManager::Logout(); }); };
        case Error::PleaseRegisterAgain: return [] {};
        default: return nullptr;
    }
}

bool ShowFatalError(Error error) {
    const auto end = SessionEnd(error);
    if (end) end();
    return static_cast<bool>(end);
}

void ReactOnBoard(Board& board, Error error) {
    if (error == Error::FirstAttackToDefender) return board.ShowOpponentDefenders();
    if (error == Error::TrainingDisobedience) {
        board.SetCurTurn(CompetSide::Own);
        return board.ShowHighLightedCards();
    }
    // The server knows of no such match. On a board that is in sight, the player reads why and leaves by the box.
    if (Game::IsInGame() && Game::Door().IsOpen()) {
        // A board that stood still until its state was asked for, though, ends as the wait for the server does.
        if (WaitWatch::AwaitsAnswer()) return WaitWatch::GiveUp();
        Popup_MessageBox::Show(BoxText(error), 400, 150, [](bool) {
            CommandManager::Instance()->ClearAllCommand();
            Game::LoadMenu("GUI_MainMenu");
        });
        return;
    }
    // Behind the curtain the box could be neither read nor closed. The player is led out at once, and the word waits
    // for the main menu to be seen; one who is on the way there already only gets the word.
    if (Game::IsInMenu()) return;
    CommandManager::Instance()->ClearAllCommand();
    Game::LoadMenu("GUI_MainMenu");
    UINotificationBox::Show(BoxText(error));
}

// Gives whether the message is to go no further.
bool ReactTo(Error error) {
    using enum Error;
    switch (error) {
        case InvalidError:
        case FormatError:
        case NotEnoughEnergy:
        case AttackerCardShouldBeFromOwnCards:
        case CanAttackAfterRoundPlaced:
        case CanAttack1TimeInARound:
        case CanAttack2TimesInAround:
        case TargetIsHidden:
        case CantAttack:
        case AttackerIsFreezed:
        case CanUseMagic1TimeInARound:
        case FirstClearLastPurchase: return true;

        case NoSuchRequestExist:
        case FirstAttackToDefender:
        case TrainingDisobedience:
            if (const auto board = Board::Instance()) {
                ReactOnBoard(*board, error);
            } else if (error == NoSuchRequestExist && Game::AwaitsBoard()) {
                // The battle that the curtain shut for is not there, and nothing else would open it.
                Game::LoadMenu("GUI_MainMenu");
            }
            return true;

        // The board may no longer be what the server has. A refusal of the board itself is not asked again, or a
        // server that kept refusing it would be asked without end; the next move that it refuses asks anew.
        case ProcessError:
        case RequestIsDuplicated:
        case WrongTurn:
        case CardsShouldBeOnTheGround:
        case SelectedCardsShouldBelongToDifferentPlayers:
        case MaxCardOnTheGroundExceeded:
        case CardsShouldBeInHand:
        case InvalidPosition:
        case InvalidCardOrCardsNumber:
            if (Game::IsInGame() && !Board::IsOver() &&
                NetResultParser::LastMessage.ProcessCode != ProcessCode::GetBoardState)
                Base::network().GetBoardState();
            return true;

        case InvalidUsernameOrPassword:
            // A pair may have changed on another phone: kept, it is the player's way back to the account.
            if (Base::game().player.LoggedinWithUserPass()) {
                Game::StoredPairRefused();
                return true;
            }
            AccountManager::UseCredentials("", "");
            Base::game().player.SetThirthPartyId("");
            Base::network().thirthPartyId.clear();
            Base::network().Login();
            return true;

        default: return false;
    }
}

}  // namespace

std::optional<Error> NetResultParser::LeftToSay(std::optional<Error> error) {
    return error && SessionEnd(*error) ? error : std::nullopt;
}

bool NetResultParser::ThereIsError(std::optional<Error> error, bool isPlayersDoing) {
    if (!error || ShowFatalError(*error)) return true;
    if (*error > Error::NoError && !isPlayersDoing) {
        support::Log::Info(
            fmt::format("[Parser] Not shown, for the client asked by itself: {}", support::EnumName(*error)));
    } else if (*error > Error::NoError) {
        const std::string text = GameStringTable::Get(BoxText::StringOf(*error), false);
        if (GeneralEM::HasContent(text, 4)) CommandManager::Queue<Command_ShowMessageNotification>(text);
    }
    return ReactTo(*error);
}

void NetResultParser::OfferUpdate(bool quitInDebugMode) {
    auto onAnswer = [dispatcher = Ref(this), quitInDebugMode](bool yes) {
        if (!yes) return dispatcher->SetEnabled(true);
        Network::CheckUpdate();
        quitInDebugMode ? Loop::RequestQuit() : QuitUnlessDebugging(dispatcher);
    };
    Popup_MessageBox::ShowOptionalNotice(newVersionText, onAnswer);
}

void NetResultParser::ProcessNewVersionReleased(const ParseResult& data) {
    const auto* version = data.Value<Version>();
    if (!version) return;
    SetEnabled(false);
    version->ForceUpdate ? ShowNotice(newVersionText, UpdateAndQuit) : OfferUpdate(true);
}

void NetResultParser::ProcessServerUpdating(const ParseResult& data) {
    const auto* text = data.Value<std::string>();
    if (!text || text->empty()) return;
    const auto parts = support::Split(*text, '#');
    const std::string& kind = parts.front();
    if (parts.size() > 1 && kind != "forceupdate" && kind != "silentupdate" && kind != "maintenance") return;

    SetEnabled(false);
    // The locator's notices come before the content has been read.
    GameStringTable::Instance()->OnDownloadCompleted();
    if (parts.size() == 1) return ShowNotice(PersianText(kind), Loop::RequestQuit);
    if (kind == "silentupdate") return OfferUpdate(false);
    const bool isUpdate = kind == "forceupdate";
    ShowNotice(isUpdate ? BoxText(newVersionText) : BoxText(PersianText(parts[1])), [dispatcher = Ref(this), isUpdate] {
        if (isUpdate) Network::CheckUpdate();
        QuitUnlessDebugging(dispatcher);
    });
}

void NetResultParser::ProcessForceLogout() {
    ShowNotice(100982, Loop::RequestQuit);
}

void NetResultParser::ProcessMyShopConsumeAcknowledgment() {
    ShowNotice(101068, [] {
        auto onProfile = [](NetRequest&, const ParseResult&) {
            Game::LoadMenu("GUI_MainMenu");
            return true;
        };
        network().GetProfile({.callback = onProfile});
    });
}

}  // namespace Lumo::Tarvelund
