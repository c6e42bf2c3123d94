// The automatic login. A new player is never asked for anything: the client finds credentials or has the server make
// some, and tries again until it is in. Only a pair that the server refuses as wrong is left to the player, for it
// would be refused as often as it was sent.

#include "app/account/AccountManager.h"
#include "app/account/GUI_FirstPage.h"
#include "app/account/GameServicesManager.h"
#include "app/content/GameStringTable.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/helpers/CustomDebug.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "app/root/OwnFiles.h"
#include "bridge/glue/NotificationManagers.h"
#include "bridge/quillbay/Ad.h"
#include "protocol/session/Network.h"
#include "protocol/wire/StringUtilities.h"
#include "social/ticket/TicketLeagueManager.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

// The server appends the new password to the new user name.
std::optional<std::pair<std::string, std::string>> ParsUserPass(const ParseResult& reply) {
    const auto* text = reply.Value<std::string>();
    const int nameLength = text ? support::Length(*text) - StringUtilities::PasswordMinLength : 0;
    if (nameLength <= 0) return std::nullopt;
    return std::pair(support::Substring(*text, 0, nameLength), support::Substring(*text, nameLength));
}

// Says that the password that the device kept for the account could not be opened.
constexpr int lostPasswordText = 100954;

}  // namespace

void Game::SM_GameServicesSignIn() {
    CustomDebug::Log(std::string(LoginLogName) + " SM_GameServicesSignIn...");
    instance->loginTryCounter = 0;
    SetShowLoader(true);
    GameServicesManager::SignIn(SM_GameServicesSignInCallback);
}

void Game::SM_GameServicesSignInCallback(bool succeed) {
    CustomDebug::Log(support::Format("{0} {1}: {2}", LoginLogName, "SM_GameServicesSignInCallback", succeed));
    succeed ? SM_LoadData() : SM_UseStoredAccount();
}

void Game::SM_LoadData() {
    CustomDebug::Log(std::string(LoginLogName) + " SM_LoadData...");
    GameServicesManager::LoadData(SM_LoadDataCallback);
}

void Game::SM_LoadDataCallback() {
    const auto [username, password] =
        GameServicesManager::Data().GetUserPassByServerType(Base::network().ServerType().Get());
    const bool isValid = StringUtilities::UsernameAndPasswordStringsAreValid(username, password);
    CustomDebug::Log(support::Format("{0} {1}: {2}", LoginLogName, "GameServicesDataUserPassIsValid", isValid));
    isValid ? SM_LoginWithUserPass(username, password) : SM_UseStoredAccount();
}

// Registering overwrites the stored pair, so it comes last. A stored account whose password cannot be opened is not
// swapped for a new one without a word: the player is told, and may log in to it or recover it on the first page.
void Game::SM_UseStoredAccount() {
    CustomDebug::Log(support::Format("{0} {1}: {2}", LoginLogName, "LocalUserPassIsValid", LocalUserPassIsValid()));
    if (!LocalUserPassIsValid() && instance->player.HasLostPassword()) {
        return SM_AskThePlayer([](Ref<GUI_FirstPage>) { Popup_MessageBox::Show(lostPasswordText, 500, 220); });
    }
    if (!LocalUserPassIsValid()) return SM_Register();
    SM_LoginWithUserPass(instance->player.Username(), instance->player.Password());
}

void Game::SM_LoginWithUserPass(const std::string& username, const std::string& password) {
    CustomDebug::Log(std::string(LoginLogName) + " SM_LoginWithUserPass...");
    AccountManager::UseCredentials(username, password);
    AccountManager::LoginWithUserPass(username, password, SM_LoginWithUserPassCallback, false,
                                      GameServicesManager::SignInData().UserId,
                                      Quillbay::Ad::GetAndroidAdId().value_or(""));
}

