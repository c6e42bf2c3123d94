#include "app/account/AccountManager.h"
#include "engine/platform/Folder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "protocol/link/GameClient.h"
#include "social/friends/chat/Popup_FriendlyChat.h"
#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/friends/FriendChat.h"
#include "standin/server/friends/Friends.h"
#include "support/Text.h"
#include "tests/flows/FriendsFlow.h"
#include "tests/harness/RefusingStorage.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using Chat = Popup_FriendlyChat;

class ChatFlow : public FriendsFlow {
protected:
    void Write(const std::string& text) {
        robot.Fill("Popup_FriendlyChat/Message", text);
        robot.Press("Popup_FriendlyChat/Send");
    }

    // Signed in, in the chat with a friend, with a finger on the field.
    Other& TypingToSohrab() {
        SignIn();
        Other& sohrab = Befriended("Sohrab");
        OpenFriends();
        OpenChat("Sohrab");
        robot.Press("Popup_FriendlyChat/Message");
        return sohrab;
    }

    static std::vector<std::string> History(int profileId) {
        std::vector<std::string> lines;
        for (const ChatElement& line : Chat::LoadChatData(profileId).list) lines.push_back(line.message);
        return lines;
    }

    static size_t Bubbles() { return gui().CurrentPopup()->GetComponentsInChildren<UIFriendlyChatItem>().size(); }

    // The texts of the bubbles, the oldest first, as the player reads them.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const auto& bubble : gui().CurrentPopup()->GetComponentsInChildren<UIFriendlyChatItem>())
            texts.insert(texts.begin(), bubble->body->Text());
        return texts;
    }

    // The friend writes while the player's link is down: the server stores the line, and its push reaches nobody.
    void SayWhileAway(const Other& writer, const std::string& text) {
        server.Do([&](standin::World& world) {
            world.Get<standin::FriendChat>().Post(world.accounts.At(writer.id), world.accounts.At(account.id), text);
        });
    }

    void DropLink() {
        server.SetReachable(false);
        robot.WaitFor("Disconnected");
    }

    static std::string Field() { return gui().CurrentPopup().As<Chat>()->inputField->Text(); }

    // The texts of the player's own bubbles, oldest first.
    static std::vector<std::string> OwnBubbles() {
        std::vector<std::string> texts;
        for (const auto bubble : gui().CurrentPopup()->GetComponentsInChildren<UIFriendlyChatItem>()) {
            if (bubble->sceneItem().Name() == "Said") texts.insert(texts.begin(), bubble->body->Text());
        }
        return texts;
    }

    // As a player types: a key every 60 ms, and Return for each line feed.
    void TypeAtPace(std::string_view keys) {
        for (const char32_t key : support::ToUtf32(keys)) {
            robot.Type(support::ToUtf8(key));
            Frames::StepSeconds(0.06f);
        }
    }

    // The texts of the lines in what the client sent, or in what the server pushed to a friend.
    static std::vector<std::string> Texts(const std::vector<std::string>& payloads) {
        std::vector<std::string> texts;
        texts.reserve(payloads.size());
        for (const std::string& payload : payloads) texts.push_back(support::Split(payload, '#').at(3));
        return texts;
    }

    // What the friend was told of, since the last look, once `count` lines have come.
    std::vector<std::string> HeardLines(Other& friendOf, std::size_t count) {
        std::vector<std::string> heard;
        robot.WaitUntil(
            [&] {
                std::ranges::copy(Texts(friendOf.Heard(ProcessCode::AddChatResponse)), std::back_inserter(heard));
                return heard.size() >= count;
            },
            "the lines");
        Frames::StepSeconds(1);  // For a copy that should not come.
        std::ranges::copy(Texts(friendOf.Heard(ProcessCode::AddChatResponse)), std::back_inserter(heard));
        return heard;
    }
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

