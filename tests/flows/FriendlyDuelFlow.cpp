#include "app/dialogs/MessageBoxManager.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUI_Loading.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "meta/shop/popups/Popup_ShopReceivedItems.h"
#include "protocol/session/NetResultParser.h"
#include "social/friends/challenge/UIFriendRequestFight.h"
#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/friends/FriendlyDuels.h"
#include "tests/flows/Duellist.h"
#include "tests/flows/FriendsFlow.h"
#include "tests/flows/SpeakingBoxes.h"
#include "tests/harness/Sight.h"

namespace Lumo::Tarvelund {
namespace {

using testing::ElementsAre;
using Banner = UIFriendRequestFight;

class ChallengeFlow : public FriendsFlow {
protected:
    // Gives the challenge's number.
    std::string Challenge(const std::string& name, Other& other) {
        Press(name, "Fight");
        robot.WaitFor("Popup_FriendlyWait");
        const std::string heard = other.Heard(ProcessCode::Challenged).at(0);
        return heard.substr(0, heard.find('#'));
    }

    void BefriendCompanion(const std::string& name) {
        robot.Press("Side/AddFriend");
        robot.Fill("AddBox/Name", name);
        robot.Press("AddBox/Send");
        RowOf(name);
    }

    void LeaveTheResult() {
        robot.Press("GUI_WinLoss/Continue");
        robot.Press("GUI_Rewards/Leave");
        WaitForPage("GUI_Friendly");
    }
};

BILINGUAL_FLOW_ON(ChallengeFlow, Challenge, LeadsToADuelBetweenTwoPlayers) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    tests::Duellist duellist(robot, server, account.id);
    duellist.ArrangeQuickEnd(true);
    OpenFriends();
    const std::string id = Challenge("Sohrab", sohrab);
    robot.Back();
    Picture("Popup_FriendlyWait", 4);
    EXPECT_TRUE(robot.Find("Popup_FriendlyWait"));

    sohrab.Ask(ProcessCode::SetChallengeState, id + "#1");
    WaitForPage("GUI_SelectHero");
    robot.Back();
    Picture("UIFriendRequestFight_Started");
    EXPECT_TRUE(Banner::started);

    server.FailNext(ProcessCode::ReadyForChallenge, Error::NotSuccessfull);
    robot.Press("GUI_SelectHero/Battle");
    robot.WaitUntil([&] { return !server.Requests(ProcessCode::ReadyForChallenge).empty(); }, "the first try");
    WaitForPage("GUI_SelectHero");
    robot.Press("GUI_SelectHero/Battle");
    WaitForPage("GUI_FindOpponent");
    EXPECT_TRUE(robot.Sees(Text(101701)));

    sohrab.Ask(ProcessCode::ReadyForChallenge, id + "#1");
    duellist.PlayToTheEnd();
    EXPECT_TRUE(player().winLastMatch);
    EXPECT_THAT(sohrab.Heard(ProcessCode::GeneralBoardArrangement), testing::Not(testing::IsEmpty()));
    LeaveTheResult();
    EXPECT_EQ(robot.TextOf("Chips/Count"), "x " + Base::PersianText(4));
    EXPECT_EQ(robot.TextOf(RowOf("Sohrab")->Find("Losses/Count")), Base::PersianText(49));
}

// The challenge's banner and the wait for the friend leave the opening hand's whole time to the player.
FLOW_ON(ChallengeFlow, Challenge, LeavesTheSwapItsWholeTime) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    tests::Duellist duellist(robot, server, account.id);
    OpenFriends();
    const std::string id = Challenge("Sohrab", sohrab);
    Frames::StepSeconds(1);
    sohrab.Ask(ProcessCode::SetChallengeState, id + "#1");
    WaitForPage("GUI_SelectHero");
    robot.Press("GUI_SelectHero/Battle");
    WaitForPage("GUI_FindOpponent");
    sohrab.Ask(ProcessCode::ReadyForChallenge, id + "#1");
    EXPECT_NEAR(duellist.WatchTheSwapRunOut(), 15, 0.1f);
}

