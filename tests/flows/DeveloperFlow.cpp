#include "engine/platform/Deployment.h"
#include "framework/console/Console.h"
#include "protocol/session/Network.h"
#include "tests/flows/DiscreetFlow.h"

namespace Lumo::Tarvelund {
namespace {

using Quorix::Console;

FLOW_ON(DiscreetFlow, Developer, SwitchesTheAccountOnlyToOneThatIsAccepted) {
    const auto other = CreateOtherAccount();
    SignIn();
    secrets.push_back("a-wrong-one");
    Console::RunCommand("account switch " + other.user + " a-wrong-one");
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
    server.locator().SetNotices({.debugMode = true, .warningEvents = true});
    Deployment::Override("testUsername", other.user);
    Deployment::Override("testPassword", other.password);
    SignIn();
    Picture("UiDebugMode", 3);
    EXPECT_TRUE(robot.Sees("U: " + account.user));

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

}  // namespace
}  // namespace Lumo::Tarvelund
