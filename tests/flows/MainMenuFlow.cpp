#include "app/dialogs/Popup_MessageBox.h"
#include "app/hints/Popup_Help.h"
#include "engine/core/Loop.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/menu/GUI_MainMenu.h"
#include "meta/menu/UINewsInbox.h"
#include "standin/server/player/Profile.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

using support::DateTime;

BILINGUAL_FLOW(MainMenu, ShowsThePlayerPollsTheStockAndAsksBeforeLeaving) {
    SignIn();
    Picture("GUI_MainMenu", 3);
    EXPECT_TRUE(robot.Sees("Rostam", "GUI_MainMenu/Profile"));
    EXPECT_EQ(robot.TextOf("GUI_MainMenu/Stones"), Base::PersianText(player().Stone()));
    EXPECT_EQ(server.Requests(ProcessCode::GetStockOfPackages).size(), 1);

    robot.Back();
    robot.Press("Popup_ConfirmBox/Cancel");
    // The stock was asked for once on arrival; half a minute on the menu brings the second
    // request, and the cancelled box has not stopped the polling.
    Frames::StepSeconds(30);
    EXPECT_EQ(server.Requests(ProcessCode::GetStockOfPackages).size(), 2);
    EXPECT_FALSE(Loop::QuitRequested());

    robot.Back();
    robot.Press("Popup_ConfirmBox/Ok");
    robot.WaitUntil(Loop::QuitRequested, "the client to quit");
    EXPECT_EQ(server.Requests(ProcessCode::GetAck).back().payload, "0");
}

BILINGUAL_FLOW(MainMenu, DressesForTheNewYear) {
    SignIn();
    const auto menu = gui().CurrentPage<GUI_MainMenu>();
    // Both edges of the season are tried from either side: 10 March is out and 11 March in, 20
    // April in and 21 April out. The last entry must stay a festive day, because the clock is left
    // there when the theme is applied below.
    const std::pair<DateTime, bool> days[] = {
        {{2027, 3, 10, 12}, false}, {{2027, 3, 11, 12}, true}, {{2027, 4, 21, 12}, false}, {{2027, 4, 20, 12}, true}};
    for (const auto& [day, isNowrooz] : days) {
        support::SetWallClock([day] { return day.ToUniversalTime(); });
        EXPECT_EQ(GUI_MainMenu::IsNowrooz(), isNowrooz) << day.ToString();
    }
    menu->HandleNowroozTheme();
    Picture("GUI_MainMenu_Nowrooz");
    EXPECT_TRUE(robot.Find("NowroozFish"));
    EXPECT_FALSE(robot.Find("Spells"));
}

BILINGUAL_FLOW(MainMenu, AsksANewPlayerForANickname) {
    CreateAccount([](standin::Account& made) {
        made.Edit<standin::Identity>().nickname = "Player77";
        made.Edit<standin::Career>().xp = 0;
    });
    Player::SetHasNickname(false);
    StartClient();
    // Four characters with the spaces but two without: the client itself turns the name down, so
    // no request goes out.
    robot.Fill("Popup_ChangeUsername/Name", " ab ");
    EXPECT_FALSE(robot.Find("Popup_ChangeUsername/Close"));
    robot.Press("Send");
    EXPECT_THAT(server.Requests(ProcessCode::SetNickName), testing::IsEmpty());
    EXPECT_TRUE(robot.Sees(Text(201224), "Popup_ChangeUsername/Note"));
    Picture("Popup_ChangeUsername");

    // Only one refusal is queued, so the first Send shows text 155 and the second, with the same
    // name, succeeds.
    server.FailNext(ProcessCode::SetNickName, Error::ImproperCharacter);
    // The name is typed with the Arabic yeh, U+064A, and must end up with the Persian one, U+06CC.
    robot.Fill("Popup_ChangeUsername/Name", "گ\u064Aو");
    robot.Press("Send");
    robot.WaitForText(Text(155));
    robot.Press("Send");
    robot.WaitForText(Text(154));
    robot.Press("Ok");
    EXPECT_EQ(player().NickName(), "گ\u06CCو");
    EXPECT_TRUE(Player::HasNickname());

    robot.Press("GUI_MainMenu/Tournament");
    robot.WaitForText(Text(201210, 3));
}

