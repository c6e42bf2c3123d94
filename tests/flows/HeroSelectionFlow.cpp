// From the menu's battle button to the wait for an opponent.

#include "app/hints/Popup_Help.h"
#include "app/navigation/GUI_Loading.h"
#include "app/player/ConstantVariables.h"
#include "battle/screens/matchmaking/GUI_SelectHero.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "protocol/payloads/ConstantRecords.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "tests/flows/DuelFlow.h"

namespace Lumo::Tarvelund {
namespace {

class HeroSelection : public DuelFlow {
protected:
    // Returns once the hero page is open, so a test can press a hero on the next line. Changes to
    // the account belong in the preparation, which SignIn receives before the page reads anything.
    void OpenRanked(const Prepare& prepare = nullptr) {
        SignIn(prepare);
        robot.Press("GUI_MainMenu/Battle");
        WaitForPage("GUI_SelectHero");
    }

    // Skips the menu and hands the page a caller's configuration. The lambda holds its own copy,
    // so the setup does not depend on this parameter. Callbacks that capture a test's locals by
    // reference still need those locals to outlive the page.
    void OpenWith(GUI_SelectHero::Configuration configuration) {
        gui().OpenPage<GUI_SelectHero>([=](Ref<GUI_SelectHero> page) { page->Setup(configuration); });
        WaitForPage("GUI_SelectHero");
    }

