/*
 * Drives the developer tools through console commands, the debug overlay and the workbench scene.
 * The account flows sign in, try to switch to a second account and compare the player's name and
 * password with what the server accepted. They run on DiscreetFlow, whose TearDown then searches
 * the log and the data folder for every password put in secrets.
 */
#include "app/developer/HUD.h"
#include "engine/debug/DebugGui.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Scene.h"
#include "framework/console/Console.h"
#include "protocol/session/Network.h"
#include "tests/flows/DiscreetFlow.h"

namespace Lumo::Tarvelund {
namespace {

using Quorix::Console;

FLOW_ON(DiscreetFlow, Developer, SwitchesTheAccountOnlyToOneThatIsAccepted) {
    const auto other = CreateOtherAccount();
    SignIn();
    // The refused password belongs to no account, so no helper has put it in secrets; it must be
    // added here for TearDown to look for it too.
    secrets.push_back("a-wrong-one");
    Console::RunCommand("account switch " + other.user + " a-wrong-one");
    // Waiting for the refusal matters: before it comes, the old name and password would be there
    // anyway and the checks would prove nothing.
    Dismiss(Text(1003));
    EXPECT_EQ(player().Username(), account.user);
    EXPECT_EQ(player().Password(), account.password);

    Console::RunCommand("account switch " + other.user + " " + other.password);
    WaitForMenuOf("Tahmineh");
    Console::RunCommand("account show");
    EXPECT_TRUE(tests::WasLogged("Account Information\n\tUser: " + other.user + "\n\tServer: product"));
}

BILINGUAL_FLOW_ON(DiscreetFlow, Developer, TheOverlaySwitchesServerAndAccountAndGoesWithTheDebugMode) {
    const auto other = CreateOtherAccount();
    // The notices are built afresh, so debugMode is named again beside warningEvents; a field left
    // out would take its default.
    server.locator().SetNotices({.debugMode = true, .warningEvents = true});
    Deployment::Override("testUsername", other.user);
    Deployment::Override("testPassword", other.password);
    SignIn();
    Picture("UiDebugMode", 3);
    EXPECT_TRUE(robot.Sees("U: " + account.user));

    // The scene that follows has a GUI_MainMenu as well. Waiting until this handle is empty keeps
    // WaitForPage from being content with the old page.
    const auto menu = gui().CurrentPage();
    robot.Press("Debug/Test");
    robot.WaitUntil([&] { return !menu; }, "the scene to go");
    WaitForPage("GUI_MainMenu");
    EXPECT_TRUE(robot.Sees("ge_test", "Debug"));
    Console::RunCommand("set server_type PRODUCT");
    EXPECT_EQ(Base::network().ServerType().Get(), "product");

    robot.Press("Debug/TestAccount");
    WaitForMenuOf("Tahmineh");
    robot.Press("Debug/Off");
    EXPECT_FALSE(Console::Enabled());
    EXPECT_FALSE(robot.Find("Debug/Off"));
}

FLOW_ON(DiscreetFlow, Developer, TheTestAccountButtonWipesTheSettingsOnlyOnceTheServerTakesTheAccount) {
    const auto other = CreateOtherAccount();
    server.locator().SetNotices({.debugMode = true, .warningEvents = true});
    Deployment::Override("testUsername", other.user);
    Deployment::Override("testPassword", "a-wrong-one");
    secrets.push_back("a-wrong-one");
    SignIn();
    // The volume serves as a marker: it is still 1 after the refusal, and no longer 1 once the
    // accepted switch has wiped the settings.
    Base::game().settings.SetMusicVolume(1);
    robot.Press("Debug/TestAccount");
    Dismiss(Text(1003));
    EXPECT_EQ(player().Username(), account.user);
    EXPECT_EQ(player().Password(), account.password);
    EXPECT_EQ(Base::game().settings.MusicVolume(), 1);

    // Just the password changes between the two presses, so the different outcome comes from the
    // server's answer.
    Deployment::Override("testPassword", other.password);
    robot.Press("Debug/TestAccount");
    WaitForMenuOf("Tahmineh");
    EXPECT_NE(Base::game().settings.MusicVolume(), 1);
    EXPECT_EQ(player().Username(), other.user);
    EXPECT_EQ(player().Password(), other.password);
}

FLOW(Developer, TheWorkbenchShowsItsWindowsAndPlaysACard) {
    SignIn();
    Console::SetEnabled(true);
    Scene::Load("Workbench");
    Frames::StepSeconds(1);
    HUDDebug::Log("a note");
    Frames::Step();
    const auto& controls = DebugGui::Controls();
    for (const char* text : {"a note", "FPS: 60.0\nFPS AVG: 60\n", "conquest card"})
        EXPECT_THAT(controls, testing::Contains(testing::Field(&DebugGui::Control::text, testing::HasSubstr(text))));
    EXPECT_TRUE(tests::WasLogged("decoded result: sample"));
    EXPECT_TRUE(robot.Find("Editor/G002"));

    // The card's control is found by its text and pressed at the position it reports, not by a
    // path in the scene.
    robot.PressAt(std::ranges::find(controls, "attack", &DebugGui::Control::text)->pointerPosition);
    Console::SetEnabled(false);
    Frames::StepSeconds(5);
    EXPECT_FALSE(Scene::Find("Windows"));
}

}  // namespace
}  // namespace Lumo::Tarvelund