// Each Return, and each press of the button, sends what was typed since the last one, once and in order, however late
// the answers come: what is typed meanwhile stays in the field, and the button can be pressed.
FLOW_ON(ChatFlow, Chat, KeepsEveryLetterTypedWhileLinesAreOnTheirWay) {
    Other& sohrab = TypingToSohrab();
    std::vector<std::string> written;
    for (const auto delay : {0ms, 300ms, 2000ms}) {
        const std::string round = std::to_string(delay.count());
        for (const std::string& line : {"human" + round, "دوست " + round, "fastA-" + round}) {
            server.DelayNext(ProcessCode::AddChat, delay);
            written.push_back(line);
            if (line.starts_with("fastA")) {
                TypeAtPace(line);
                robot.Press("Popup_FriendlyChat/Send");
                robot.Press("Popup_FriendlyChat/Message");
            } else {
                TypeAtPace(line + "\n");
            }
        }
    }
    robot.WaitUntil([&] { return History(sohrab.id).size() >= written.size(); }, "the last answer");
    EXPECT_THAT(HeardLines(sohrab, written.size()), ElementsAreArray(written));
    EXPECT_THAT(Texts(Sent(ProcessCode::AddChat)), ElementsAreArray(written));
    EXPECT_THAT(History(sohrab.id), ElementsAreArray(written));
    EXPECT_EQ(Bubbles(), written.size());
    EXPECT_FALSE(robot.Sees("…")) << "Every line shows when it was stored";
    EXPECT_EQ(Field(), "");
}

// A line that the server refuses comes back to the field, with the lines that waited behind it, in front of what was
// typed since, and none of them is stored before it.
FLOW_ON(ChatFlow, Chat, PutsARefusedLineBackInFrontOfWhatWasTypedSince) {
    Other& sohrab = TypingToSohrab();
    server.DelayNext(ProcessCode::AddChat, 1s);
    server.FailNext(ProcessCode::AddChat, Error::NotSuccessfull);
    TypeAtPace("One\nTwo\nFour\nFi");
    EXPECT_TRUE(robot.Sees("Four")) << "A line shows at once";
    EXPECT_EQ(robot.Obstacle("Popup_FriendlyChat/Send"), "") << "Nothing covers the chat while a line is on its way";
    robot.WaitUntil([] { return Field() != "Fi"; }, "the refusal");
    EXPECT_EQ(Field(), "Two Four Fi");
    TypeAtPace("ve\n");
    EXPECT_THAT(HeardLines(sohrab, 2), ElementsAre("One", "Two Four Five"));
    EXPECT_THAT(Texts(Sent(ProcessCode::AddChat)), ElementsAre("One", "Two", "Two Four Five"));
    EXPECT_EQ(Bubbles(), 2);
    EXPECT_EQ(Field(), "");

    // Whole, though the two are longer together than the field takes.
    const std::string refused(150, 'x');
    const std::string typedSince(100, 'y');
    server.DelayNext(ProcessCode::AddChat, 10s);
    server.FailNext(ProcessCode::AddChat, Error::NotSuccessfull);
    robot.Type("Six\n" + refused + "\n" + typedSince);
    robot.WaitUntil([&] { return Field() != typedSince; }, "the second refusal");
    EXPECT_EQ(Field(), refused + " " + typedSince);
}

// What was sent goes on when the chat is closed, also after an answer that the link had to ask for again; what fails
// meanwhile is in the field when the chat is opened again.
FLOW_ON(ChatFlow, Chat, SendsWhatWasWrittenWhenTheChatIsClosed) {
    GameClient::SetTransportTimes(
        {.ThreadSleepTime = 2ms, .WaitTimeTotalSecound = 150ms, .WaitTimeReceiveKeepAlivePacket = 30s});
    awaitsLostAnswers = true;
    Other& sohrab = TypingToSohrab();
    server.LoseNext(ProcessCode::AddChat);
    TypeAtPace("Lost once\nBehind it\nLast");
    robot.Press("Popup_FriendlyChat/Send");
    gui().ClosePopup(true);
    EXPECT_THAT(HeardLines(sohrab, 3), ElementsAre("Lost once", "Behind it", "Last"));
    EXPECT_THAT(History(sohrab.id), ElementsAre("Lost once", "Behind it", "Last"));

    OpenChat("Sohrab");
    robot.Press("Popup_FriendlyChat/Message");
    server.DelayNext(ProcessCode::AddChat, 1s);
    server.FailNext(ProcessCode::AddChat, Error::NotSuccessfull);
    TypeAtPace("Sure\nNot sure\n");
    robot.Back();
    Frames::StepSeconds(2);
    OpenChat("Sohrab");
    EXPECT_EQ(Field(), "Not sure");
    EXPECT_THAT(History(sohrab.id), ElementsAre("Lost once", "Behind it", "Last", "Sure"));
}

