/*
 * Registers the developer console's commands for accounts, advertising and analytics tests, debug
 * mode and server settings. Each CONSOLE_COMMAND ties a pair of words and a help text to a
 * function, and the functions are thin: they tidy their arguments and hand the work to the account
 * manager, the network or another service. Two of them are declared in the header as well, so that
 * they can be called without the console.
 */
#include "app/developer/ConsoleCommands.h"

#include "app/account/AccountManager.h"
#include "app/helpers/CustomDebug.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "bridge/glue/AnalyticsManager.h"
#include "bridge/quillbay/Ad.h"
#include "framework/console/ConsoleAttribute.h"
#include "protocol/session/Network.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

namespace AccountConsoleCommands {
namespace {

// Reads the network's present state, so after a switch it shows the new user.
void ShowInfo() {
    const Network& network = Base::network();
    CustomDebug::Log("Account Information\n\tUser: " + network.username + "\n\tServer: " + network.ServerType().Get());
}

// The login stores the pair, and only once the server has accepted it.
void Switch(const std::string& user, const std::string& pass) {
    // Shown before the login is asked for; were it the other way round, a reply that came at once
    // would hide the loader first and leave it on the screen.
    Game::SetShowLoader(true);
    const auto onReply = [](std::optional<Error> error) {
        if (AccountManager::IsLoginSuccess(error)) Game::Door().Close();
        Game::SetShowLoader(false);
    };
    // The reply hides the loader after success and failure alike, but closes the door only after
    // success. It captures nothing, so it can run after this function has returned.
    AccountManager::LoginWithUserPass(user, pass, onReply, true);
}

// The client never writes the cloud save, so it has nothing of its own to clear there.
void ClearData() {}

// Uses the pair typed with the command, not the user who is logged in, and shows no loader.
void Reset(const std::string& user, const std::string& pass) {
    AccountManager::ResetProfile({}, user, pass);
}

}  // namespace

CONSOLE_COMMAND("account", "show", "Show the account information.", ShowInfo);
// The names after the function stand for its parameters, in their order.
CONSOLE_COMMAND("account", "switch", "Switch to another account with user and pass.", Switch, user, pass);
CONSOLE_COMMAND("account", "cleardata", "Clear PlayServices information.", ClearData);
CONSOLE_COMMAND("account", "reset", "Reset account.", Reset, user, pass);

}  // namespace AccountConsoleCommands

namespace AdConsoleCommands {
CONSOLE_COMMAND("test", "admob", "Open Admob's debugger [product, test, ...].", Quillbay::Ad::OpenAdMobDebugger);
}

namespace GameAnalyticsConsoleCommands {

// Several commands share the first word "test"; the second tells them apart.
CONSOLE_COMMAND("test", "event_design", "Send test Design GameAnalytics event.",
                AnalyticsManager::Test::SendDesignEvent);

// The lower case lets "CardBack_2" be typed for "cardback_2".
void SendTestBusinessEvent(std::string sku) {
    AnalyticsManager::Test::SendBusinessEvent(support::ToLower(sku));
}
CONSOLE_COMMAND("test", "event_business", "Send test Business GameAnalytics event with sku. [cardback_2, ...]",
                SendTestBusinessEvent, sku);

}  // namespace GameAnalyticsConsoleCommands

namespace DebugConsoleCommands {

// Stays outside an unnamed namespace because the header declares it; so does SetServerType.
void TurnOffDebugMode() {
    Network::SetDebugMode(false);
}

CONSOLE_COMMAND("debug", "off", "Turn off debug mode.", TurnOffDebugMode);

}  // namespace DebugConsoleCommands

namespace ServerConsoleCommands {

// The word is stored in lower case, so "Test" and "test" choose the same server type.
void SetServerType(const std::string& serverType) {
    Base::network().ServerType().Set(support::ToLower(serverType));
}

namespace {

// The whole address goes to lower case, including a path if there is one.
void SetHostAddress_IR(const std::string& address) {
    Base::network().HostAddress_IR().Set(support::ToLower(address));
}

// Kept apart from the IR address, so setting one leaves the other as it was.
void SetHostAddress_COM(const std::string& address) {
    Base::network().HostAddress_COM().Set(support::ToLower(address));
}

}  // namespace

CONSOLE_COMMAND("set", "server_type", "Set server type [product, test, ...].", SetServerType, serverType);
CONSOLE_COMMAND("set", "host_ir", "Set the IR domain's host address [http://host.example].", SetHostAddress_IR,
                address);
CONSOLE_COMMAND("set", "host_com", "Set the COM domain's host address [http://host.example].", SetHostAddress_COM,
                address);

}  // namespace ServerConsoleCommands
}  // namespace Lumo::Tarvelund