// A friend may take the whole time to prepare that an accepted challenge gives, after which the server starts the
// match. The wait for the friend lasts that long, and is not taken for one that has gone wrong.
FLOW_ON(ChallengeFlow, Challenge, WaitsForAFriendWhoTakesTheWholeTimeToPrepare) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    OpenFriends();
    const std::string id = Challenge("Sohrab", sohrab);
    sohrab.Ask(ProcessCode::SetChallengeState, id + "#1");
    WaitForPage("GUI_SelectHero");
    robot.Press("GUI_SelectHero/Battle");
    WaitForPage("GUI_FindOpponent");
    robot.WaitUntil([] { return Game::IsBegan(); }, "the match that the server starts in the end", 180.0f);
    EXPECT_THAT(server.Requests(ProcessCode::GetBoardState), testing::IsEmpty());
}

// An opponent announced while the challenge is on its way shuts the curtain for a board that never comes. The friend
// accepts before that wait ends, and hero selection opens the curtain: the player is let go, and no board is awaited
// any longer. So when the friendly match begins and its board goes astray too, its first events ask for it, and the
// match goes on at once rather than at the end of the wait for the friend.
FLOW_ON(ChallengeFlow, Challenge, AsksForItsBoardAfterAnAnnouncedOpponentWhoNeverCame) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    OpenFriends();
    const std::string id = Challenge("Sohrab", sohrab);
    server.Push({ProcessCode::RandomPlay, "Sohrab#1#100#500#3#2#0"});
    robot.WaitUntil([] { return Game::AwaitsBoard(); }, "the board of the announced match to be due");

    sohrab.Ask(ProcessCode::SetChallengeState, id + "#1");
    WaitForPage("GUI_SelectHero");
    robot.WaitUntil([] { return Game::Door().IsOpen() && !Game::ShowLoader(); }, "hero selection in sight", 5.0f);
    EXPECT_FALSE(Game::AwaitsBoard()) << "The player is let go";
    robot.Press("GUI_SelectHero/Battle");
    WaitForPage("GUI_FindOpponent");
    EXPECT_FALSE(Game::AwaitsBoard()) << "The curtain that hero selection shut is not shut for a board";
    ASSERT_TRUE(server.Requests(ProcessCode::GetBoardState).empty());

    // The match begins without an opening hand to swap, so that its events follow its board at once.
    server.DropNextPush(ProcessCode::GeneralBoardArrangement);
    server.Do([](standin::World& world) {
        world.Get<standin::Duels>().AdjustNext([](standin::MatchSetup& setup) { setup.swap = false; });
    });
    sohrab.Ask(ProcessCode::ReadyForChallenge, id + "#1");
    robot.WaitUntil([] { return Game::IsBegan(); }, "the friendly match begins", 20.0f);
    EXPECT_EQ(server.Requests(ProcessCode::GetBoardState).size(), 1u);
    EXPECT_TRUE(Game::IsInFriendly());
}

FLOW_ON(ChallengeFlow, Challenge, CanBeDeclinedOrLeftUnanswered) {
    SignIn();
    Other& sohrab = Befriended("Sohrab");
    OpenFriends();
    sohrab.Ask(ProcessCode::SetChallengeState, Challenge("Sohrab", sohrab) + "#2");
    robot.WaitForText(Text(101703));
    EXPECT_FALSE(robot.Find("Popup_FriendlyWait"));
    robot.Press("Popup_MessageBox/Ok");

    const std::string id = Challenge("Sohrab", sohrab);
    robot.WaitUntilGone("Popup_FriendlyWait");
    Frames::StepSeconds(3);
    EXPECT_EQ(sohrab.Ask(ProcessCode::SetChallengeState, id + "#1").error, Error::NoChallenge);
}

