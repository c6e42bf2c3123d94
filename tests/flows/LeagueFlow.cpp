#include "engine/platform/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "social/leagues/GUI_LeaderBoard.h"
#include "social/leagues/LeagueName.h"
#include "social/leagues/LeaguePopups.h"
#include "social/leagues/LeagueTable.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;
using testing::SizeIs;

// The requests for the running table and for past weeks, named here because the tests count them.
constexpr auto askBoard = ProcessCode::GetPeriodicLeagueLeaderBoard;
constexpr auto askArchive = ProcessCode::GetArchieveOfLeaderBoard;

class LeagueFlow : public Flow {
protected:
    // Builds a preparation to be run later on the new account, so the score is captured by value.
    // The place is always league 5, sub-league 2.
    static Prepare InWolfTwo(int score) {
        return [score](standin::Account& made) {
            auto& career = made.Edit<standin::Career>();
            career.league = 5;
            career.subLeague = 2;
            career.score = score;
        };
    }

    void OpenLeagues() {
        robot.Press("GUI_MainMenu/Leagues");
        WaitForPage("GUI_LeaderBoard");
    }

    // Replies queue up: two calls in a row answer the next two requests in that order.
    void AnswerBoard(std::string payload) {
        server.AnswerNext(askBoard, {ProcessCode::GetPeriodicLeagueLeaderBoardResponse, std::move(payload)});
    }

    // Reads the rows of whichever page is open, so the league page must have loaded first.
    static std::vector<Ref<UILeaderBoardItem>> Rows() {
        return gui().CurrentPage()->GetComponentsInChildren<UILeaderBoardItem>();
    }
};

BILINGUAL_FLOW_ON(LeagueFlow, Leagues, ShowsTablesPrizesLadderAndHistory) {
    SignIn(InWolfTwo(1200));
    OpenLeagues();
    Picture("GUI_LeaderBoard");
    EXPECT_TRUE(robot.Sees(Text(101801, 1)));
    EXPECT_TRUE(robot.Sees("Rostam", "Players/Row[0]"));
    robot.Press("Players/Row[1]");
    robot.WaitFor("Popup_ProfileSummary/AddFriend");
    robot.Press("Popup_ProfileSummary/Close");

    robot.Press("Prizes");
    Picture("Popup_LeagueRewards");
    EXPECT_TRUE(robot.Sees(Text(101808, LeagueName(5, 2))));
    EXPECT_THAT(robot.TextOf("Popup_LeagueRewards/First"), testing::HasSubstr(Base::PersianText(140)));
    robot.Back();

    robot.Press("Standing/Ladder");
    Picture("UILeagueQuickHelp");
    const auto ladder = gui().CurrentPopup().As<UILeagueQuickHelp>();
    ladder->ArrangeLabels();
    // Place 13 on the ladder belongs to league 5, sub-league 2. The labels are arranged first, so
    // that the indicator is compared with their final positions.
    EXPECT_EQ(ladder->indicator->AnchoredPosition(), ladder->leagueLabels.at(13)->AnchoredPosition());
    EXPECT_FALSE(UILeagueQuickHelp::ShowNotification.Get());
    robot.Back();

    robot.Press("TopLeague");
    Picture("GUI_LeaderBoard_Top");
    EXPECT_FALSE(robot.Sees("Rostam"));
    // The top league comes from the reply that is already there, so changing the tab sends
    // nothing.
    EXPECT_THAT(server.Requests(askBoard), SizeIs(1));

    robot.Press("HistoryLeague");
    robot.WaitForText(Text(101820, 1));
    Picture("GUI_LeaderBoard_History");
    robot.Press("Later");
    // The history opens at week 1, where Later changes nothing. Earlier then goes to 5 and stays
    // there when pressed again. Five weeks make five requests, so the presses at either end ask
    // for nothing.
    for (const int week : {2, 3, 4, 5, 5}) {
        robot.Press("Earlier");
        robot.WaitForText(Text(101820, week));
    }
    EXPECT_THAT(server.Requests(askArchive), SizeIs(5));
    robot.Press("Podium[0]/Place1");
    robot.Press("Popup_ProfileSummary/Close");

    robot.Back();
    WaitForPage("GUI_MainMenu");
    // Leaving the page drops both tables, so the next visit starts without old ones.
    EXPECT_FALSE(GUI_LeaderBoard::LeagueBoard() || GUI_LeaderBoard::LeagueArchive());
}

// The profile counts the player's place among the same rows as the league's table, the made-up rivals included, and
// whether or not the table was looked at first.
FLOW_ON(LeagueFlow, Leagues, AgreeWithTheProfileOnTheRank) {
    SignIn(InWolfTwo(40));
    robot.Press("GUI_MainMenu/Profile");
    WaitForPage("GUI_ProfileSettings");
    Frames::StepSeconds(1);
    const std::string inProfile = robot.TextOf("Honours/LeagueRank/Value");
    robot.Back();
    OpenLeagues();
    // Tries one rank after another until the page shows its text; the limit of 40 ends the search.
    // The checks below reject both ends, so neither a failed search nor a first place can pass as
    // agreement.
    int rank = 1;
    while (rank < 40 && !robot.Sees(Text(101801, rank))) ++rank;
    ASSERT_GT(rank, 1) << "Rivals stand above the player";
    ASSERT_LT(rank, 40);
    EXPECT_EQ(inProfile, Base::PersianText(rank));
}

