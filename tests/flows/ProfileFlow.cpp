#include <fmt/format.h>

#include "app/widgets/UIProgressBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/PolyLine.h"
#include "meta/menu/Popup_ChangeUsername.h"
#include "protocol/session/Network.h"
#include "social/profile/Popup_AdvisorName.h"
#include "social/profile/Popup_ProfileSummary.h"
#include "social/profile/UIProfile.h"
#include "social/profile/UIRadarChart.h"
#include "standin/server/player/Profile.h"
#include "tests/flows/DuelFlow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace testing;
using standin::Career;
using standin::Identity;

// The numbers have to agree with each other: the plays per hero add up to 70, which is 30 wins
// plus 40 losses, and the wins per hero add up to 30. Slot 0 stays zero in both lists. The flows
// below expect figures derived from these, so changing one here breaks them.
void MakeVeteran(standin::Account& account) {
    Career& career = account.Edit<Career>();
    career.heroPlays = {0, 14, 9, 27, 7, 4, 5, 3, 1};
    career.heroWins = {0, 7, 3, 12, 4, 1, 2, 1, 0};
    career.wins = 30;
    career.losses = 40;
    career.league = 3;
    career.subLeague = 2;
    career.tournamentsWon = 4;
    career.leaguePlaces = {1, 2, 5};
}

// Adds to DuelFlow the steps the flows share: making other accounts, opening a summary, answering
// an input box, and waiting out a request.
class ProfileFlow : public DuelFlow {
protected:
    // The stranger gets the veteran's record first and then its own name and status. An empty
    // status matters to the report flow, as it leaves nothing to report.
    void CreateStranger(const std::string& nickname, const std::string& status) {
        server.CreateAccount([&](standin::Account& made) {
            MakeVeteran(made);
            made.Edit<Identity>().nickname = nickname;
            made.Edit<Identity>().status = status;
        });
    }

    // Comes back once the Close button is within reach, so that a following Find for a missing
    // button looks at a popup that is really there.
    void ShowSummary(const std::string& nickname, bool offerFriendship) {
        Popup_ProfileSummary::Display(nickname, offerFriendship);
        robot.Reach("Popup_ProfileSummary/Close");
    }

    // The input box must have been opened by the caller. By the time this returns the request has
    // been answered, so the server's data may be read straight away.
    void Answer(const std::string& text) {
        robot.Fill("Popup_InputBox/Input", text);
        robot.Press("Popup_InputBox/Ok");
        WaitForReply();
    }

    // Takes the number of a text, not an error code. Callers with an error add 1000 to it to get
    // the text of its refusal.
    void Dismiss(int message) {
        robot.WaitForText(Text(message));
        robot.Press("Popup_MessageBox/Ok");
    }

    // Watches the busy indicator, not a particular request, so it returns at once when nothing was
    // sent. The naming flow relies on that for names that are stopped at the field.
    void WaitForReply() {
        robot.WaitUntil([] { return !Game::ShowLoader(); }, "the reply");
    }

    // Needs at least one request of this code: after three the index is 2, but after none there is
    // no element to take.
    std::string LastPayload(ProcessCode code) { return server.Requests(code).at(Sent(code) - 1).payload; }
};

