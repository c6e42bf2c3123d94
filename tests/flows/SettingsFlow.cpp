/*
 * Changes settings through the menu's popup and the profile page, and checks them in three places:
 * the game's settings object, the stored values and the requests that reach the server. The flows
 * also follow a change of language into texts that code writes, and go through the links, the
 * credits and the account's dialogs. Many of them run in both languages, where the layout is
 * mirrored. Language, news, popup modes and notification flags are static state of the client, so
 * a flow reads them directly after acting on the screen.
 */
#include "app/account/Popup_UserPass.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "meta/menu/UINewsInbox.h"
#include "meta/menu/UINotificon.h"
#include "protocol/session/Network.h"
#include "tests/flows/DiscreetFlow.h"
#include "tests/harness/RefusingStorage.h"

namespace Lumo::Tarvelund {
namespace {

using namespace testing;

// Adds the two paths that the account flows share. Both act through the robot, so they need the
// screen that they start from to be open already.
class SettingsFlow : public DiscreetFlow {
protected:
    // Works from the main menu only, since it begins with the menu's profile button. The page has
    // to be there before the tab is pressed.
    void OpenTab(const std::string& tab) {
        robot.Press("GUI_MainMenu/Profile");
        WaitForPage("GUI_ProfileSettings");
        robot.Press(tab);
    }