BILINGUAL_FLOW_ON(LeagueFlow, Leagues, PaysTheLastPeriodOnceAndAnnouncesTheRise) {
    // The account is made without starting the client, so that a week can pass on the server
    // before the first sign-in finds a finished period.
    CreateAccount(InWolfTwo(1200));
    const int stones = server.Read<standin::Inventory>(account.id).Count(Asset::Stone_0);
    Player(CompetSide::Own).SetLastLeague(13);
    server.Advance(7 * 24h);
    StartClient();
    robot.WaitFor("Popup_PreviousLeagueReward");
    Picture("Popup_PreviousLeagueReward");
    EXPECT_EQ(robot.TextOf("Popup_PreviousLeagueReward/Amount"), Base::PersianText(140));
    // The stones are already there before Collect is pressed, so the button is not what pays them.
    EXPECT_EQ(player().Stone(), stones + 140);
    robot.Press("Collect");

    robot.Press("GUI_MainMenu/Leagues");
    robot.WaitForText(Text(200300));
    EXPECT_EQ(player().LastLeague(), 12);
    gui().ClosePopup(true);

    std::vector<bool> opened;
    // The first check is answered from memory and the count stays at one request. Twelve hours
    // later the client asks again, but the prize has been paid, so both answers are false.
    const auto check = [&] { Popup_PreviousLeagueReward::Display([&](bool shown) { opened.push_back(shown); }); };
    check();
    EXPECT_THAT(server.Requests(ProcessCode::GetPreviousLeagueStanding), SizeIs(1));
    SkipTime(12h);
    check();
    robot.WaitUntil([&] { return opened.size() == 2; }, "the second answer");
    EXPECT_THAT(opened, testing::Each(false));
    EXPECT_THAT(server.Requests(ProcessCode::GetPreviousLeagueStanding), SizeIs(2));
}

FLOW_ON(LeagueFlow, Leagues, CountsDownAndFetchesTheNextPeriodWithoutHaste) {
    SignIn();
    // The rows are separated by $ and their fields by #. The tags around the first name must
    // appear as plain text, not as formatting.
    AnswerBoard("8|6|3|4^*0~<b>Ava</b>#1#90#1$Bita#2#80#1$Cyrus#3#70#9$Rostam#4#5#2");
    AnswerBoard("0|9|3|1^*0~Rostam#1#0#0");
    OpenLeagues();
    EXPECT_TRUE(robot.Sees("<b>Ava</b>"));
    EXPECT_TRUE(robot.Sees(LeagueName(17), "Prospects"));

    const auto rows = Rows();
    ASSERT_THAT(rows, SizeIs(4));
    const auto height = [&](int row) { return rows[row]->GetComponent<LayoutElement>()->MinHeight(); };
    EXPECT_EQ(height(0) - height(1), 7);
    EXPECT_EQ(height(0) - height(3), 30);
    EXPECT_EQ(rows[1]->rank->FontSize(), 65);
    EXPECT_FALSE(rows[3]->cup->sceneItem().ActiveSelf());
    EXPECT_EQ(rows[3]->background->sprite, rows[3]->backgrounds[2].sprite);

    robot.Press("TopLeague");
    robot.WaitForText(Text(202606));
    robot.WaitUntil([&] { return server.Requests(askBoard).size() == 2; }, "the period to end");
    // Ten seconds of quiet show that the new table is not followed by request after request. Only
    // the third request fails, and that sends the player back to the menu.
    Frames::StepSeconds(10);
    EXPECT_THAT(server.Requests(askBoard), SizeIs(2));

    server.FailNext(askBoard, Error::NotSuccessfull);
    WaitForPage("GUI_MainMenu");
    EXPECT_THAT(server.Requests(askBoard), SizeIs(3));
}

BILINGUAL_FLOW(OutsideLeague, CopiesTheIdAndOpensItsPage) {
    server.locator().SetNotices({.externalLeague = "https://league.example/join"});
    SignIn();
    Picture("UiXVRLLeagueButton");
    EXPECT_FALSE(robot.Find("XVRLLeague/Sparks"));
    robot.Press("OpenLeague");
    Picture("Popup_XVRL");
    // Back must not close this box, as its Copy button is pressed next. The page opens only after
    // the box has gone, so the player can still read it.
    robot.Back();
    robot.Press("Popup_XVRL/Copy");
    EXPECT_EQ(Clipboard::Text(), player().Profile()->EncodedProfileId);
    EXPECT_THAT(openedLinks, testing::IsEmpty());
    robot.WaitUntilGone("Popup_XVRL");
    EXPECT_THAT(openedLinks, testing::ElementsAre("https://league.example/join"));
}

FLOW(OutsideLeague, HasNoButtonUnlessOffered) {
    SignIn();
    EXPECT_FALSE(robot.Find("OpenLeague"));
    EXPECT_TRUE(robot.Find("XVRLLeague/Sparks"));
}

}  // namespace
}  // namespace Lumo::Tarvelund