BILINGUAL_FLOW_ON(ProfileFlow, Profile, ShowsTheRecordAndChangesNameAndStatus) {
    // Occupies the name that the player tries to take below, so that the renaming is refused.
    CreateStranger("Sohrab", "");
    SignIn([&](standin::Account& made) {
        MakeVeteran(made);
        made.Edit<Identity>().status = isEnglish
                                           ? "Seven trials behind me, and the eighth is you."
                                           : "هفت خان را گذرانده‌ام؛ خان هشتم تویی.";
    });
    robot.Press("GUI_MainMenu/Profile");
    // The card is kept through the renaming, so the later check shows that the open page updates
    // itself without being entered again.
    const auto card = WaitForPage("GUI_ProfileSettings")->GetComponentInChildren<UIProfile>();
    Picture("GUI_ProfileSettings", 3);
    // 30 wins and 40 losses make 70 games, and 30 of 70 is 42.86 percent, which is shown cut down
    // to 42, not rounded to 43.
    EXPECT_TRUE(robot.Sees(Text(102069, 70)));
    EXPECT_TRUE(robot.Sees(Text(102070, 42)));
    const auto& corners = card->chartHerosGames->lines->points;
    // The chart has one corner per hero, eight in all, so the third stands a quarter turn from the
    // first and has no sideways offset.
    EXPECT_NEAR(corners[2].x, 0, 0.01f);
    // The third hero has 27 of the 70 plays, 38.57 percent, cut to 38. The corner then lies at 6 +
    // 0.38 * 48 = 24.24. The uncut share would give about 24.51, well outside the tolerance.
    EXPECT_NEAR(corners[2].y, 6 + 0.38f * 48, 0.01f);
    // The first corner is repeated at the end, which closes the outline.
    EXPECT_EQ(corners.back(), corners.front());

    robot.Press("EditName");
    robot.Fill("Popup_ChangeUsername/Name", "Sohrab");
    robot.Press("Popup_ChangeUsername/Send");
    robot.WaitForText(Text(156));
    // The refused name must not have been taken over locally. The popup stays open after a
    // refusal, which is why the next name is typed without pressing EditName again.
    EXPECT_EQ(player().NickName(), "Rostam");
    robot.Fill("Popup_ChangeUsername/Name", "Giev");
    robot.Press("Popup_ChangeUsername/Send");
    Dismiss(154);
    EXPECT_EQ(player().NickName(), "Giev");
    Frames::Step(2);
    EXPECT_EQ(card->playerName->Text(), "Giev");
    // Exactly one league image may hang there, and its name carries the 3 that MakeVeteran set as
    // the league.
    ASSERT_EQ(card->LeagueImages->ChildCount(), 1);
    EXPECT_EQ(card->LeagueImages->Child(0)->Name(), "League_3");

    // A refusal is said by its box alone.
    server.FailNext(ProcessCode::SetStatus, Error::ImproperCharacter);
    robot.Press("EditStatus");
    Answer("Ready to ride");
    Dismiss(1000 + static_cast<int>(Error::ImproperCharacter));
    // With the box dismissed, the same text still on screen would mean the refusal was also said
    // elsewhere.
    EXPECT_FALSE(robot.Sees(Text(1000 + static_cast<int>(Error::ImproperCharacter))));
    robot.Press("EditStatus");
    // 120 letters go in and 100 are stored: an overlong status is cut, not refused.
    Answer(std::string(120, 'a'));
    EXPECT_EQ(server.Read<Identity>(account.id).status, std::string(100, 'a'));
}

FLOW_ON(ProfileFlow, Profile, LeavesWhenItCannotBeFetched) {
    SignIn();
    server.FailNext(ProcessCode::GetProfileSummary, Error::NotSuccessfull);
    robot.Press("GUI_MainMenu/Profile");
    // The menu is already the current page when the button is pressed. Without waiting for the
    // request first, the next line could be satisfied before the profile was ever opened.
    robot.WaitUntil([&] { return Sent(ProcessCode::GetProfileSummary) == 1; }, "the request");
    WaitForPage("GUI_MainMenu");

    // No account has this name, so the callback must not run and no popup may be left behind.
    Popup_ProfileSummary::Display("Nobody", true, [](const ProfileSummary&) { ADD_FAILURE(); });
    WaitForReply();
    EXPECT_FALSE(gui().CurrentPopup());
}