FLOW(MainMenu, ShowsItsPromptsOneAtATime) {
    showsHints = true;
    CreateAccount([](standin::Account& made) {
        made.Edit<standin::Identity>().nickname = "Player77";
        made.Edit<standin::Career>().xp = standin::XpOfLevel(3);
    });
    Player::SetHasNickname(false);
    StartClient();
    player().winLastMatch = true;
    UIHelpHeroInfo::heroIndex = 5;

    std::vector<std::string> prompts;
    // Each prompt has to be closed before the next can show, so the names are gathered in order of
    // appearance.
    while (prompts.size() < 3) {
        robot.WaitUntil([] { return bool(gui().CurrentPopup()); }, "a prompt");
        Frames::StepSeconds(1);
        prompts.emplace_back(gui().CurrentPopup()->TypeName());
        EXPECT_EQ(gui().ClosePopup(false), 0);
    }
    EXPECT_THAT(prompts, testing::ElementsAre("Popup_Help", "Popup_MessageHint", "Popup_ChangeUsername"));
    EXPECT_FALSE(player().winLastMatch);
    EXPECT_EQ(player().LastLevel(), 3);
}

BILINGUAL_FLOW(News, StaysReadAndLowersTheBadge) {
    SignIn();
    robot.WaitUntil([&] { return robot.TextOf("GUI_MainMenu/News") == Base::PersianText(3); }, "the badge");
    robot.Press("GUI_MainMenu/News");
    robot.Press("UINewsInbox/Message[1]");
    Picture("UINewsInboxItem");
    robot.Press("Ok");
    Picture("UINewsInbox");
    robot.Back();
    robot.WaitUntil([&] { return robot.TextOf("GUI_MainMenu/News") == Base::PersianText(2); }, "a lower badge");

    // The stored copy is the one that counts, and a damaged record of it is fetched again.
    UINewsInbox::currentMessages[1]->Body += " ^_^";
    // Saved before the list is cleared, or the edit would be lost. The "x" then lands at the very
    // start of the stored text and spoils the record there.
    UINewsInbox::SaveNewsItems();
    UINewsInbox::currentMessages.clear();
    UINewsInbox::MessagesCache.Set("x" + UINewsInbox::MessagesCache.Get());
    robot.Press("GUI_MainMenu/News");
    robot.WaitFor("UINewsInbox/Message[2]");
    EXPECT_EQ(std::ranges::count(server.Requests(ProcessCode::GetRecentMessages).back().payload, '#'), 1);
    // Still 2 of 3, so the message read earlier has stayed read through the reload.
    EXPECT_EQ(UINewsInbox::NewNews(), 2);
}

// The box makes room for the date and the title above the message, from the scroll area alone.
BILINGUAL_FLOW(News, ShowsALongMessageWhole) {
    SignIn();
    robot.WaitUntil([&] { return UINewsInbox::currentMessages.size() == 3; }, "the news");
    std::vector<std::string> lines;
    for (int line = 1; line <= 10; ++line)
        lines.push_back(isEnglish ? "Line " + std::to_string(line) : "خط " + std::to_string(line));
    for (const auto& news : UINewsInbox::currentMessages) news->Body = support::Join(lines, "_");
    UINewsInbox::SaveNewsItems();
    robot.Press("GUI_MainMenu/News");
    robot.Press("UINewsInbox/Message[1]");
    Picture("UINewsInboxItem_Long");

    const auto box = gui().CurrentPopup().As<Popup_MessageBox>();
    ASSERT_TRUE(box);
    // Ten lines at 30 and 30 more make 330, while the viewport checked below is 310 high, so the
    // message cannot fit without scrolling.
    const float needed = 10 * 30 + 30;
    EXPECT_GE(box->lable->rectTransform()->Size().y, needed);
    const auto scroll = box->GetComponentInChildren<ScrollView>();
    EXPECT_EQ(scroll->Viewport()->Size().y, 400 - 70 - 20);
    EXPECT_FALSE(box->lable->CurrentLayout().Overflows());
    EXPECT_EQ(box->lable->CurrentLayout().FontSize(), box->lable->FontSize()) << "The letters were shrunk to fit";
    robot.Drag("Popup_MessageBox/Message", Vec2(0, 100));
    EXPECT_LT(scroll->NormalizedPosition().y, 0.1f) << "The last line comes into view";
}

FLOW(News, SaysSoWhenThereIsNone) {
    // Two refusals, queued before SignIn, because the news is fetched even before the inbox is
    // opened; one alone could be used up by then.
    server.FailNext(ProcessCode::GetRecentMessages, Error::NotSuccessfull);
    server.FailNext(ProcessCode::GetRecentMessages, Error::NotSuccessfull);
    SignIn();
    robot.Press("GUI_MainMenu/News");
    robot.WaitForText(Text(103801));
    EXPECT_FALSE(Game::ShowLoader());
}

}  // namespace
}  // namespace Lumo::Tarvelund