    // For buttons that ask before they act. The box is answered either way, so no popup of the
    // question is left for the next step.
    void PressAndConfirm(const std::string& button, bool yes) {
        robot.Press(button);
        robot.Press(yes ? "Popup_ConfirmBox/Ok" : "Popup_ConfirmBox/Cancel");
    }
};

BILINGUAL_FLOW(Settings, AreStoredAtOnceAndShownInBothPlaces) {
    SignIn();
    robot.Press("GUI_MainMenu/Settings");
    Picture("Popup_Settings_Menu");
    EXPECT_FALSE(robot.Find("Surrender"));
    robot.Press("Music/Slider");
    // The slider runs the other way in the Persian layout, so the drag that lowers the volume is
    // -200 in English and +200 in Persian. Both are meant to end at 0.
    robot.Drag("Sound/Slider", Vec2(isEnglish ? -200 : 200, 0));
    robot.Press("Switches/Effects");
    robot.Press("Switches/Battery");
    // Read from the store while the popup is still open, which shows that nothing waits for it to
    // close. A press lands in the middle of the slider, hence 0.5 with a little room for the pixel
    // it hits.
    EXPECT_NEAR(Settings::GetFloat("m_music"), 0.5f, 0.02f);
    const GameSettings& settings = Base::game().settings;
    EXPECT_EQ(settings.SoundVolume(), 0);
    EXPECT_EQ(settings.AmbientSoundVolume(), 1);
    EXPECT_FALSE(settings.PlayEffects());
    EXPECT_TRUE(settings.ShowQuickGuied());
    EXPECT_TRUE(settings.ConserveBattery());

    robot.Back();
    robot.Press("GUI_MainMenu/Profile");
    WaitForPage("GUI_ProfileSettings");
    EXPECT_EQ(robot.Find("Music/Slider")->GetComponent<Slider>()->Value(), settings.MusicVolume());
    robot.Press("Switches/Effects");
    EXPECT_TRUE(settings.PlayEffects());

    // The profile, whose texts are put together by code, follows the language too.
    for (const bool isPersian : {isEnglish, !isEnglish}) {
        // Each press switches to the other language. A run that starts in English expects Persian
        // and then English, one that starts in Persian the reverse, so both end where they began.
        robot.Press("Game/Language");
        EXPECT_EQ(GameStringTable::IsRtlMode(), isPersian);
        EXPECT_TRUE(robot.Sees(isPersian ? "فارسی" : "English"));
        EXPECT_TRUE(robot.Sees(Text(102061, 5)));
        robot.Press("AccountTab");
        EXPECT_TRUE(robot.Sees(Text(202254)));
        robot.Press("GameTab");
    }
}

// The server is told a new language at once, as at a login, and the news that it wrote in the old one comes again in
// the new one, dated in its calendar. A Persian message is drawn shaped in the English interface too.
FLOW_ON(SettingsFlow, Settings, ANewLanguageFetchesTheNewsAgain) {
    SignIn();
    robot.WaitUntil([] { return UINewsInbox::currentMessages.size() == 3; }, "the news");
    EXPECT_EQ(UINewsInbox::currentMessages[0]->Title, "به تارولوند خوش آمدی");
    // The sign-in has fetched the news already, so the flow counts from here and waits for exactly
    // one fetch more.
    const std::size_t fetched = server.Requests(ProcessCode::GetRecentMessages).size();

    OpenTab("GameTab");
    robot.Press("Game/Language");
    ASSERT_FALSE(GameStringTable::IsRtlMode());
    EXPECT_EQ(server.Requests(ProcessCode::SetLanguage).back().payload, "0");
    robot.WaitUntil([&] { return server.Requests(ProcessCode::GetRecentMessages).size() == fetched + 1; }, "a fetch");
    EXPECT_EQ(server.Requests(ProcessCode::GetRecentMessages).back().payload, "");
    robot.WaitUntil([] { return UINewsInbox::currentMessages.front()->Title == "Welcome to Tarvelund"; }, "English");
    ASSERT_EQ(UINewsInbox::currentMessages.size(), 3U);
    const auto& welcome = *UINewsInbox::currentMessages[0];
    // The expected date is formatted after the switch, so it follows the language that the news is
    // now shown in.
    EXPECT_EQ(welcome.Date, support::DateTime::TryParse("12/1/2025 9:15:00 AM")->ToString());

    // One that the server has in Persian alone.
    UINewsInbox::currentMessages[2]->Title = "پیام";
    UINewsInbox::SaveNewsItems();
    robot.Back();
    robot.Press("GUI_MainMenu/News");
    robot.WaitFor("UINewsInbox/Message[2]");
    EXPECT_TRUE(robot.Sees("Welcome to Tarvelund"));
    const auto labels = robot.Find("UINewsInbox/Message[2]")->GetComponentsInChildren<Label>();
    // The shaped text must differ from the plain one. Otherwise a label that shows the message
    // unshaped would pass the comparison below.
    const std::string shaped = Base::PersianText("پیام", true);
    EXPECT_NE(shaped, "پیام");
    EXPECT_TRUE(std::ranges::any_of(labels, [&](const auto& label) { return label->Text() == shaped; }));
}

// A full disk takes no more settings. The player hears of it once in the run, and what was set holds until it ends.
BILINGUAL_FLOW_ON(SettingsFlow, Settings, ThatCannotBeSavedAreSaidOnceInARun) {
    tests::ExpectError("The settings cannot be saved");
    SignIn();
    tests::RefusingStorage storage;
    // The disk fills up only after the sign-in, so the first setting that cannot be saved is the
    // one switched here.
    storage.FillUp();
    robot.Press("GUI_MainMenu/Settings");
    robot.Press("Switches/Effects");
    robot.WaitForText(Text(100952));
    Picture("Toast_StorageFull");
    EXPECT_FALSE(Base::game().settings.PlayEffects());

    // The first toast has to be gone before the next switches are pressed, or the check below
    // would find it and take it for a second one.
    Frames::StepSeconds(5);
    robot.Press("Switches/Effects");
    robot.Press("Switches/Battery");
    Frames::StepSeconds(1);
    EXPECT_FALSE(robot.Sees(Text(100952)));
    const auto lines = tests::LoggedLines();
    // The log is counted as well as the screen: three switches failed to be saved, and one line
    // tells of them all.
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const auto& line) { return line.message.starts_with("The settings cannot be saved"); }),
              1);
    EXPECT_TRUE(Base::game().settings.ConserveBattery());
    storage.Lift();
}