BILINGUAL_FLOW_ON(ProfileFlow, Profile, OfAStrangerOffersFriendshipAndOneReport) {
    // The tags are there to show that another player's text does not reach the label as it was
    // typed.
    const std::string status = "My <b>mace</b> is heavier than yours";
    CreateStranger("افراسیاب", status);
    CreateStranger("Sohrab", "");
    SignIn();
    ShowSummary("افراسیاب", true);
    Picture("Popup_ProfileSummary", 3);
    EXPECT_NE(robot.Find("Popup_ProfileSummary/Status/Text")->GetComponent<Label>()->Text(), status);
    // Losses are absent while friendship is offered; the loop at the end opens the same popup
    // without the offer and finds them.
    EXPECT_FALSE(robot.Find("Losses"));
    robot.Press("AddFriend");
    robot.WaitForText(Text(101341));

    // Cancelling comes first, so the count of one below also proves that a cancelled report sends
    // nothing.
    robot.Press("ReportName");
    robot.Press("Popup_ConfirmBox/Cancel");
    robot.Press("ReportName");
    robot.Press("Popup_ConfirmBox/Ok");
    Dismiss(102024);
    EXPECT_EQ(Sent(ProcessCode::ReportBadName), 1);
    // The fields are the kind of report, 0 for a name and 1 for a status, then the reported
    // player, then the offending text. For a name the last two are the same.
    EXPECT_EQ(LastPayload(ProcessCode::ReportBadName), "0#افراسیاب#افراسیاب");
    server.FailNext(ProcessCode::ReportBadName, Error::AlreadyReported);
    robot.Press("ReportStatus");
    robot.Press("Popup_ConfirmBox/Ok");
    Dismiss(1000 + static_cast<int>(Error::AlreadyReported));
    EXPECT_FALSE(robot.Sees(Text(1000 + static_cast<int>(Error::AlreadyReported)))) << "the refusal is said twice";
    EXPECT_EQ(LastPayload(ProcessCode::ReportBadName), "1#افراسیاب#" + status);

    // The first stranger has been reported on both counts, Rostam is the player, and Sohrab has
    // never been reported. So just Sohrab can be reported for the name, and none for the status,
    // since his is empty.
    for (const std::string nickname : {"افراسیاب", "Rostam", "Sohrab"}) {
        robot.Press("Popup_ProfileSummary/Close");
        ShowSummary(nickname, false);
        EXPECT_EQ(static_cast<bool>(robot.Find("ReportName")), nickname == "Sohrab") << nickname;
        EXPECT_FALSE(robot.Find("ReportStatus")) << nickname;
        EXPECT_FALSE(robot.Find("AddFriend"));
        EXPECT_TRUE(robot.Find("Losses"));
    }
}

FLOW_ON(ProfileFlow, Profile, OfEachDuellistIsFetchedOnce) {
    StartOn({}, {});
    // Each plate is pressed twice, and the repeat must be served without another request: four
    // openings, two fetches.
    for (const bool isOpponent : {true, false, true, false}) {
        robot.Press(isOpponent ? "GUI_InGame/OppPlate" : "GUI_InGame/OwnPlate");
        robot.Reach("Popup_ProfileSummary/Close");
        EXPECT_TRUE(robot.Sees((isOpponent ? Base::game().opponent : player()).NickName(), "Popup_ProfileSummary"));
        robot.Back();
    }
    EXPECT_EQ(Sent(ProcessCode::GetProfileSummary), 2);
}

BILINGUAL_FLOW_ON(ProfileFlow, Advisor, IsAskedForOnceAndEarnsStones) {
    CreateStranger("Sohrab", "");
    SignIn([](standin::Account& made) { made.Edit<Identity>().advisorSettled = false; });
    // Read before the question is answered, so that the reward can be measured against it.
    const int stones = player().Stone();
    robot.WaitFor("Popup_AdvisorName");
    EXPECT_FALSE(player().advisor);
    // Spaces at the ends do not count: " Zo " is two characters long and still too short, so none
    // of these may reach the server.
    for (const std::string unsent : {"", "     ", " Zo "}) {
        robot.Fill("Popup_AdvisorName/Name", unsent);
        robot.Press("Popup_AdvisorName/Ok");
        EXPECT_TRUE(robot.Sees(Text(201224), "Popup_AdvisorName/Note")) << '"' << unsent << '"';
    }
    Picture("Popup_AdvisorName");
    EXPECT_EQ(Sent(ProcessCode::ReportAdvisorNickname), 0);
    robot.Fill("Popup_AdvisorName/Name", " Sohrab ");
    robot.Press("Popup_AdvisorName/Ok");
    robot.WaitUntilGone("Popup_AdvisorName");
    EXPECT_EQ(LastPayload(ProcessCode::ReportAdvisorNickname), "Sohrab");
    EXPECT_EQ(player().Stone(), stones + player().AdvisorReward());

    // Going back declines, whatever was typed; the server refuses a second answer.
    gui().OpenPopup<Popup_AdvisorName>();
    robot.Fill("Popup_AdvisorName/Name", "Sohrab");
    robot.Press("Popup_AdvisorName/Close");
    robot.WaitUntilGone("Popup_AdvisorName");
    // The typed name is dropped and an empty one is sent. The balance below still holds a single
    // reward.
    EXPECT_EQ(LastPayload(ProcessCode::ReportAdvisorNickname), "");
    EXPECT_EQ(player().Stone(), stones + player().AdvisorReward());
}