    // At least one request of that code must have arrived, since an empty list has no back(). Wait
    // first for the page or action that follows the request.
    std::string LastPayload(ProcessCode code) { return server.Requests(code).back().payload; }
};

BILINGUAL_FLOW_ON(HeroSelection, HeroSelection, SendsTheChosenHeroLooksAndShield) {
    OpenRanked([](standin::Account& account) {
        auto& inventory = account.Edit<standin::Inventory>();
        // Look 9 must be among these because Looks/Back9 is pressed below. A look that is not
        // owned brings up the offer of the shop instead of being chosen.
        for (const int look : {19, 8, 9, 12, 16, 40}) inventory.Give(Asset{look}, 1);
        account.Edit<standin::Career>().heroPlays[3] = 140;
    });
    robot.Press("Hero7");
    Picture("Popup_UnlockHero");
    robot.Back();
    robot.Press("Hero3");
    EXPECT_TRUE(robot.Sees(Text(103403)));
    Picture("GUI_SelectHero");

    robot.Press("Info/Face");
    robot.Press("Looks/Second");
    robot.Press("Looks/Back9");
    Picture("UISelectHeroFace");
    // Choosing looks must not replace the hero's own picture: the face in the info panel still
    // shares its sprite with the hero's button.
    EXPECT_EQ(robot.Find("Info/Face")->GetComponent<Image>()->sprite,
              robot.Find("Hero3")->GetComponent<Image>()->sprite);
    robot.Back();
    robot.WaitUntilGone("Looks/Frame");

    robot.Press("Shield");
    Picture("UIScoreShield");
    robot.WaitUntilGone("Popup_MessageBoxAutoHide");
    robot.Press("GUI_SelectHero/Battle");
    WaitForPage("GUI_FindOpponent");
    // The payload ends in the two chosen looks, 19 and 9. The test that chooses no look expects
    // -1#-1 in their place.
    EXPECT_EQ(LastPayload(ProcessCode::SelectPresetForPlaying), "031#19#9");
    EXPECT_EQ(LastPayload(ProcessCode::ReadyToPlay), "1#0");
    EXPECT_TRUE(robot.Sees(Text(101700)));
    Picture("GUI_FindOpponent", 0.2f);

    robot.Back();
    robot.WaitFor("Popup_VersusScreen");
    Picture("Popup_VersusScreen", 5);
    // Back must not close this popup: it is still there a second later and then goes by itself.
    robot.Back();
    Frames::StepSeconds(1);
    EXPECT_TRUE(robot.Find("Popup_VersusScreen"));
    robot.WaitUntilGone("Popup_VersusScreen");
}

// A level whose band has no width leaves no share of it for the hero's plays to fill.
FLOW_ON(HeroSelection, HeroSelection, LeavesTheBarEmptyForALevelOfNoWidth) {
    // The 140 plays rule out the other reason for an empty bar, a hero who was never played.
    SignIn([](standin::Account& account) { account.Edit<standin::Career>().heroPlays[3] = 140; });
    ConstantVariables::UpdateData({.Xps = {{"0", "1", "250"}}});
    player().SetTotalXp(0);
    // An assertion rather than an expectation, because without a range of zero the empty bar below
    // would prove nothing.
    ASSERT_EQ(player().LevelRange(), 0);
    robot.Press("GUI_MainMenu/Battle");
    WaitForPage("GUI_SelectHero");
    robot.Press("Hero3");
    Frames::StepSeconds(1);
    EXPECT_EQ(robot.Find("Info/Played/Bar")->rectTransform()->SizeDelta().x, 0);
}

FLOW_ON(HeroSelection, HeroSelection, RefusesAShieldThatCannotBePaidAndSurvivesARefusedDeck) {
    OpenRanked([](standin::Account& account) { account.Edit<standin::Inventory>().assets[0] = 9; });
    robot.Press("Shield");
    robot.WaitForText(Text(101611));
    EXPECT_FALSE(robot.Find("Shield/On"));

    // The two refusals lead to different pages: a wrong preset count to the camp, missing stones
    // to the menu. The count of zero at the end shows that after neither of them a match was asked
    // for.
    server.FailNext(ProcessCode::SelectPresetForPlaying, Error::InvalidPresetCount);
    robot.Press("GUI_SelectHero/Battle");
    WaitForPage("GUI_Camp");
    robot.Back();
    WaitForPage("GUI_SelectHero");

    server.FailNext(ProcessCode::SelectPresetForPlaying, Error::NotEnoughStone);
    robot.Press("GUI_SelectHero/Battle");
    WaitForPage("GUI_MainMenu");
    EXPECT_EQ(Sent(ProcessCode::ReadyToPlay), 0);
}

// The wait cannot be left, so a refusal of any kind has to end it; some stop short of the reply's own handling.
FLOW_ON(HeroSelection, HeroSelection, LeavesTheWaitForAMatchThatTheServerRefuses) {
    SignIn();
    // Each round must end on the main menu, because the next one starts from its battle button.
    // Three refusals make three requests, so a refused match is not asked for again.
    for (const Error refusal : {Error::ImproperCharacter, Error::ProcessError, Error::NotEnoughTicketLeagueTicket}) {
        robot.Press("GUI_MainMenu/Battle");
        WaitForPage("GUI_SelectHero");
        server.FailNext(ProcessCode::ReadyToPlay, refusal);
        robot.Press("GUI_SelectHero/Battle");
        WaitForPage("GUI_MainMenu");
    }
    EXPECT_EQ(Sent(ProcessCode::ReadyToPlay), 3);
}

FLOW_ON(HeroSelection, HeroSelection, KeepsTheCurtainShutWhenTheOpponentComesAtOnce) {
    OpenRanked();
    robot.Press("GUI_SelectHero/Battle");
    // The server's clock may move only after the request has arrived, so that the twenty seconds
    // pass while this player is already waiting.
    robot.WaitUntil([&] { return Sent(ProcessCode::ReadyToPlay) == 1; }, "the request for a match");
    Frames::StepSeconds(0.5f);
    server.Advance(std::chrono::seconds(20));
    robot.WaitFor("GUI_FindOpponent");
    robot.WaitUntil([] { return Scene::Name() == "empty"; }, "the battle to load");
    EXPECT_NEAR(Game::Door().leftSide->AnchoredPosition().x, 0, 1);
}

FLOW_ON(HeroSelection, HeroSelection, OffersTheShopForALookThatIsNotOwned) {
    OpenRanked();
    robot.Press("Info/Face");
    robot.Press("Looks/Back8");
    EXPECT_TRUE(robot.Sees(Text(101614)));
    // Pressing a look that is not owned only raises the offer; the frame in use stays unset.
    EXPECT_EQ(player().CurrCardFrame(), Asset::Null);
    robot.Press("Popup_ConfirmBox/Ok");
    WaitForPage("GUI_Shop");
}

FLOW_ON(HeroSelection, HeroSelection, ObeysItsCaller) {
    SignIn();
    int campClicks = 0;
    int backs = 0;
    bool started = false;
    // The hero chosen at first is deliberately not among the selectable ones. The back callback
    // counts a press and returns false, as 1 < 0 does not hold, and the page stays open: the
    // battle button is pressed right after it.
    OpenWith({.selectableHeros = {HeroType::Warrior, HeroType::Priest},
              .selectedHero = HeroType::Hunter,
              .callbackOnBattleClick = [&] { started = true; },
              .callbackOnDisabledCampClick = [&] { ++campClicks; },
              .callbackOnBack = [&] { return ++backs < 0; }});
    robot.Press("Hero1");
    EXPECT_EQ(player().CurrentHero(), HeroType::Warrior);
    EXPECT_TRUE(robot.Find("Hero1/Lock"));
    EXPECT_FALSE(robot.Find("Unlock"));
    EXPECT_NE(robot.Obstacle("Shield"), "");

    robot.Press("GUI_SelectHero/Camp");
    robot.Back();
    robot.Press("GUI_SelectHero/Battle");
    robot.WaitUntil([&] { return started; }, "the battle action");
    EXPECT_EQ(campClicks, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(LastPayload(ProcessCode::SelectPresetForPlaying), "040#-1#-1");
}

FLOW_ON(HeroSelection, HeroSelection, AnnouncesAnUnlockedHeroOnlyAfterAWin) {
    OpenRanked();
    // The duel begins from the popup here and not through StartOn, so the test makes the duellist
    // itself.
    duellist.emplace(robot, server, account.id);
    // The loss comes first, while heroIndex is still 0, so it can show that losing announces
    // nothing. The win then sets it to 7 and leaves the loop, as no further duel needs the way
    // back through the menu.
    for (const bool wins : {false, true}) {
        duellist->ArrangeQuickEnd(wins);
        robot.Press("Hero7");
        robot.Press("Popup_UnlockHero/Battle");
        duellist->PlayToTheEnd();
        EXPECT_EQ(LastPayload(ProcessCode::StartSinglePlayer), "7");
        Frames::Step(2);
        EXPECT_EQ(UIHelpHeroInfo::heroIndex, wins ? 7 : 0);
        if (wins) break;

        robot.Press("GUI_WinLoss/Leave");
        robot.Press("GUI_MainMenu/Battle");
        WaitForPage("GUI_SelectHero");
    }
}

}  // namespace
}  // namespace Lumo::Tarvelund
