/*
 * Plays the friends page through a robot at the client's screen, while the other players take part
 * as protocol clients on the same test server. The helpers make such players, set up bonds on the
 * server, speak for them and find their rows on the page; the flows below build on them, and so
 * does a class derived from FriendsFlow. Checks look at both ends: what the page shows, and what
 * the server holds or was sent. Befriended(), Say() and ChallengeBy() name the player by
 * account.id, so a flow signs in before it calls them.
 */
#include "tests/flows/FriendsFlow.h"

#include "engine/platform/Settings.h"
#include "social/friends/FriendRows.h"
#include "social/friends/GUI_Friendly.h"
#include "social/friends/chat/Popup_FriendlyChat.h"
#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/friends/FriendlyChips.h"
#include "standin/server/friends/Friends.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"

namespace Lumo::Tarvelund {

using standin::Fields;

// Whatever Take() hands over under another code is dropped here, not kept for a later call. The
// result is empty when nothing matched.
std::vector<std::string> FriendsFlow::Other::Heard(ProcessCode pushed) {
    std::vector<std::string> payloads;
    for (const standin::Message& message : Take()) {
        if (message.code == pushed) payloads.push_back(message.payload);
    }
    return payloads;
}

// The figures follow from how many players were made before, so a flow can expect them: the first
// has level 7, league 1, 131 wins and 48 losses, the second level 10, league 2, 148 wins and 57
// losses. Leagues run from 1 to 6 and start over with the seventh player. Making the players in
// another order changes what their rows show.
FriendsFlow::Other& FriendsFlow::Stranger(const std::string& name) {
    const int number = static_cast<int>(others_.size());
    const auto login = server.CreateAccount([&](standin::Account& made) {
        made.Edit<standin::Identity>().nickname = name;
        standin::Career& career = made.Edit<standin::Career>();
        career.xp = standin::XpOfLevel(7 + 3 * number);
        career.league = 1 + number % 6;
        career.wins = 131 + 17 * number;
        career.losses = 48 + 9 * number;
    });
    server.LeaveUncounted(login.id);
    // The players live in a std::list, so a reference given out earlier stays valid when more are
    // added. A vector could move them and leave the flows' references dangling.
    Other& other = others_.emplace_back(server);
    other.id = login.id;
    EXPECT_EQ(other.LogIn(login.user, login.password).error, Error::NoError);
    return other;
}

// Makes the bond straight in the server's world, with no request and no answer, then pushes the
// new list to the player alone. The client learns of the friend by that push, so a caller that
// needs the row waits for it with RowOf().
FriendsFlow::Other& FriendsFlow::Befriended(const std::string& name) {
    Other& other = Stranger(name);
    server.Do([&](standin::World& world) {
        standin::Friends::Befriend(world.accounts.At(account.id), world.accounts.At(other.id));
        world.Get<standin::Friends>().PushList(world.accounts.At(account.id));
    });
    return other;
}

void FriendsFlow::Say(Other& writer, const std::string& text) {
    EXPECT_EQ(writer.Ask(ProcessCode::AddChat, Fields("#", 0, account.id, 1, text)).error, Error::NoError);
}

// The payload serves as the challenge's number: an answer is heard as this number followed by
// "#1#" or "#2#" and the player's name.
std::string FriendsFlow::ChallengeBy(Other& challenger) {
    const standin::Message reply = challenger.Ask(ProcessCode::ChallengePlayer, std::to_string(account.id));
    EXPECT_EQ(reply.error, Error::NoError);
    return reply.payload;
}

void FriendsFlow::OpenFriends() {
    robot.Press("GUI_MainMenu/Friends");
    WaitForPage("GUI_Friendly");
}

void FriendsFlow::OpenChat(const std::string& name) {
    Press(name, "Chat");
    robot.Reach("Popup_FriendlyChat/Send");
    // The button can be in reach before the history has come, so the flow waits for both. While
    // another popup is on top the cast gives null, and the wait goes on.
    const auto showsHistory = [] {
        const auto chat = Base::guiManager().CurrentPopup().As<Popup_FriendlyChat>();
        return chat && chat->ShowsHistory();
    };
    robot.WaitUntil(showsHistory, "the chat's history");
}

// Looks through the current page's rows anew at each try, since a row may appear only after a
// push. The name has to equal the nickname exactly, markup included. If several rows bear it, the
// last one found is returned.
Ref<SceneItem> FriendsFlow::RowOf(const std::string& name) {
    Ref<SceneItem> found;
    const auto isListed = [&] {
        for (const auto row : gui().CurrentPage()->GetComponentsInChildren<UIFriendItemBase>()) {
            if (row->FriendData()->NickName == name) found = row->sceneItem();
        }
        return static_cast<bool>(found);
    };
    robot.WaitUntil(isListed, "the row of " + name);
    return found;
}

// Frames run for 0.3 seconds first, so that a request just made by the client can reach the
// server; a wait that calls this therefore moves time on as well. The list is not emptied by
// reading: the chips flow counts 2 requests and later 3.
std::vector<std::string> FriendsFlow::Sent(ProcessCode code) {
    Frames::StepSeconds(0.3f);
    std::vector<std::string> payloads;
    for (const standin::Received& request : server.Requests(code)) payloads.push_back(request.payload);
    return payloads;
}

BILINGUAL_FLOW_ON(FriendsFlow, Friends, AreAskedAnsweredAndRemoved) {
    SignIn();
    Other& sohrab = Stranger("Sohrab");
    Other& shirin = Stranger("شیرین");
    Other& pest = Stranger("<b>Zahhak</b>");
    // These two ask the player, whose nickname is Rostam, hence the 2 on the badge. Shirin does
    // not ask: the player asks her below.
    for (Other* asker : {&sohrab, &pest}) asker->Ask(ProcessCode::RequestFriendship, "Rostam");
    EXPECT_EQ(robot.TextOf(robot.WaitFor("GUI_MainMenu/Friends/Badge")), Base::PersianText(2));
    OpenFriends();
    Picture("GUI_Friendly_Empty");

    robot.Press("Side/AddFriend");
    robot.Fill("AddBox/Name", "Nobody");
    robot.Press("AddBox/Send");
    robot.WaitForText(Text(1000 + static_cast<int>(Error::NoSuchNicknameExists)));
    Frames::StepSeconds(5);
    // Typed with spaces around it and with the Arabic yeh, U+064A, where the nickname has the
    // Persian one. The payload checked below must be trimmed and carry the Persian letter.
    robot.Fill("AddBox/Name", " ش\u064Aر\u064Aن ");
    Picture("UIFriendlyAddFriend");
    robot.Press("AddBox/Send");
    robot.WaitForText(Text(101341));
    EXPECT_EQ(Sent(ProcessCode::RequestFriendship).back(), "شیرین");

    robot.Press("RequestsTab");
    EXPECT_TRUE(robot.Sees("<b>Zahhak</b>"));
    Press("<b>Zahhak</b>", "Requested/Block");
    robot.WaitFor("Blocked/Unblock");
    EXPECT_TRUE(robot.Sees(Text(202009), RowOf("شیرین")));
    Picture("GUI_Friendly_Requests", 4);
    robot.Press("Blocked/Unblock");
    Press("<b>Zahhak</b>", "Requested/Reject");
    Press("Sohrab", "Requested/Accept");
    Press("Shahrzad", "Requested/Accept");
    // Shirin accepts the request that the player sent from the box, so this friendship is closed
    // from the other side.
    shirin.Ask(ProcessCode::SetFriendshipState, Fields("#", account.id, FriendRequest::Accepted));
    robot.WaitForText(Text(202008));
    EXPECT_THAT(server.Read<standin::Circle>(pest.id).bonds, testing::IsEmpty());

    robot.Press("FriendsTab");
    // Two friends who cannot be challenged, one disconnected and one with status 4: their Fight
    // buttons are obstructed below, while Sohrab's is free, which an empty obstacle means.
    Befriended("Tahmineh").Disconnect();
    Befriended("گیو").Ask(ProcessCode::SetProfileAvailibilityStatus, "4");
    Picture("GUI_Friendly");
    EXPECT_EQ(FriendsManager::TotalListChanges(), 0);
    // Sohrab was the first player made, number 0, so his wins are 131 + 17 * 0.
    EXPECT_EQ(robot.TextOf(RowOf("Sohrab")->Find("Wins/Count")), Base::PersianText(131));
    EXPECT_TRUE(robot.Sees(Text(101320, 7), RowOf("Sohrab")));
    EXPECT_EQ(robot.Obstacle(RowOf("Sohrab")->Find("Fight")), "");
    EXPECT_NE(robot.Obstacle(RowOf("Tahmineh")->Find("Fight")), "");
    EXPECT_NE(robot.Obstacle(RowOf("گیو")->Find("Fight")), "");

    Press("Sohrab", "Who");
    robot.Reach("Popup_ProfileSummary/Close");
    EXPECT_FALSE(robot.Find("Popup_ProfileSummary/AddFriend"));
    robot.Back();

    Press("Sohrab", "Remove");
    Picture("Popup_ConfirmBox_RemoveFriend");
    robot.Press("Popup_ConfirmBox/Ok");
    Frames::StepSeconds(1);
    EXPECT_FALSE(robot.Sees("Sohrab"));
    // The rows are numbered afresh after a removal, and the bond has to be gone from Sohrab's
    // record too, not just from the player's list.
    EXPECT_EQ(robot.TextOf(RowOf("Shahrzad")->Find("Index")), Base::PersianText(1));
    EXPECT_THAT(server.Read<standin::Circle>(sohrab.id).bonds, testing::IsEmpty());
}

// A player without friends is told so at every poll, in an empty list. That is no friend that cannot be read: nothing
// is logged of it or sent to analytics as an error, and the page says that there are none.
FLOW_ON(FriendsFlow, Friends, HavingNoneIsNoFault) {
    SignIn();
    OpenFriends();
    const auto polls = [&] {
        return std::ranges::count_if(Sent(ProcessCode::GetProfileAvailibilityStatus),
                                     [](const std::string& counts) { return counts.starts_with("1#0#"); });
    };
    robot.WaitUntil([&] { return polls() >= 2; }, "two polls");
    EXPECT_THAT(Sent(ProcessCode::GetFriends), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(robot.Sees(Text(202007), "Lists/Friends/Empty"));
    EXPECT_FALSE(tests::WasLogged("[Parser] Left out"));
    std::vector<std::string> errors;
    for (const auto& call : phone().Calls("GameAnalytics.addErrorEvent")) errors.push_back(call.Text(1));
    EXPECT_THAT(errors, testing::IsEmpty());
}

// The friends' status, which the menu asks for again and again by itself, is the client's own doing: a refusal of it
// comes up with no words over the page.
FLOW_ON(FriendsFlow, Menu, APollThatIsRefusedSaysNothing) {
    SignIn();
    // Counted before the refusal is set up, so that the wait ends with a poll that came
    // afterwards. The second that follows gives a message time to appear before its absence is
    // checked.
    const size_t before = Sent(ProcessCode::GetProfileAvailibilityStatus).size();
    server.FailNext(ProcessCode::GetProfileAvailibilityStatus, Error::NotSuccessfull);
    robot.WaitUntil([&] { return Sent(ProcessCode::GetProfileAvailibilityStatus).size() > before; }, "the next poll");
    Frames::StepSeconds(1);
    EXPECT_FALSE(robot.Sees(Text(1000 + static_cast<int>(Error::NotSuccessfull))));
}

// A full fetch whose answer is empty carries no list: the friends that the client knows, and their stored copy, stay as
// they are, and what waited for the fetch goes on.
FLOW_ON(FriendsFlow, Friends, StayWhenAFetchBringsNoList) {
    SignIn();
    Befriended("Giv");
    OpenFriends();
    RowOf("Giv");
    // The assertion ends the flow if nothing was stored, for comparing two empty copies later
    // would prove nothing.
    const std::string stored = engine::Settings::GetString("FriendsManager.FriendList.1");
    ASSERT_THAT(stored, testing::HasSubstr("Giv"));

    // The answer has a code and no payload. The callback must run all the same, as callers of the
    // fetch wait for it.
    server.AnswerNext(ProcessCode::GetFriends, {ProcessCode::GetFriendsResponse});
    bool fetched = false;
    FriendsManager::GetFriendsFromServer([&] { fetched = true; });
    robot.WaitUntil([&] { return fetched; }, "the fetch");
    EXPECT_THAT(FriendsManager::FriendList(), testing::SizeIs(1));
    EXPECT_EQ(engine::Settings::GetString("FriendsManager.FriendList.1"), stored);
    EXPECT_TRUE(robot.Sees("Giv"));
    EXPECT_FALSE(tests::WasLogged("[Parser] Left out"));
}

// One push names Zal alone, so Giv and Tus leave the list together. Zal, who came third, must then
// be numbered 1, with no gap left by the two.
FLOW_ON(FriendsFlow, Friends, CloseRanksWhenSeveralGoAtOnce) {
    SignIn();
    for (const char* name : {"Giv", "Tus"}) Befriended(name);
    const int last = Befriended("Zal").id;
    OpenFriends();
    server.Push({ProcessCode::GetprofileAvailibilityStatusResponse, Fields("@", "all^" + std::to_string(last), 4)});
    robot.WaitForText(Text(202024));
    EXPECT_EQ(robot.TextOf(RowOf("Zal")->Find("Index")), Base::PersianText(1));
}

BILINGUAL_FLOW_ON(FriendsFlow, Friends, SeeThePlayersStatus) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    // Asks as Sohrab, whose first friend is the player, so this is the status that others are
    // given and not what the page claims.
    const auto seen = [&] {
        Frames::StepSeconds(1);
        return sohrab.Ask(ProcessCode::GetFriends).As<std::vector<Friend>>().at(0).ProfileStatus;
    };
    OpenFriends();
    robot.Press("Side/SetStatus");
    Picture("UIFriendlySetStatus");
    robot.Press("StatusBox/Ready");
    EXPECT_EQ(seen(), ProfileSatusEnum::Ready);

    // The server refuses this change, so Sohrab still gets Ready, although Busy was pressed.
    server.FailNext(ProcessCode::SetProfileAvailibilityStatus, Error::NotSuccessfull);
    robot.Press("Side/SetStatus");
    robot.Press("StatusBox/Busy");
    EXPECT_EQ(seen(), ProfileSatusEnum::Ready);
    EXPECT_TRUE(robot.Sees(Text(202023), "Side/SetStatus"));

    robot.Back();
    WaitForPage("GUI_MainMenu");
    EXPECT_EQ(seen(), ProfileSatusEnum::Online);
}

FLOW_ON(FriendsFlow, Friends, PageWaitsForItsOwnStatus) {
    using namespace std::chrono_literals;
    SignIn();
    Frames::StepSeconds(2);
    // Holds the page back for two seconds. Waiting for the request to arrive makes sure that the
    // push from Befriended() falls within that time.
    server.DelayNext(ProcessCode::GetFriendlyChipCount, 2s);
    robot.Press("GUI_MainMenu/Friends");
    robot.WaitUntil([&] { return !server.Requests(ProcessCode::GetFriendlyChipCount).empty(); }, "the page");
    Befriended("Sohrab");  // Its push comes under the code that the page waits for.
    WaitForPage("GUI_Friendly");
    EXPECT_TRUE(robot.Sees(Text(202021), "Side/SetStatus"));
    EXPECT_TRUE(RowOf("Sohrab"));
}

BILINGUAL_FLOW_ON(FriendsFlow, Friends, ChipsGrowBackAndCanBeBought) {
    // Two chips are taken from the account beforehand, so the page starts at 3 and there is room
    // to buy one and to regrow another up to 5.
    SignIn(
        [](standin::Account& made) { made.Edit<standin::Inventory>().Take(standin::Asset::FriendlyChip_30, 2, {}); });
    const auto waitForChips = [&](int count) {
        robot.WaitUntil([&] { return robot.TextOf("Chips/Count") == "x " + Base::PersianText(count); }, "the chips");
    };
    OpenFriends();
    waitForChips(3);
    const int stones = player().Stone();
    robot.Press("Chips/Buy");
    Picture("Popup_ConfirmBox_BuyChip");
    robot.Press("Popup_ConfirmBox/Ok");
    waitForChips(4);
    EXPECT_EQ(player().Stone(), stones - 5);

    // A server that says "any moment now" is not asked again at once.
    server.AnswerNext(ProcessCode::GetFriendlyChipCount, {ProcessCode::GetFriendlyChipCountResponse, "4#5#0"});
    SkipTime(standin::FriendlyChips::regrowth);
    Frames::StepSeconds(3);
    // One request came from opening the page and one after the skipped time, which got the
    // prepared answer. A third brings the fifth chip, and none follows in the next 8 seconds.
    EXPECT_EQ(Sent(ProcessCode::GetFriendlyChipCount).size(), 2);
    waitForChips(5);
    Frames::StepSeconds(8);
    EXPECT_EQ(Sent(ProcessCode::GetFriendlyChipCount).size(), 3);
    EXPECT_NE(robot.Obstacle("Chips/Buy"), "");
}

}  // namespace Lumo::Tarvelund