// What code writes on the menu, its figures above all, turns with the language while the settings stay open.
FLOW_ON(SettingsFlow, Settings, TurnTheMenuBehindThemAtOnce) {
    SignIn();
    robot.Press("GUI_MainMenu/Settings");
    // The flow starts in Persian, so the first press leads to English and the second back to
    // Persian. Figures that were written once and never again would fail in one of the two rounds.
    for (const bool isPersian : {false, true}) {
        robot.Press("InMenu/Language");
        ASSERT_EQ(GameStringTable::IsRtlMode(), isPersian);
        // The settings stay open over the menu, so the texts behind them have to change within
        // these two frames and not when the menu is next opened.
        Frames::Step(2);
        for (const std::string badge :
             {"Profile/Level", "Profile/Experience/Text", "Stones/Text", "News/Notificon/Badge/Text"}) {
            const std::string text = robot.TextOf("GUI_MainMenu/" + badge);
            const bool persianDigits = text.find('\xDB') != std::string::npos;  // U+06F0 to U+06F9 begin with it.
            EXPECT_EQ(persianDigits, isPersian) << badge << ": " << text;
        }
    }
}

BILINGUAL_FLOW(Settings, OpenTheLinksAndRollTheCredits) {
    SignIn();
    robot.Press("GUI_MainMenu/Profile");
    // An empty address leaves the link out, so it is emptied before the tab with the links is
    // opened.
    Network::SocialFacebook.Set("");
    WaitForPage("GUI_ProfileSettings");
    robot.Press("MoreTab");
    Picture("UISettings_More");
    EXPECT_TRUE(robot.Sees("Version " + std::string(AppInfo::Version)));
    EXPECT_FALSE(robot.Find("Links/Facebook"));
    robot.Press("Links/Twitch");
    robot.Press("Links/Reddit");
    EXPECT_THAT(openedLinks, ElementsAre(Network::SocialTwitch.Get(), Network::SocialReddit.Get()));
    // Following a link clears its own flag and no other: Twitch was pressed, Discord was not.
    EXPECT_FALSE(UINotificon::TwitchExist.Get());
    EXPECT_TRUE(UINotificon::DiscordExist.Get());

    robot.Press("More/Credits");
    const auto roll = robot.WaitFor("CreditsFrame/Roll")->GetComponent<ScrollView>();
    Picture("UICredits", 8);
    EXPECT_TRUE(robot.Sees("game-icons.net"));
    // The position runs from 1 at the top to 0 at the bottom. The end is awaited first, because
    // the roll starts near the top and the second wait would be over at once without it.
    robot.WaitUntil([&] { return roll->NormalizedPosition().y < 0.05f; }, "the end of the credits");
    robot.WaitUntil([&] { return roll->NormalizedPosition().y > 0.95f; }, "the credits to start again");
    robot.Back();
    EXPECT_FALSE(robot.Find("CreditsFrame"));
    // The first Back closes the credits alone. The tab has to be within reach again before the
    // second one, which leaves the page for the menu.
    robot.Reach("MoreTab");
    robot.Back();
    WaitForPage("GUI_MainMenu");
}

BILINGUAL_FLOW_ON(SettingsFlow, Settings, ShowThePasswordOnlyOnRequest) {
    SignIn();
    OpenTab("AccountTab");
    Picture("UISettings_Account");
    robot.Press("AccountInfo");
    Picture("Popup_AccountInformation");
    // Opening the dialog is enough to clear the flag on its button, whether or not the password is
    // revealed.
    EXPECT_FALSE(UINotificon::AccountInformationButton.Get());
    EXPECT_EQ(robot.TextOf("Popup_AccountInformation/Password/Text"), "•••••••••••");
    robot.Press("Reveal");
    EXPECT_EQ(robot.TextOf("Popup_AccountInformation/Password/Text"), account.password);
    robot.Press("Reveal");
    EXPECT_FALSE(robot.Sees(account.password));
    robot.Press("Popup_AccountInformation/Share");
    // The shared text holds the password itself, even though it has just been hidden again on the
    // screen.
    EXPECT_EQ(phone().StartedIntents().at(0).extras.at("EXTRA_TEXT"), account.user + "\n" + account.password);
}

