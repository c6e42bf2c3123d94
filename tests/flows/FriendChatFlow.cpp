#include "engine/platform/Folder.h"
#include "engine/ui/InputField.h"
#include "social/friends/chat/Popup_FriendlyChat.h"
#include "standin/server/Payload.h"
#include "tests/flows/FriendsFlow.h"
#include "tests/harness/RefusingStorage.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Chat = Popup_FriendlyChat;

class ChatFlow : public FriendsFlow {
protected:
    void Write(const std::string& text) {
        robot.Fill("Popup_FriendlyChat/Message", text);
        robot.Press("Popup_FriendlyChat/Send");
    }

    static std::vector<std::string> History(int profileId) {
        std::vector<std::string> lines;
        for (const ChatElement& line : Chat::LoadChatData(profileId).list) lines.push_back(line.message);
        return lines;
    }

    static size_t Bubbles() { return gui().CurrentPopup()->GetComponentsInChildren<UIFriendlyChatItem>().size(); }
};

// The phone would not let a history be read, yet it may still be had: what comes meanwhile is not written over it,
// but kept, and written with it once it can be read again.
FLOW_ON(ChatFlow, Chat, AHistoryThatMayNotBeReadIsNotWrittenOver) {
    tests::ExpectError("Can't read file");
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    Say(sohrab, "Kept");
    robot.WaitUntil([] { return Chat::TotolNews() == 1; }, "the first line");
    {
        // As a file whose mode forbids reading it: it can still be replaced.
        tests::RefusingStorage storage;
        storage.Refuse("ChatData.", tests::RefusingStorage::Access::Read, std::errc::permission_denied);
        Say(sohrab, "Meanwhile");
        robot.WaitUntil([] { return Chat::TotolNews() == 2; }, "the line that comes meanwhile");
        OpenFriends();
        OpenChat("Sohrab");
        EXPECT_TRUE(robot.Sees("Meanwhile"));
        robot.Back();
    }
    Say(sohrab, "After");
    robot.WaitUntil([&] { return History(sohrab.id).size() == 3; }, "the line after");
    EXPECT_THAT(History(sohrab.id), ElementsAre("Kept", "Meanwhile", "After"));
}

// A history that was cut short shows the lines before the cut; the damaged file is named in the log and kept aside.
BILINGUAL_FLOW_ON(ChatFlow, Chat, ADamagedHistoryShowsWhatCanBeRead) {
    tests::ExpectError(" is damaged: the 2 lines before the damage are kept, and it was set aside as ");
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    const auto line = [&](std::int64_t number, std::string text) {
        return ChatElement{.number = number, .senderProfileID = sohrab.id, .DT = "now", .message = std::move(text)};
    };
    const std::string file = Chat::GetFileName(sohrab.id);
    const std::string whole = support::ToJson(
        Chat::ChatData{sohrab.id, 0, {line(1, "Still here"), line(2, "Also kept"), line(3, "Cut off")}});
    const std::string damaged = whole.substr(0, whole.find("Cut off") + 3);
    DataFolder().WriteText(file, damaged);

    OpenFriends();
    OpenChat("Sohrab");
    EXPECT_TRUE(robot.Sees("Still here"));
    EXPECT_TRUE(robot.Sees("Also kept"));
    EXPECT_EQ(Bubbles(), 2);
    Picture("Popup_FriendlyChat_Damaged");
    EXPECT_TRUE(tests::WasLogged(file + " is damaged"));
    EXPECT_EQ(DataFolder().ReadText(file + ".damaged"), damaged);
    EXPECT_THAT(History(sohrab.id), ElementsAre("Still here", "Also kept"));
}