// What passes over a screen, a toast or a challenge, leaves its title, counters and buttons in sight, a popup's title
// included, at every shape of screen.
FLOW_ON(ChallengeFlow, Notices, CoverNoTitleOrCounter) {
    SignIn();
    Other& giv = Befriended("Giv");
    OpenFriends();
    const auto screenRect = [](Ref<SceneItem> item) { return ScreenRectOf(*item->rectTransform()); };
    const auto expectClear = [&](Ref<SceneItem> notice, Ref<SceneItem> kept) {
        EXPECT_FALSE(screenRect(notice).Overlaps(screenRect(kept))) << notice->Path() << " covers " << kept->Path();
    };
    const Ref<SceneItem> header = robot.Find("GUI_Friendly/Header");

    robot.Press("Side/AddFriend");
    robot.Fill("AddBox/Name", "Nobody");
    robot.Press("AddBox/Send");
    robot.WaitForText(Text(1000 + static_cast<int>(Error::NoSuchNicknameExists)));
    Frames::StepSeconds(1);
    const Ref<SceneItem> toast = tests::Target("UINotificationBox").Matches().at(0);
    expectClear(toast, header);
    expectClear(toast, robot.Find("AddBox/Name"));

    ChallengeBy(giv);
    Frames::StepSeconds(2);
    expectClear(Banner::allItem.at(0)->sceneItem(), header);

    gui().OpenPopup<Popup_ShopPreviewCardPack>()->Setup(3, Asset::NormalCardPack_2);
    UINotificationBox::Show(101062);
    Frames::StepSeconds(2);
    expectClear(tests::Target("UINotificationBox").Matches().at(0), robot.Find("Popup_ShopPreviewCardPack/Title"));
}

BILINGUAL_FLOW_ON(ChallengeFlow, Challenge, BannersStackUntilOneIsAccepted) {
    SignIn();
    Other& giv = Befriended("Giv");
    Other& sohrab = Befriended("سهراب");
    Other& tus = Befriended("Tus");
    ChallengeBy(giv);
    const std::string accepted = ChallengeBy(sohrab);
    const std::string rejected = ChallengeBy(tus);
    Picture("UIFriendRequestFight");
    const auto banners = Banner::allItem;
    const auto place = [&](int index) { return Vec2(banners.at(index)->rectTransform()->AnchoredPosition3D()); };
    EXPECT_TRUE(robot.Sees("Tus", banners.at(0)));
    EXPECT_EQ(place(1), Vec2(0, 280 - 76));

    robot.Press(banners[0]->buttons->Find("Reject"));
    robot.Press(banners[1]->buttons->Find("Accept"));
    WaitForPage("GUI_SelectHero");
    EXPECT_THAT(tus.Heard(ProcessCode::SetChallengeStateResponse), ElementsAre(rejected + "#2#Rostam"));
    EXPECT_THAT(sohrab.Heard(ProcessCode::SetChallengeStateResponse), ElementsAre(accepted + "#1#Rostam"));
    EXPECT_EQ(place(1), Vec2(0, 280));
    EXPECT_EQ(place(2), Vec2(500, 280));

    server.Push({ProcessCode::Challenged, "99#Zahhak"});
    robot.WaitUntil([&] { return !banners[2]; }, "the end of the unanswered one");
    EXPECT_THAT(Banner::allItem, ElementsAre(banners[1]));

    // Nobody can leave the choice of a hero, so the duel begins when the time is up.
    SkipTime(std::chrono::duration_cast<std::chrono::seconds>(standin::FriendlyDuels::timeToPrepare));
    robot.WaitUntil(Game::IsInGame, "the duel");
    robot.WaitUntil([] { return !Banner::started; }, "the banner's end");
}

// A guide's box keeps its words in sight, whether it opens over the banners or they come while it speaks: they wait
// beside the screen until it has gone, and then come back to be answered.
BILINGUAL_FLOW_ON(ChallengeFlow, Challenge, BannersHideNoWordOfAGuideBox) {
    SignIn();
    Other& giv = Befriended("Giv");
    Other& tus = Befriended("Tus");
    const std::string first = ChallengeBy(giv);
    Frames::StepSeconds(1);
    MessageBoxManager::ShowHint(MessageBoxManager::DialogType::Dialog_TournamentOpenned);
    ChallengeBy(tus);
    Picture("GuideHint_OverChallenges");
    const auto box = robot.WaitFor("GuideHint");
    ExpectEveryWordInSight(*box, "the guide's box");
    for (const auto banner : Banner::allItem) {
        EXPECT_EQ(tests::Sight::Of(*banner->sceneItem().Find("Frame/Seal")).problem, "") << "Its seal is in sight";
        EXPECT_NE(tests::Sight::Of(*banner->buttons).problem, "") << "It waits beside the screen";
    }
    const auto stirs = [] { return Banner::allItem.at(0)->frame->GetComponent<Animation>()->IsPlaying(); };
    EXPECT_TRUE(Frames::StepUntil(stirs, 4)) << "The seal stirs now and then";

    robot.Back();
    robot.WaitUntilGone("GuideHint");
    ASSERT_EQ(Banner::allItem.size(), 2);
    robot.Press(Banner::allItem[1]->buttons->Find("Reject"));
    std::vector<std::string> answers;
    robot.WaitUntil([&] { return !(answers = giv.Heard(ProcessCode::SetChallengeStateResponse)).empty(); },
                    "the answer");
    EXPECT_THAT(answers, ElementsAre(first + "#2#Rostam"));
}