// Return sends the line in the field as a tap of Send does, and a Return that follows at once finds the field empty. A
// chat sends lines, not a name or a code: the next line, typed and sent while the first is still on its way, goes too,
// behind it.
FLOW_ON(ChatFlow, Chat, ReturnSendsEachLineOnceAndInTheirOrder) {
    Other& sohrab = TypingToSohrab();
    server.DelayNext(ProcessCode::AddChat, 1s);
    TypeAtPace("First");
    robot.Type("\n");
    Frames::StepSeconds(0.04f);
    robot.Type("\n");
    TypeAtPace("Second\n");
    EXPECT_EQ(Field(), "");
    EXPECT_THAT(HeardLines(sohrab, 2), ElementsAre("First", "Second"));
    EXPECT_THAT(History(sohrab.id), ElementsAre("First", "Second"));
}

// A line goes under the account that wrote it, and into that account's history, though the player logs in to another
// while it waits: what has not gone by then waits in the field of that account's chat.
FLOW_ON(ChatFlow, Chat, KeepsEachLineWithTheAccountThatWroteIt) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    const std::string writer = player().Username();
    const std::string password = player().Password();
    OpenFriends();
    OpenChat("Sohrab");
    robot.Press("Popup_FriendlyChat/Message");
    server.DelayNext(ProcessCode::AddChat, 2s);
    TypeAtPace("Mine\nAlso mine\nStill mine\n");
    // Sohrab's friend too, so that the server would take a line from it.
    const standin::AccountLogin other = server.CreateAccount();
    server.Do([&](standin::World& world) {
        standin::Friends::Befriend(world.accounts.At(other.id), world.accounts.At(sohrab.id));
    });
    AccountManager::LoginWithUserPass(other.user, other.password, [](std::optional<Error>) {}, true);
    robot.WaitUntil([&] { return player().Username() == other.user; }, "the other account");
    Frames::StepSeconds(4);
    std::vector<std::string> senders;
    for (const std::string& heard : sohrab.Heard(ProcessCode::AddChatResponse)) {
        senders.push_back(support::Split(heard, '#').at(1) + " " + support::Split(heard, '#').at(3));
    }
    const std::string id = std::to_string(account.id);
    EXPECT_THAT(senders, ElementsAre(id + " Mine", id + " Also mine"));
    EXPECT_THAT(History(sohrab.id), testing::IsEmpty()) << "The other account's";

    AccountManager::LoginWithUserPass(writer, password, [](std::optional<Error>) {}, true);
    robot.WaitUntil([&] { return player().Username() == writer; }, "the writer's account");
    EXPECT_THAT(History(sohrab.id), ElementsAre("Mine", "Also mine"));
    Frames::StepSeconds(2);  // For the menu that the login opens again.
    OpenFriends();
    OpenChat("Sohrab");
    EXPECT_EQ(Field(), "Still mine");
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

