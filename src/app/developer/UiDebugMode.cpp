/*
 * Drives the overlay that names the account and server in use, the button that logs in with a test
 * account, and the items that follow the console's state. Both followers check the console when
 * they are enabled and then from a routine that repeats every five seconds, so a change of the
 * console shows within that wait. The server buttons set the server type and load the main menu
 * scene. A user switch goes through a login, and its reply decides whether the settings are
 * touched.
 */
#include "app/developer/UiDebugMode.h"

#include "app/account/AccountManager.h"
#include "app/developer/ConsoleCommands.h"
#include "app/root/Core.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/console/Console.h"
#include "protocol/session/Network.h"
#include "social/ticket/TicketLeagueManager.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {
namespace {

constexpr float updateWait = 5;

const Deployment::Key testUsername("testUsername", Deployment::AnyText());
const Deployment::Key testPassword("testPassword", Deployment::AnyText());

// The check runs at once and then after each wait. The loop has no exit of its own.
Routine Repeat(Base::Callback check) {
    while (true) {
        check();
        co_await Seconds(updateWait);
    }
}

void SwitchServer(const std::string& serverType) {
    ServerConsoleCommands::SetServerType(serverType);
    Core::LoadMainMenuScene();
}

}  // namespace

DESCRIBE_COMPONENT(UiDebugMode, Component) {
    FIELDS(description, canvas, switchToMainServer, switchToTestServer);
    OPERATIONS(TurnOffDebugMode, ResetTicketLeagueCache);
}

DESCRIBE_COMPONENT(UiDebugButtonSwitchUser, Base) {
    FIELDS(label, no);
}

DESCRIBE_COMPONENT(ShowIfIsDebug, Component) {}

// Until OnCreate has run, instance is empty, so the scene is searched for the overlay.
void UiDebugMode::Show() {
    const auto overlay = instance ? instance : Scene::FindFirst<UiDebugMode>();
    if (!overlay) return;
    overlay->canvas->SetEnabled(true);
    overlay->Setup();
}

// Only the canvas is switched off. The component stays active, so FollowConsole can switch the
// canvas on again.
void UiDebugMode::Hide() {
    if (instance) instance->canvas->SetEnabled(false);
}

void UiDebugMode::OnCreate() {
    // This must come before Hide, which acts through instance.
    instance = this;
    Hide();
    switchToMainServer->onClick.AddListener([] { SwitchServer(Base::network().MainServerType()); });
    switchToTestServer->onClick.AddListener([] { SwitchServer(Base::network().TestServerType()); });
    if (Network::DebugMode()) Show();
}

void UiDebugMode::OnStart() {
    StartRoutine(Repeat([this] { FollowConsole(); }));
}

void UiDebugMode::FollowConsole() {
    // The console decides here, not Network::DebugMode: a canvas that Show has switched on goes
    // off at the next check if the console is off.
    canvas->SetEnabled(Quorix::Console::Enabled());
    Setup();
}

void UiDebugMode::Setup() {
    const Network& network = Base::network();
    description->SetText(support::Format("U: {0}\nS: <color={1}>{2}</color>", network.username,
                                         network.ServerTypeIsMain() ? "yellow" : "red", network.ServerType().Get()));
}

void UiDebugMode::TurnOffDebugMode() {
    DebugConsoleCommands::TurnOffDebugMode();
    sceneItem().SetActive(false);
}

void UiDebugMode::ResetTicketLeagueCache() {
    TicketLeagueManager::ResetExpirationTimer();
}

// The settings are wiped only once the server has taken the account: a wrong password must not lose the stored one.
void UiDebugButtonSwitchUser::SwitchTo(const std::string& username, const std::string& password) {
    // The name and password are captured as copies, because the reply may come after the caller's
    // strings are gone.
    const auto onReply = [username, password](std::optional<Error> error) {
        if (!AccountManager::IsLoginSuccess(error)) return;
        Settings::DeleteAll();
        // The new credentials are handed over after the wipe, so that the wipe cannot take them
        // too.
        AccountManager::UseCredentials(username, password);
        TicketLeagueManager::ResetExpirationTimer();
    };
    AccountManager::LoginWithUserPass(username, password, onReply, true);
}

void UiDebugButtonSwitchUser::OnCreate() {
    const std::string username = testUsername.Value();
    // Without a test user the button hides, and no click listener is added.
    if (username.empty()) return SetVisible(false);
    label->SetText("User: " + username);
    // Sibling indices count from zero, so the first button shows 1.
    no->SetText(std::to_string(sceneItem().SiblingIndex() + 1));
    GetComponent<Button>()->onClick.AddListener([username] { SwitchTo(username, testPassword.Value()); });
}

void ShowIfIsDebug::OnStart() {
    StartRoutine(Repeat([this] { FollowConsole(); }));
}

void ShowIfIsDebug::FollowConsole() {
    sceneItem().SetActive(Quorix::Console::Enabled());
}

}  // namespace Lumo::Tarvelund