BILINGUAL_FLOW_ON(ChatFlow, Chat, GoesBothWaysInBothLanguages) {
    SignIn();
    Other& sohrab = Befriended("سهراب");
    OpenFriends();
    // clang-format off
    Say(sohrab,
        "سلام رستم! دستهٔ تازه‌ای چیده‌ام و می‌خواهم پیش از جام این هفته آن را با تو امتحان کنم. "
        "وقت "
        "داری؟");
    // clang-format on
    robot.WaitFor("Chat/Unread");
    EXPECT_EQ(Chat::TotolNews(), 1);

    OpenChat("سهراب");
    EXPECT_EQ(Chat::TotolNews(), 0);
    robot.Press("Popup_FriendlyChat/Send");
    Write("حتماً، همین حالا!");
    Write("I'm #1 @ home ^_^ $5|*~");
    robot.WaitForText("I'm #1 @ home ^_^ $5|*~");
    Say(sohrab, "<size=90>Ha!</size> We shall see about that once the cards are on the table, old friend.");
    robot.WaitForText("<size=90>Ha!</size>");
    Picture("Popup_FriendlyChat");

    EXPECT_EQ(Bubbles(), 4);
    EXPECT_EQ(Chat::TotolNews(), 0);
    EXPECT_THAT(sohrab.Heard(ProcessCode::AddChatResponse), ElementsAre(HasSubstr("حتماً"), HasSubstr("＃1 ＠ home")));
    const auto fetched = sohrab.Ask(ProcessCode::GetChat, standin::Fields("#", -1, -1, account.id, 1));
    EXPECT_EQ(fetched.As<std::vector<ChatElement>>().size(), 2);
}

// Enter sends as the button does, and the field stays ready for the next line; a box's button is pressed alike.
FLOW_ON(ChatFlow, Chat, IsSentLineByLineWithEnter) {
    SignIn();
    Befriended("Sohrab");
    OpenFriends();
    OpenChat("Sohrab");
    robot.Fill("Popup_FriendlyChat/Message", "One");
    robot.PressKey(Input::Key::Enter);
    robot.WaitForText("One");
    robot.WaitUntil([] { return !Game::ShowLoader(); }, "the answer");
    EXPECT_EQ(robot.Find("Popup_FriendlyChat/Message")->GetComponent<InputField>()->Text(), "");
    robot.Type("Two");
    robot.PressKey(Input::Key::Enter);
    robot.WaitForText("Two");
    EXPECT_THAT(Sent(ProcessCode::AddChat), ElementsAre(HasSubstr("One"), HasSubstr("Two")));

    robot.Back();
    robot.Press("Side/AddFriend");
    robot.Fill("AddBox/Name", "Nobody");
    robot.PressKey(Input::Key::Enter);
    robot.WaitForText(Text(1000 + static_cast<int>(Error::NoSuchNicknameExists)));
}

FLOW_ON(ChatFlow, Chat, KeepsAThirdFriendsLineApart) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    Other& giv = Befriended("Giv");
    OpenFriends();
    OpenChat("Sohrab");
    robot.Fill("Popup_FriendlyChat/Message", "Mine");
    Say(giv, "From Giv");
    Say(sohrab, "From Sohrab");
    gui().CurrentPopup().As<Chat>()->SendChat();  // Before either line is read.
    robot.WaitForText("From Sohrab");
    Frames::StepSeconds(1);

    EXPECT_THAT(History(sohrab.id), ElementsAre("From Sohrab", "Mine"));
    EXPECT_THAT(History(giv.id), ElementsAre("From Giv"));
    EXPECT_EQ(Chat::TotolNews(), 1);
    EXPECT_FALSE(Game::ShowLoader());
}

FLOW_ON(ChatFlow, Chat, SurvivesFailures) {
    tests::ExpectError(" is damaged");
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    Other& giv = Befriended("Giv");
    DataFolder().WriteText(Chat::GetFileName(sohrab.id), "{\"list\": [");
    OpenFriends();
    Say(sohrab, "One");
    Say(giv, "Two");

    for (int opening = 0; opening < 2; ++opening) {
        server.FailNext(ProcessCode::GetChat, Error::NotSuccessfull);
        OpenChat("Sohrab");
        EXPECT_EQ(Bubbles(), 1);
        EXPECT_EQ(Chat::TotolNews(), 1);
        robot.Back();
    }

    Chat::SetTotolNews(0);
    OpenChat("Giv");
    EXPECT_EQ(Chat::TotolNews(), 0);
    server.FailNext(ProcessCode::AddChat, Error::NotSuccessfull);
    Write("Again");
    Frames::StepSeconds(1);
    EXPECT_EQ(gui().CurrentPopup().As<Chat>()->inputField->Text(), "Again");

    // The reply outlives the popup.
    server.DelayNext(ProcessCode::AddChat, 2s);
    robot.Press("Popup_FriendlyChat/Send");
    gui().ClosePopup(true);
    Frames::StepSeconds(3);
    EXPECT_THAT(History(giv.id), ElementsAre("Two", "Again"));
}