// A history of the device that the phone would not let be read when the chat first opened goes to the account still,
// and shows once it can be read.
FLOW_ON(ChatFlow, Chat, AHistoryOfTheDeviceThatMayNotBeReadIsKeptForTheAccount) {
    tests::ExpectError("Can't read file");
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    const std::string earlier = "ChatData." + std::to_string(sohrab.id) + ".chat";
    const ChatElement before{.number = 0, .senderProfileID = sohrab.id, .DT = "now", .message = "Before the update"};
    DataFolder().WriteText(earlier, support::ToJson(Chat::ChatData{sohrab.id, 0, {before}}));
    {
        tests::RefusingStorage storage;
        storage.Refuse("ChatData.", tests::RefusingStorage::Access::Read, std::errc::permission_denied);
        OpenFriends();
        OpenChat("Sohrab");
        EXPECT_FALSE(robot.Sees("Before the update"));
        robot.Back();
    }
    OpenChat("Sohrab");
    EXPECT_TRUE(robot.Sees("Before the update"));
    EXPECT_FALSE(DataFolder().Exists(earlier));
    EXPECT_THAT(History(sohrab.id), ElementsAre("Before the update"));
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

// A line is confirmed only once every line before it is on the phone, for the server forgets what is confirmed: lines
// whose pushes were lost show when the next one comes, and what was written while the link was down shows once it is
// back, with no newer line to bring it. Each once, in the server's order, and read as it shows.
FLOW_ON(ChatFlow, Chat, WhatAFriendWritesWhileTheLinkIsDownArrivesOnceInOrder) {
    Other& sohrab = TypingToSohrab();
    Say(sohrab, "one");
    robot.WaitForText("one");
    // As on a link that dropped just after the server wrote them.
    server.DropNextPush(ProcessCode::AddChatResponse);
    server.DropNextPush(ProcessCode::AddChatResponse);
    for (const char* line : {"two", "three", "four"}) Say(sohrab, line);
    robot.WaitUntil([] { return Bubbles() == 4; }, "the lines whose pushes were lost");
    EXPECT_THAT(Shown(), ElementsAre("one", "two", "three", "four"));
    Frames::StepSeconds(1);  // For the last page, which is empty.

    DropLink();
    SayWhileAway(sohrab, "five");
    SayWhileAway(sohrab, "six");
    server.SetReachable(true);
    robot.WaitUntil([] { return Bubbles() == 6; }, "what came while the link was down");
    Frames::StepSeconds(1);  // For a copy that should not come.
    const std::vector<std::string> all{"one", "two", "three", "four", "five", "six"};
    EXPECT_THAT(Shown(), ElementsAreArray(all));
    EXPECT_THAT(History(sohrab.id), ElementsAreArray(all));
    EXPECT_EQ(Chat::TotolNews(), 0);

    robot.Back();
    OpenChat("Sohrab");
    EXPECT_THAT(Shown(), ElementsAreArray(all));
    EXPECT_EQ(Chat::TotolNews(), 0);
}

// With the chat closed, what came while the link was down is counted once it is back.
FLOW_ON(ChatFlow, Chat, WhatCameWhileTheLinkWasDownIsCountedUnread) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    Befriended("Giv");
    OpenFriends();
    Say(sohrab, "one");
    robot.WaitUntil([] { return Chat::TotolNews() == 1; }, "the first line");

    DropLink();
    SayWhileAway(sohrab, "two");
    SayWhileAway(sohrab, "three");
    server.SetReachable(true);
    robot.WaitUntil([] { return Chat::TotolNews() == 3; }, "the lines that came meanwhile");
    EXPECT_EQ(Chat::LoadChatData(sohrab.id).news, 3);
    EXPECT_TRUE(RowOf("Sohrab")->Find("Chat/Unread")->ActiveInHierarchy());
    EXPECT_FALSE(RowOf("Giv")->Find("Chat/Unread")->ActiveInHierarchy());

    OpenChat("Sohrab");
    EXPECT_THAT(Shown(), ElementsAre("one", "two", "three"));
    EXPECT_EQ(Chat::TotolNews(), 0);
}