// Whatever box speaks to the player, a friend's challenge that is up waits beside the screen while it does, and comes
// back once it has gone. While it waits, its seal, which says nothing, shows at the screen's edge, so that the player
// knows that it is there; its name, its time and its buttons do not.
FLOW_ON(ChallengeFlow, Challenge, BannersGiveWayToEveryBoxThatSpeaks) {
    SignIn();
    ChallengeBy(Befriended("Giv"));
    ChallengeBy(Befriended("Tus"));
    Frames::StepSeconds(1);
    const auto inSight = [](const SceneItem& item) { return tests::Sight::Of(item).problem.empty(); };
    const auto part = [](int banner, const std::string& path) -> const SceneItem& {
        return *Banner::allItem.at(banner)->sceneItem().Find(path);
    };
    const std::vector<std::string> words{"Frame/Name", "Frame/Caption", "Frame/Timer", "Buttons"};
    for (const int banner : {0, 1}) ASSERT_TRUE(inSight(part(banner, "Frame/Name"))) << banner;
    std::vector<SpeakingBox> boxes = BoxesThatSpeak(200);
    boxes.push_back(
        {"a word on a control", [] { Popup_MessageBoxAutoHide::Show(103401, 350, 100)->SetPosition(0, 200); }});
    for (const auto& [name, open] : boxes) {
        open();
        Frames::StepSeconds(1);
        ASSERT_TRUE(gui().CurrentPopup()) << name;
        for (const int banner : {0, 1}) {
            EXPECT_TRUE(inSight(part(banner, "Frame/Seal"))) << "The seal of " << banner << " beside " << name;
            for (const auto& path : words)
                EXPECT_FALSE(inSight(part(banner, path))) << path << " of " << banner << " in sight over " << name;
        }
        ExpectEveryWordInSight(gui().CurrentPopup()->sceneItem(), name);
        gui().ClosePopup(true);
        Frames::StepSeconds(1);
        for (const int banner : {0, 1})
            EXPECT_TRUE(inSight(part(banner, "Buttons"))) << "Banner " << banner << " is back after " << name;
    }
}

// The server takes an answer for its own time from the challenge's sending. One that a frozen client reads late has
// only what is left of that time: its banner counts from the challenge's coming, and goes before an answer would be
// refused.
FLOW_ON(ChallengeFlow, Challenge, ReadLateOffersOnlyWhatIsLeftOfTheServersTime) {
    SignIn();
    Other& giv = Befriended("Giv");
    const auto parser = Scene::Single<NetResultParser>();
    parser->SetEnabled(false);
    ChallengeBy(giv);
    Frames::StepSeconds(8);
    parser->SetEnabled(true);
    robot.WaitUntil([] { return !Banner::allItem.empty(); }, "the banner");
    const auto banner = Banner::allItem.at(0);
    EXPECT_EQ(banner->timer->Text(), Base::PersianText(Base::GetTimeFromSeconds(12, true)));
    Frames::StepSeconds(13);
    EXPECT_FALSE(banner && !Banner::allItem.empty()) << "The banner is up when the server takes no answer";
}

FLOW_ON(ChallengeFlow, Challenge, IsTakenUpAgainAfterARestart) {
    CreateAccount();
    EarlierLife([&] {
        StartClient();
        WaitForPage("GUI_MainMenu");
        OpenFriends();
        BefriendCompanion("Sindbad");
        Press("Sindbad", "Fight");
        WaitForPage("GUI_SelectHero");
    });
    tests::Duellist duellist(robot, server, account.id);
    duellist.ArrangeQuickEnd(true);
    StartClient();
    WaitForPage("GUI_SelectHero");
    EXPECT_TRUE(robot.Sees("Sindbad", Banner::started));
    robot.Press("GUI_SelectHero/Battle");
    duellist.PlayToTheEnd();
    LeaveTheResult();
    EXPECT_TRUE(RowOf("Sindbad"));
}

}  // namespace
}  // namespace Lumo::Tarvelund
