/*
 * Starts the client against a server that each flow controls, and checks what holds the game
 * together around its pages: the loading curtain, the root object and its link across a reload of
 * the scene, the commands queued between two scenes, the stored account, and the boxes and toasts.
 * A flow first brings the client up, with SignIn or with StartClient, then acts through the robot
 * and compares the screen with the requests that the server has recorded. Answers that the server
 * is to refuse are arranged before the step that asks for them.
 */
#include "app/dialogs/MessageBoxManager.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUI_Loading.h"
#include "battle/commands/Command_ShowMessageNotification.h"
#include "battle/commands/MatchCommands.h"
#include "engine/scene/Scene.h"
#include "protocol/session/Network.h"
#include "support/Text.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

using testing::ElementsAre;

BILINGUAL_FLOW(Root, ShowsTheCurtainUntilTheMenuIsReady) {
    CreateAccount();
    // The client stays behind the curtain while the locator is out of order, so the picture and
    // the closed door are checked before any download can start.
    server.locator().SetOutOfOrder(true);
    StartClient();
    Picture("GUI_Loading");
    EXPECT_FALSE(Game::Door().IsOpen());

    server.locator().SetOutOfOrder(false);
    robot.WaitFor("Downloading");
    Picture("NetContentProgressBar", 0.3f);
    // What has come in, and then how much, from the left and without blanks, as every count of progress reads.
    const std::string progress = robot.TextOf("Downloading/Progress/Text");
    const size_t slash = progress.find('/');
    // The flow has to stop here without a slash: npos + 1 wraps to 0, both halves would then be
    // the whole text, and the comparison below would hold for anything.
    ASSERT_NE(slash, std::string::npos) << progress;
    // Reads the digits of either script and passes over everything else, so a unit beside the
    // figure does no harm. The text is taken by code points because a Persian digit is more than
    // one byte. "12" gives 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12.
    const auto number = [](std::string_view text) {
        int value = 0;
        for (const char32_t character : support::ToUtf32(text)) {
            if (const auto digit = support::DigitValue(character)) value = value * 10 + *digit;
        }
        return value;
    };
    EXPECT_EQ(progress.find(' '), std::string::npos) << progress;
    EXPECT_LE(number(progress.substr(0, slash)), number(progress.substr(slash + 1))) << progress;
    WaitForPage("GUI_MainMenu");
    EXPECT_EQ(player().NickName(), "Rostam");
    EXPECT_EQ(player().Level(), 5);
    EXPECT_FALSE(robot.Find("Downloading"));
    ASSERT_EQ(server.Requests(ProcessCode::SetLanguage).size(), 1);
    EXPECT_EQ(server.Requests(ProcessCode::SetLanguage)[0].payload, isEnglish ? "0" : "1");
}

FLOW(Root, SurvivesALoadOfTheMenuWithItsLink) {
    SignIn();
    // The root has to be the same object after the load, while the manager belongs to the scene:
    // its reference turns false when the scene is gone, which is how the flow knows that the old
    // menu is not taken for the new one.
    const auto root = Game::Instance();
    const auto firstManager = GUIManager::Instance();
    const auto toast = UINotificationBox::Show(Error::NotEnoughEnergy);
    Game::LoadMenu("GUI_MainMenu");
    robot.WaitUntil([&] { return !firstManager; }, "the scene to go");
    WaitForPage("GUI_MainMenu");
    EXPECT_FALSE(toast);
    EXPECT_TRUE(UINotificationBox::Show(Error::NotEnoughEnergy)) << "A toast that went with its scene is shown again";

    EXPECT_EQ(Game::Instance(), root);
    EXPECT_EQ(Scene::FindAll<Network>().size(), 1);
    EXPECT_TRUE(Network::IsConnected());
    EXPECT_EQ(server.Requests(ProcessCode::Login).size(), 1);
}