// While both write at once, the player's line shows where Return was pressed; once the server has stored it, it takes
// the place that the server gave it, so that both windows show the exchange in one order.
FLOW_ON(ChatFlow, Chat, AnOwnLineTakesTheServersPlaceOnceItIsStored) {
    Other& sohrab = TypingToSohrab();
    Say(sohrab, "hello");
    robot.WaitForText("hello");
    server.SetStalled(true);
    Write("mine");
    robot.WaitForText("mine");
    SayWhileAway(sohrab, "theirs");  // Stored before the player's line, which has not reached the server.
    server.SetStalled(false);
    robot.WaitUntil([&] { return Bubbles() == 3 && !robot.Sees("…"); }, "the friend's line and the answer");
    EXPECT_THAT(Shown(), ElementsAre("hello", "theirs", "mine"));
    EXPECT_THAT(History(sohrab.id), ElementsAre("hello", "theirs", "mine"));
    robot.Back();
    OpenChat("Sohrab");
    EXPECT_THAT(Shown(), ElementsAre("hello", "theirs", "mine"));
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

// The field keeps the focus through a press of Send, as through Return, so that what is typed next lands in it. A line
// that is blank once trimmed is not sent, by the button or by Return, and stays in the field.
FLOW_ON(ChatFlow, Chat, KeepsTheFieldReadyAfterSendAndSendsNoBlankLine) {
    Other& sohrab = TypingToSohrab();
    TypeAtPace("One");
    robot.Press("Popup_FriendlyChat/Send");
    TypeAtPace("Two\n");
    TypeAtPace("Three");
    robot.Press("Popup_FriendlyChat/Send");
    TypeAtPace("Fo");
    EXPECT_EQ(Field(), "Fo");
    EXPECT_TRUE(gui().CurrentPopup().As<Chat>()->inputField->IsFocused());

    for (const std::string blank : {" ", "    ", "\u00A0\u2003\u3000"}) {
        robot.Fill("Popup_FriendlyChat/Message", blank);
        robot.Press("Popup_FriendlyChat/Send");
        robot.PressKey(Input::Key::Enter);
        EXPECT_EQ(Field(), blank);
    }
    EXPECT_THAT(HeardLines(sohrab, 3), ElementsAre("One", "Two", "Three"));
    EXPECT_THAT(Texts(Sent(ProcessCode::AddChat)), ElementsAre("One", "Two", "Three"));
    EXPECT_EQ(Bubbles(), 3);
}

// Nothing covers the chat while its own history is on its way from a server that does not answer: the player types,
// sends and closes it meanwhile, as while lines are on their way.
FLOW_ON(ChatFlow, Chat, CanBeTypedInAndClosedWhileItsHistoryIsOnItsWay) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    Say(sohrab, "Waiting for you");
    OpenFriends();
    server.DelayNext(ProcessCode::GetChat, std::chrono::seconds(20));
    Press("Sohrab", "Chat");
    Frames::StepSeconds(1);
    ASSERT_TRUE(gui().CurrentPopup().As<Chat>());
    EXPECT_FALSE(Game::ShowLoader());
    EXPECT_EQ(robot.Obstacle("Popup_FriendlyChat/Message"), "");
    robot.Press("Popup_FriendlyChat/Message");
    TypeAtPace("Typed meanwhile\n");
    EXPECT_EQ(Field(), "") << "The line is on its way";
    EXPECT_THAT(OwnBubbles(), ElementsAre("Typed meanwhile"));
    robot.Back();
    Frames::StepSeconds(1);
    EXPECT_FALSE(gui().CurrentPopup().As<Chat>()) << "Closed while its history was on its way";
    EXPECT_EQ(robot.Obstacle(RowOf("Sohrab")->Find("Chat")), "");

    Frames::StepSeconds(20);
    EXPECT_FALSE(Game::ShowLoader());
    EXPECT_THAT(HeardLines(sohrab, 1), ElementsAre("Typed meanwhile"));
    OpenChat("Sohrab");
    robot.WaitForText("Waiting for you");
    EXPECT_THAT(OwnBubbles(), ElementsAre("Typed meanwhile"));
}