// Wherever a name is typed, one rule takes it or says under the field why not, and a refusal is said once: not also by
// a box or a toast.
FLOW_ON(ProfileFlow, Names, AreHeldToOneRuleInBothNamingPlaces) {
    CreateAccount([](standin::Account& made) {
        made.Edit<Identity>().nickname = "Player77";
        made.Edit<Career>().xp = 0;
    });
    // Has to come before the client starts, because the naming popup is expected to open by itself
    // during the start.
    Player::SetHasNickname(false);
    StartClient();
    robot.WaitFor("Popup_ChangeUsername");

    struct Case {
        std::string typed;
        std::string sent;  // Empty when nothing is.
        std::string said;  // Empty when the name is taken.
    };
    const std::string tooShort = Text(201224);
    // Between them the cases mark the limits: two characters are too few and three pass, 20 pass
    // and 24 do not. "Zal_" has a fitting length, so it is sent, and the answer refuses it.
    const Case cases[] = {
        {"", "", tooShort},
        {"     ", "", tooShort},
        {" Zo ", "", tooShort},
        {"Zal_", "Zal_", Text(155)},
        {std::string(24, 'k'), "", Text(200005, 20)},
        {" Zal ", "Zal", ""},
        {std::string(20, 'k'), std::string(20, 'k'), ""},
    };
    // Runs all cases through one place. A failed ASSERT leaves just this lambda, so the remaining
    // cases of that place are skipped while the flow goes on.
    const auto nameThrough = [&](const std::string& place, const std::function<void()>& open) {
        for (const auto& [typed, sent, said] : cases) {
            const std::string what = fmt::format("{}: \"{}\"", place, typed);
            // A refusal leaves the popup open and an accepted name closes it, so it is opened
            // again after a success, and at the start where it is not yet up.
            if (!robot.Find("Popup_ChangeUsername")) open();
            const std::size_t before = Sent(ProcessCode::SetNickName);
            robot.Fill("Popup_ChangeUsername/Name", typed);
            robot.Press("Popup_ChangeUsername/Send");
            WaitForReply();
            // Counted from before the press: a name stopped at the field adds no request, any
            // other adds exactly one.
            ASSERT_EQ(Sent(ProcessCode::SetNickName), before + (sent.empty() ? 0u : 1u)) << what;
            if (!sent.empty()) EXPECT_EQ(LastPayload(ProcessCode::SetNickName), sent) << what;
            if (said.empty()) {
                Dismiss(154);
                EXPECT_EQ(player().NickName(), sent) << what;
                EXPECT_FALSE(robot.Find("Popup_ChangeUsername")) << what;
                continue;
            }
            EXPECT_TRUE(robot.Sees(said, "Popup_ChangeUsername/Note")) << what;
            EXPECT_FALSE(robot.Find("Popup_MessageBox")) << what;
            EXPECT_FALSE(robot.Find("UINotificationBox")) << what;
        }
    };
    nameThrough("the first naming", [] { gui().OpenPopup<Popup_ChangeUsername>(); });
    robot.Press("GUI_MainMenu/Profile");
    WaitForPage("GUI_ProfileSettings");
    nameThrough("the profile", [&] { robot.Press("EditName"); });
}