FLOW_ON(SettingsFlow, Settings, LeadToTheAccountsDialogsAndOutOfIt) {
    SignIn();
    OpenTab("AccountTab");
    const std::pair<std::string, std::string> dialogs[] = {
        {"ChangeName", "Popup_ChangeUsername"},
        {"ChangePassword", "Popup_ChangePass"},
        {"Recovery", "Popup_AccountRecovery"},
        {"Register", "Popup_UserPass"},
        {"Login", "Popup_UserPass"},
    };
    // Every dialog is closed before the next tile is pressed, since a popup would cover the tiles.
    // Register and Login open the same popup, so only its mode tells them apart, and it is static:
    // after the loop it still holds that of the last one, LOGIN.
    for (const auto& [button, popup] : dialogs) {
        robot.Press("Tiles/" + button);
        robot.Press(popup + "/Close");
    }
    EXPECT_EQ(Popup_UserPass::mode, Popup_UserPass::DialogMode::LOGIN);
    EXPECT_FALSE(UINotificon::LoginButtons.Get());

    // Both questions are refused first. No popup may follow a refusal, and the account is still
    // there for the rounds that say yes.
    PressAndConfirm("Tiles/Reset", false);
    PressAndConfirm("Tiles/Logout", false);
    EXPECT_FALSE(gui().CurrentPopup());
    PressAndConfirm("Tiles/Reset", true);
    robot.Press("Popup_UserPass/Close");
    // A confirmed reset leads to the popup for a user and password in a mode of its own. Closing
    // that popup leaves the account signed in, so the logout below still has something to end.
    EXPECT_EQ(Popup_UserPass::mode, Popup_UserPass::DialogMode::RESET_PROFILE);
    PressAndConfirm("Tiles/Logout", true);
    Dismiss(Text(100314));
    EXPECT_EQ(player().Username(), "");
}

FLOW(Settings, OfferTheWaysInAndOutThatTheAccountHas) {
    SignIn();
    // Login is offered unless the account has both credentials and an outside account, and logout
    // as soon as it has one of them. With neither, (false, false), only login is shown; with both,
    // only logout.
    const struct {
        bool hasCredentials, hasOutsideAccount, showsLogin, showsLogout;
    } cases[] = {
        {true, false, true, true}, {true, true, false, true}, {false, false, true, false}, {false, true, true, true}};
    for (const auto& each : cases) {
        player().SetUsername(each.hasCredentials ? account.user : "");
        player().SetThirthPartyId(each.hasOutsideAccount ? "g1234567" : "");
        robot.Press("GUI_MainMenu/Settings");
        // The popup has to be up before its buttons are looked for, or a button that is merely not
        // there yet would count as hidden.
        robot.Reach("Popup_Settings/Close");
        EXPECT_EQ(static_cast<bool>(robot.Find("InMenu/Login")), each.showsLogin);
        EXPECT_EQ(static_cast<bool>(robot.Find("InMenu/Logout")), each.showsLogout);
        robot.Back();
    }
}

FLOW_ON(SettingsFlow, Settings, SignInWithThePlatformWithoutStayingBusy) {
    SignIn();
    // The domain is set before the page opens, so that the tab is built under it.
    GameStringTable::SetCurrentDomain(GameStringTable::Domain::COM);
    OpenTab("AccountTab");
    phone().SetBehaviour("PlayServices.signIn", standin::Phone::Behaviour::Fail);
    robot.Press("Tiles/Platform");
    robot.WaitForText(Text(1000 + static_cast<int>(Error::NotSuccessfull)));
    // A failed sign-in has to let go of the busy indicator. The second try presses the same tile
    // on the same page, which could not be reached under it.
    EXPECT_FALSE(Game::ShowLoader());

    phone().SetBehaviour("PlayServices.signIn", standin::Phone::Behaviour::Succeed);
    robot.Press("Tiles/Platform");
    WaitForMenuOf("Rostam");
    EXPECT_TRUE(player().LoggedinWithThirthParty());
}

}  // namespace
}  // namespace Lumo::Tarvelund