// The server forgets what is confirmed, so a page shows before it is confirmed: a chat that is closed while the
// answer to that confirmation waits has shown the player every line that the server no longer counts unread, and
// shows each once when it is opened again.
FLOW_ON(ChatFlow, Chat, ShowsAPageBeforeItIsConfirmed) {
    CreateAccount();
    standin::TestOptions();  // Sets the key that the other player needs before the client has started.
    Other& sohrab = Befriended("Sohrab");
    std::vector<std::string> said;
    for (int line = 1; line <= 3; ++line) said.push_back("Line " + std::to_string(line));
    for (const std::string& text : said) Say(sohrab, text);
    StartClient();
    WaitForPage("GUI_MainMenu");
    robot.WaitUntil([] { return Chat::TotolNews() == 3; }, "the lines to be counted");
    OpenFriends();
    ASSERT_THAT(History(sohrab.id), testing::IsEmpty()) << "Only the server has them";
    server.DelayNext(ProcessCode::GetChatConfirm, std::chrono::seconds(20));
    Press("Sohrab", "Chat");
    robot.WaitUntil([&] { return server.Requests(ProcessCode::GetChatConfirm).size() == 1; }, "the confirmation");
    Frames::Step();
    ASSERT_FALSE(gui().CurrentPopup().As<Chat>()->ShowsHistory());
    EXPECT_THAT(Shown(), ElementsAreArray(said)) << "Confirmed, and so no longer unread";
    robot.Back();
    Frames::StepSeconds(1);
    ASSERT_FALSE(gui().CurrentPopup().As<Chat>());
    EXPECT_EQ(Chat::TotolNews(), 0);

    Frames::StepSeconds(20);
    OpenChat("Sohrab");
    robot.WaitUntil([] { return gui().CurrentPopup().As<Chat>()->ShowsHistory(); }, "the history");
    EXPECT_THAT(Shown(), ElementsAreArray(said));
    EXPECT_THAT(History(sohrab.id), ElementsAreArray(said));
}

// While the link is down, what the player writes waits on the device, so nothing covers an open chat meanwhile: Enter
// and the Send button send as ever, the field keeps every letter typed after them, and each line goes once the link is
// back, on its own.
FLOW_ON(ChatFlow, Chat, TakesLinesWhileTheLinkIsDown) {
    Other& sohrab = TypingToSohrab();
    const engine::Vec2 send = robot.Reach("Popup_FriendlyChat/Send");
    DropLink();
    TypeAtPace("Returned while away\n");
    TypeAtPace("Sent with the button");
    robot.PressAt(send);
    TypeAtPace("Typed after the button\n");
    TypeAtPace("Still here");
    EXPECT_EQ(Field(), "Still here");
    EXPECT_THAT(OwnBubbles(), ElementsAre("Returned while away", "Sent with the button", "Typed after the button"));
    server.SetReachable(true);
    robot.WaitUntilGone("Disconnected");
    robot.WaitUntil([&] { return History(sohrab.id).size() == 3; }, "the lines to be stored");
    EXPECT_THAT(History(sohrab.id),
                ElementsAre("Returned while away", "Sent with the button", "Typed after the button"));
    EXPECT_THAT(Texts(Sent(ProcessCode::AddChat)),
                ElementsAre("Returned while away", "Sent with the button", "Typed after the button"));
    EXPECT_EQ(Field(), "Still here");
    EXPECT_TRUE(gui().CurrentPopup().As<Chat>()->inputField->IsFocused());
}

// A server that had a line already may say no more than that: the line is not put back in the field to be sent again,
// and the next goes.
FLOW_ON(ChatFlow, Chat, ALineThatTheServerHadAlreadyIsNotSentAgain) {
    Other& sohrab = TypingToSohrab();
    server.DuplicateNext(ProcessCode::AddChat);
    TypeAtPace("Had it\nNext\n");
    EXPECT_THAT(HeardLines(sohrab, 2), ElementsAre("Had it", "Next"));
    EXPECT_EQ(Field(), "");
    EXPECT_THAT(Texts(Sent(ProcessCode::AddChat)), ElementsAre("Had it", "Next"));
    EXPECT_THAT(OwnBubbles(), ElementsAre("Had it", "Next"));
    EXPECT_FALSE(robot.Sees("…"));
}