void Game::SM_LoginWithUserPassCallback(std::optional<Error> error) {
    CustomDebug::Log(support::Format("{0} {1}, errorType:{2}", LoginLogName, "SM_LoginWithUserPassCallback", error));
    if (AccountManager::IsLoginSuccess(error)) return LoginSucceed();
    if (AccountManager::IsFinalRefusal(error)) return SetShowLoader(false);
    if (AccountManager::IsWrongPair(error)) return SM_AskThePlayer();
    DelayCall(RetryDelay, [] { SM_LoginWithUserPass(instance->player.Username(), instance->player.Password()); });
}

// The box of the refusal has told the player why. The first page comes up behind it, and offers to log in with another
// password, to register or to recover the account; the stored pair stays, and is not sent again.
void Game::SM_AskThePlayer(std::function<void(Ref<GUI_FirstPage>)> onOpen) {
    CustomDebug::Log(std::string(LoginLogName) + " SM_AskThePlayer");
    awaitsPlayersLogin = true;
    SetShowLoader(false);
    Base::guiManager().OpenPage<GUI_FirstPage>(std::move(onOpen), false);
}

void Game::StoredPairRefused() {
    if (awaitsPlayersLogin) return;
    SM_AskThePlayer([](Ref<GUI_FirstPage>) { Popup_MessageBox::Show(Error::InvalidUsernameOrPassword, 500, 200); });
}

// A login in the run may bring another account: what the server keeps of the phone for an account, its language and
// where its notifications go, is told to that one as after the first login.
void Game::PlayerLoggedIn() {
    if (std::exchange(awaitsPlayersLogin, false)) return LoginSucceed();
    SetLanguage();
    PushNotificationManager::Initialize();
}

// An account whose password cannot be kept would be lost with the run, and the next start would make another.
void Game::SM_Register() {
    CustomDebug::Log(std::string(LoginLogName) + " SM_Register...");
    OwnFiles::WhenKept([] {
        Base::network().Register(GameServicesManager::SignInData().UserId, instance->loginTryCounter,
                                 {instance->Id(), "AutoSystemLogin", SM_RegisterCallback});
    });
}

bool Game::SM_RegisterCallback(NetRequest& request, const ParseResult& reply) {
    CustomDebug::Log(support::Format("{0} {1}, errorType:{2}", LoginLogName, "SM_RegisterCallback", reply.ErrorType));
    if (const auto account = reply.Succeeded() ? ParsUserPass(reply) : std::nullopt) {
        // The disk may have filled since the account was asked for: the pair waits in memory until it is kept.
        AccountManager::UseCredentials(account->first, account->second);
        OwnFiles::WhenKept([account = *account] { SM_LoginWithUserPass(account.first, account.second); });
    } else if (AccountManager::IsFinalRefusal(reply.ErrorType)) {
        SetShowLoader(false);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    } else {
        const bool isTaken =
            reply.ErrorType == Error::UsernameAlreadyExist || reply.ErrorType == Error::UserPlatformIDAlreadyExists;
        if (isTaken) ++instance->loginTryCounter;
        DelayCall(RetryDelay, isTaken ? SM_LoadData : SM_Register);
    }
    return request.Return(std::nullopt, NetRequest::Result::Handled);
}

void Game::LoginSucceed() {
    CustomDebug::Log(std::string(LoginLogName) + " LoginSucceed!");
    SetLanguage();
    SM_SaveGameServices();
    PushNotificationManager::Initialize();
    OfflineNotificationManager::Initialize();
    TicketLeagueManager::Initialize();
    SetShowLoader(false);
}

// The cloud save is only ever read: a login leaves it as it is.
void Game::SM_SaveGameServices() {
    CustomDebug::Log(std::string(LoginLogName) + " SM_SaveGameServices");
}

void Game::SetLanguage() {
    Base::network().SetLanguage(GameStringTable::IsRtlMode() ? 1 : 0);
}

}  // namespace Lumo::Tarvelund