// Such as the end of a match that comes as the player leaves it, or a toast about the reply that led away.
FLOW(Root, KeepsWhatIsQueuedBetweenScenesForTheNext) {
    SignIn();
    const auto firstManager = GUIManager::Instance();
    Game::LoadMenu("GUI_MainMenu");
    robot.WaitUntil([&] { return !firstManager; }, "the scene to go");
    // Both commands must be queued while no manager exists. With one in place they could run at
    // once, and the flow would show nothing about the queue.
    ASSERT_FALSE(GUIManager::Instance());
    CommandManager::Queue<Command_ShowMessageNotification>("Sohrab is offline");
    CommandManager::Queue<Command_GameFinished>();
    robot.WaitForText("Sohrab is offline");
    WaitForPage("GUI_WinLoss");
}

FLOW(Root, LogsInAgainWithTheAccountThatItRegistered) {
    // No account is made beforehand, so the first life registers one by itself. The second start
    // has to find it in what the first one stored, which gives one Register and two Logins for the
    // same account.
    EarlierLife([&] {
        StartClient();
        WaitForPage("GUI_MainMenu");
    });
    const size_t fetched = server.locator().Requests().size();
    StartClient();
    WaitForPage("GUI_MainMenu");

    EXPECT_EQ(server.Requests(ProcessCode::Register).size(), 1);
    const auto logins = server.Requests(ProcessCode::Login);
    ASSERT_EQ(logins.size(), 2);
    EXPECT_EQ(logins[0].account, logins[1].account);
    EXPECT_EQ(server.locator().Requests().size(), fetched + 1) << "Only the configuration is fetched again";
}

BILINGUAL_FLOW(Root, BoxesAnswerOnceAfterTheyHaveLeftTheStack) {
    SignIn();
    std::vector<bool> answers;
    // Each box calls this with its answer. The box must be off the stack by then, or a callback
    // that opens another popup would meet the old one.
    const auto note = [&](bool ok) {
        EXPECT_FALSE(gui().CurrentPopup());
        answers.push_back(ok);
    };

    Popup_MessageBox::Show(100985, 500, 200, note);
    Picture("Popup_MessageBox");
    robot.Press("Ok");
    MessageBoxManager::ShowConfirmBox(100981, note, 500, 200);
    Picture("Popup_ConfirmBox");
    robot.Back();
    MessageBoxManager::ShowInputBox(0, "", true, note, 500, 200);
    robot.Fill("Popup_InputBox/Input", "سهراب");
    Picture("Popup_InputBox");
    robot.Press("Ok");
    EXPECT_EQ(Popup_InputBox::UserText, "سهراب");

    Popup_MessageBoxAutoHide::Show(101068, 320, 110, note);
    EXPECT_TRUE(UINotificationBox::Show(Error::NotEnoughEnergy));
    // The same error is not shown twice while its toast is up, but a different error gets a toast
    // of its own.
    EXPECT_FALSE(UINotificationBox::Show(Error::NotEnoughEnergy));
    EXPECT_TRUE(UINotificationBox::Show(Error::WrongTurn));
    Picture("UINotificationBox");
    Frames::StepSeconds(5);
    EXPECT_FALSE(robot.Find("UINotificationBox"));
    // In order: Ok on the message, Back on the confirmation, Ok on the input, and the box that
    // hides by itself, which answers true without a press. A box that answered twice would make
    // the list longer.
    EXPECT_THAT(answers, ElementsAre(true, false, true, true));

    server.FailNext(ProcessCode::SetLanguage, Error::WrongTurn);
    Base::network().SetLanguage(1);
    // The text of an error has the id 1000 plus the error's number.
    robot.WaitForText(Text(1000 + static_cast<int>(Error::WrongTurn)));
    EXPECT_TRUE(robot.Find("UINotificationBox")) << "A refusal that nobody handles is a toast";
}

}  // namespace
}  // namespace Lumo::Tarvelund