// What the player wrote is on the device until the server has stored it. The game was killed while the server held
// back the answer to a line that it had stored, and before the line behind it had gone: after a restart both go under
// the account that wrote them, the first under what it first went out under, so that the server knows it by the
// answer that it keeps with the line, and both are the player's own in the chat, once each, in both histories.
FLOW_ON(ChatFlow, Chat, KeepsWhatWasWrittenUntilTheServerHasStoredIt) {
    CreateAccount();
    standin::TestOptions();  // Sets the key that the other player needs before the client has started.
    Other& sohrab = Befriended("Sohrab");
    server.DelayNext(ProcessCode::AddChat, std::chrono::minutes(10));
    EarlierLife([&] {
        StartClient();
        WaitForPage("GUI_MainMenu");
        OpenFriends();
        OpenChat("Sohrab");
        robot.Press("Popup_FriendlyChat/Message");
        TypeAtPace("Stored before the quit\nNever sent\n");
        Frames::StepSeconds(1);
    });
    server.WaitUntilIdle();
    const std::vector<std::string> heardBefore = sohrab.Heard(ProcessCode::AddChatResponse);
    ASSERT_THAT(Texts(heardBefore), ElementsAre("Stored before the quit"));
    ASSERT_EQ(server.Requests(ProcessCode::AddChat).size(), 1);

    StartClient();
    WaitForPage("GUI_MainMenu");
    robot.WaitUntil([&] { return History(sohrab.id).size() >= 2; }, "both lines to be stored");
    EXPECT_THAT(History(sohrab.id), ElementsAre("Stored before the quit", "Never sent"));
    EXPECT_THAT(HeardLines(sohrab, 1), ElementsAre("Never sent"));
    const std::vector<standin::Received> sent = server.Requests(ProcessCode::AddChat);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[1].number, sent[0].number) << "The line that went out goes again as it went";
    EXPECT_EQ(sent[1].payload, sent[0].payload);
    EXPECT_NE(sent[2].number, sent[0].number);
    for (const standin::Received& request : sent) EXPECT_EQ(request.account, account.id);
    EXPECT_FALSE(sent[1].resent) << "Carried out again, its frame long forgotten: the line's own memory knows it";

    OpenFriends();
    OpenChat("Sohrab");
    EXPECT_THAT(OwnBubbles(), ElementsAre("Stored before the quit", "Never sent"));
    EXPECT_EQ(Bubbles(), 2);
    // The friend's history is what the server keeps for the friend.
    std::vector<std::string> theirs;
    for (const ChatElement& line :
         sohrab.Ask(ProcessCode::GetChat, standin::Fields("#", -1, -1, account.id, 1)).As<std::vector<ChatElement>>())
        theirs.push_back(line.message);
    EXPECT_THAT(theirs, ElementsAre("Stored before the quit", "Never sent"));
}

// Lines that the phone will not let be kept go with the run; as it stops, the log names what is lost.
FLOW_ON(ChatFlow, Chat, NamesWhatCannotBeKeptWhenTheGameStops) {
    tests::ExpectError("Can't save the file");
    tests::ExpectError("cannot be written as the game stops; these lines of this run are lost with it:");
    tests::ExpectError("The lines that the server had not stored cannot be kept in ");
    Other& sohrab = TypingToSohrab();
    Say(sohrab, "On the disk");
    robot.WaitForText("On the disk");
    tests::RefusingStorage storage;
    storage.Refuse("ChatData.", tests::RefusingStorage::Access::Write, std::errc::no_space_on_device);
    storage.Refuse("Outbox", tests::RefusingStorage::Access::Write, std::errc::no_space_on_device);
    Say(sohrab, "Only in memory");
    Say(sohrab, "Also in memory");
    robot.WaitForText("Also in memory");
    server.DelayNext(ProcessCode::AddChat, std::chrono::minutes(10));
    TypeAtPace("Not stored yet\n");
    Write("Nor this");
    Frames::StepSeconds(1);
    Loop::Stop();
    const auto logged = [](std::string_view text) { return tests::WasLogged(text); };
    EXPECT_TRUE(logged(": Only in memory"));
    EXPECT_TRUE(logged(": Also in memory"));
    EXPECT_TRUE(logged(": Not stored yet"));
    EXPECT_TRUE(logged(": Nor this"));
    EXPECT_FALSE(logged(": On the disk"));
}

}  // namespace
}  // namespace Lumo::Tarvelund