// A box that says its own refusal still lets an ended session be ended.
FLOW_ON(ProfileFlow, Names, ARefusalThatEndsTheSessionIsNotKeptQuiet) {
    SignIn();
    robot.Press("GUI_MainMenu/Profile");
    WaitForPage("GUI_ProfileSettings");
    robot.Press("EditName");
    server.FailNext(ProcessCode::SetNickName, Error::PleaseLoginAgain);
    // This name passes the field's own rule, so the request is really sent and meets the queued
    // refusal.
    robot.Fill("Popup_ChangeUsername/Name", "Giev");
    robot.Press("Popup_ChangeUsername/Send");
    robot.WaitForText(Text(100984));
}

// However a screen shows how far along something is, it reads from the left, done first: "۳۰/۱۴۹".
FLOW_ON(ProfileFlow, Progress, ReadsTheSameWayOnEveryScreen) {
    SignIn(MakeVeteran);
    // Both numbers are rounded separately and written in Persian digits, with the done part placed
    // first.
    const auto fraction = [](float done, float total) {
        return Base::PersianText(support::RoundToInt(done)) + "/" + Base::PersianText(support::RoundToInt(total));
    };
    const auto barsRead = [&](std::string_view page) {
        WaitForPage(page);
        Frames::StepSeconds(3);
        const auto bars = gui().CurrentPage()->GetComponentsInChildren<UIProgressBar>();
        // Without this the loop would pass on a page that has no bars at all.
        ASSERT_FALSE(bars.empty()) << page;
        for (const auto bar : bars) {
            // Bars with another format are written differently and are left out.
            if (bar->stringFormat == 0) EXPECT_EQ(bar->label->Text(), fraction(bar->currValue, bar->maxValue)) << page;
        }
    };
    Frames::StepSeconds(3);
    EXPECT_EQ(robot.TextOf("GUI_MainMenu/Profile/Experience/Text"),
              fraction(player().LevelXp(), player().LevelRange()));
    robot.Press("GUI_MainMenu/Profile");
    barsRead("GUI_ProfileSettings");
    // The achievements button is on the main menu, so the profile has to be left first.
    robot.Back();
    robot.Press("GUI_MainMenu/Achievements");
    barsRead("GUI_Achievement");
}

// Closing the box answers with no name, which settles nothing: the reward is offered again at the next start, and
// nothing is said of the server's refusal of an empty name.
FLOW_ON(ProfileFlow, Advisor, IsAskedForAgainAfterTheBoxWasClosed) {
    CreateAccount([](standin::Account& made) { made.Edit<Identity>().advisorSettled = false; });
    EarlierLife([&] {
        StartClient();
        robot.Fill("Popup_AdvisorName/Name", "     ");
        robot.Press("Popup_AdvisorName/Close");
        robot.WaitUntilGone("Popup_AdvisorName");
        // The server's answer must be in before the absence of a notification means anything.
        WaitForReply();
        EXPECT_FALSE(robot.Find("UINotificationBox"));
    });
    EXPECT_EQ(LastPayload(ProcessCode::ReportAdvisorNickname), "");
    EXPECT_FALSE(server.Read<Identity>(account.id).advisorSettled);
    StartClient();
    robot.WaitFor("Popup_AdvisorName");
}

// A name that is refused is reported, and the question is not asked again at the next start.
FLOW_ON(ProfileFlow, Advisor, IsNotAskedForAgainAfterARefusedName) {
    CreateAccount([](standin::Account& made) { made.Edit<Identity>().advisorSettled = false; });
    EarlierLife([&] {
        StartClient();
        robot.Fill("Popup_AdvisorName/Name", "Nobody");
        robot.Press("Popup_AdvisorName/Ok");
        robot.WaitForText(Text(1000 + static_cast<int>(Error::NoSuchNicknameExists)));
        robot.WaitUntilGone("Popup_AdvisorName");
    });
    StartClient();
    WaitForPage("GUI_MainMenu");
    // Gives the popup time to come up, as it would on a start where the question is still open.
    Frames::StepSeconds(3);
    EXPECT_FALSE(robot.Find("Popup_AdvisorName"));
    // Still the name from the first life, so the second start sent no further answer.
    EXPECT_EQ(LastPayload(ProcessCode::ReportAdvisorNickname), "Nobody");
}

}  // namespace
}  // namespace Lumo::Tarvelund