FLOW_ON(ChatFlow, Chat, IsKeptForEachAccountOfTheDevice) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    // As it was kept when chats belonged to the device.
    const std::string earlier = "ChatData." + std::to_string(sohrab.id) + ".chat";
    const ChatElement before{.number = 0, .senderProfileID = sohrab.id, .DT = "now", .message = "Before the update"};
    DataFolder().WriteText(earlier, support::ToJson(Chat::ChatData{sohrab.id, 0, {before}}));
    OpenFriends();
    OpenChat("Sohrab");
    EXPECT_TRUE(robot.Sees("Before the update"));
    EXPECT_FALSE(DataFolder().Exists(earlier));
    Write("Mine alone");
    robot.WaitForText("Mine alone");
    robot.Back();

    const std::string own = player().Username();
    player().SetUsername("somebody-else");
    EXPECT_THAT(History(sohrab.id), testing::IsEmpty());
    player().SetUsername(own);
    EXPECT_THAT(History(sohrab.id), ElementsAre("Before the update", "Mine alone"));
}

FLOW_ON(ChatFlow, Chat, FetchesWhatCameMeanwhilePageByPage) {
    CreateAccount();
    standin::TestOptions();  // Sets the key that the other player needs before the client has started.
    Other& sohrab = Befriended("Sohrab");
    for (int number = 1; number <= 130; ++number) Say(sohrab, "Line " + std::to_string(number));
    StartClient();
    WaitForPage("GUI_MainMenu");
    robot.WaitUntil([] { return Chat::TotolNews() == 130; }, "the unread count");

    OpenFriends();
    OpenChat("Sohrab");
    EXPECT_EQ(Sent(ProcessCode::GetChatConfirm).size(), 7);
    EXPECT_EQ(Bubbles(), 100);
    EXPECT_EQ(History(sohrab.id).front(), "Line 31");
    EXPECT_TRUE(robot.Sees("Line 130"));

    // A server that never runs out of pages.
    robot.Back();
    const std::string line = standin::Fields("#", 130, sohrab.id, "now", "Line 130", 1, 130);
    for (int page = 0; page < 60; ++page) server.AnswerNext(ProcessCode::GetChat, {ProcessCode::GetChatResponse, line});
    OpenChat("Sohrab");
    EXPECT_EQ(Sent(ProcessCode::GetChatConfirm).size(), 7 + 50);
}

FLOW_ON(ChatFlow, Chat, WithACompanionIsKeptAcrossARestart) {
    CreateAccount();
    EarlierLife([&] {
        StartClient();
        WaitForPage("GUI_MainMenu");
        OpenFriends();
        robot.Press("RequestsTab");
        Press("Shahrzad", "Requested/Accept");
        robot.Press("FriendsTab");
        OpenChat("Shahrzad");
        Write("درود");
        Write("Hello");
        robot.WaitUntil([] { return Bubbles() == 5; }, "a greeting and two answers");
        Frames::StepSeconds(1);  // For the last answer's confirmation.
    });
    StartClient();
    WaitForPage("GUI_MainMenu");
    OpenFriends();
    EXPECT_FALSE(RowOf("Shahrzad")->Find("Chat/Unread")->ActiveInHierarchy()) << "The answers were read as they came";
    OpenChat("Shahrzad");
    EXPECT_EQ(Bubbles(), 5);
    EXPECT_TRUE(robot.Sees("درود"));
    EXPECT_TRUE(robot.Sees("Hello"));
}

}  // namespace
}  // namespace Lumo::Tarvelund
