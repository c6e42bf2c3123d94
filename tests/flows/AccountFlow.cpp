#include "app/account/AccountManager.h"
#include "app/account/GUI_FirstPage.h"
#include "app/account/PasswordPopups.h"
#include "app/account/Popup_AccountRecovery.h"
#include "app/account/Popup_UserPass.h"
#include "engine/core/Loop.h"
#include "engine/ui/InputField.h"
#include "protocol/session/Network.h"
#include "standin/server/World.h"
#include "standin/server/player/Logins.h"
#include "tests/flows/DiscreetFlow.h"

namespace Lumo::Tarvelund {
namespace {

using Mode = Popup_UserPass::DialogMode;
using testing::IsEmpty;

class AccountFlow : public DiscreetFlow {
protected:
    // Needs the popup to be open. It does not wait for an answer, so the caller has to wait for
    // the text or page that it expects.
    void SendPair(const std::string& user, const std::string& password) {
        robot.Fill("Popup_UserPass/User", user);
        robot.Fill("Popup_UserPass/Password", password);
        robot.Press("Popup_UserPass/Send");
    }
};

BILINGUAL_FLOW_ON(AccountFlow, Account, RegistersAnAddressAndRecoversItByMail) {
    SignIn();
    secrets.push_back("rakhsh-77");
    Popup_UserPass::Open(Mode::REGISTER);
    Picture("Popup_UserPass_Register");
    // Too short a password is refused before anything is sent, so this try is absent from the two
    // requests counted below.
    SendPair("rostam@example.org", "short");
    robot.WaitForText(Text(100311));
    // Only one request fails. The popup stays open with its fields filled, so a second press of
    // Send is enough to succeed.
    server.FailNext(ProcessCode::Register, Error::UsernameAlreadyExist);
    SendPair(" rostam@example.org ", "rakhsh-77");
    Dismiss(Text(1012));
    robot.Press("Popup_UserPass/Send");
    Dismiss(Text(100313));
    EXPECT_FALSE(gui().CurrentPopup());
    EXPECT_EQ(server.Requests(ProcessCode::Register).size(), 2);

    gui().OpenPopup<Popup_ForgotPass>();
    // The address is too short even with its spaces, so Send has to be blocked.
    robot.Fill("Popup_ForgotPass/Email", " a@b.c ");
    EXPECT_NE(robot.Obstacle("Popup_ForgotPass/Send"), "");
    robot.Fill("Popup_ForgotPass/Email", "rostam@example.org");
    Picture("Popup_ForgotPass", 4);
    robot.Press("Popup_ForgotPass/Send");
    Dismiss(Text(132));
    // The message on the screen does not prove that a mail went out, so the server's own outbox is
    // asked.
    EXPECT_EQ(server.Do([](standin::World& world) { return world.Get<standin::Logins>().Outbox().size(); }), 1);
}

BILINGUAL_FLOW_ON(AccountFlow, Account, LogsInToAnotherOnlyWhenTheServerAgrees) {
    const auto other = CreateOtherAccount();
    SignIn();
    Popup_UserPass::Open(Mode::LOGIN);
    Picture("Popup_UserPass");
    SendPair(other.user, "12345678");
    Dismiss(Text(1003));
    server.FailNext(ProcessCode::Login, Error::NotSuccessfull);
    robot.Press("Popup_UserPass/Send");
    // The name is compared only after the answer has been dealt with. Before that it would be the
    // old one in any case.
    robot.WaitUntil([] { return !Game::ShowLoader(); }, "the busy indicator to go");
    EXPECT_EQ(player().Username(), account.user);

    // A number may be typed in groups.
    SendPair(other.user.substr(0, 5) + " - " + other.user.substr(5), other.password);
    WaitForMenuOf("Tahmineh");
    EXPECT_EQ(player().Password(), other.password);
    EXPECT_FALSE(AccountManager::ReloadMainPage);
    // The account that the run goes on with is told the phone's language and where its notifications go.
    for (const ProcessCode code : {ProcessCode::SetLanguage, ProcessCode::SetPushNotificationToken}) {
        // These requests may come after the menu has appeared, hence the wait. Only the latest one
        // counts, so one sent for the account that was left does not satisfy it.
        robot.WaitUntil([&] { return server.Requests(code).back().account == other.id; }, support::EnumName(code));
    }
}

// A logged-in player registers the name and password of another account. They prove that account as a login does, and
// become the stored pair: so the run goes on with that account, to its main menu, as after a login of it, and does not
// go on showing the account that it left.
FLOW_ON(AccountFlow, Account, RegisteringAnotherAccountsPairGoesOnWithThatAccount) {
    const auto other = CreateOtherAccount();
    SignIn();
    Popup_UserPass::Open(Mode::REGISTER);
    SendPair(other.user, other.password);
    WaitForMenuOf("Tahmineh");
    // This is the text of a completed registration. Here the pair served as a login, so it must
    // not appear.
    EXPECT_FALSE(robot.Sees(Text(100313)));
    EXPECT_FALSE(gui().CurrentPopup());
    EXPECT_EQ(player().Username(), other.user);
    EXPECT_EQ(player().Password(), other.password);
    for (const ProcessCode code :
         {ProcessCode::GetProfile, ProcessCode::SetLanguage, ProcessCode::SetPushNotificationToken}) {
        robot.WaitUntil([&] { return server.Requests(code).back().account == other.id; }, support::EnumName(code));
    }
}

// A name without "@" keeps only its digits, and so does its password: what is left must still be a pair.
FLOW_ON(AccountFlow, Account, SendsNothingThatTheReductionToDigitsSpoils) {
    SignIn();
    // Counted after signing in, so that requests made by the sign-in itself do not matter.
    const size_t registrations = server.Requests(ProcessCode::Register).size();
    const size_t logins = server.Requests(ProcessCode::Login).size();
    for (const Mode mode : {Mode::REGISTER, Mode::LOGIN}) {
        Popup_UserPass::Open(mode);
        // "alice" has no digits and leaves an empty name; "secret" leaves an empty password.
        // Either one spoils the pair.
        for (const auto& [user, password] : {std::pair{"alice", "12345678"}, {"12345678", "secret"}}) {
            SendPair(user, password);
            robot.WaitForText(Text(100311));
            // The toast must be gone before the next try, or the next wait would be met by the old
            // one.
            robot.WaitUntil([&] { return !robot.Sees(Text(100311)); }, "the toast to go");
        }
        gui().ClosePopup(true);
    }
    EXPECT_EQ(server.Requests(ProcessCode::Register).size(), registrations);
    EXPECT_EQ(server.Requests(ProcessCode::Login).size(), logins);
    EXPECT_FALSE(Game::ShowLoader());
}

// The field takes 64 characters. What it had to leave out is said under it as it happens, and nothing is judged,
// reduced or sent of what is left, so that a cut address does not pass for a number and wipe both fields.
FLOW_ON(AccountFlow, Account, SaysTheLimitOfTheUserNameAndKeepsWhatWasTyped) {
    SignIn();
    const auto textOf = [&](const char* field) { return robot.WaitFor(field)->GetComponent<InputField>()->Text(); };
    // 58 letters and the 6 characters of "@x.com" make exactly 64, the longest address that fits.
    const std::string address = std::string(64 - 6, 'k') + "@x.com";
    struct Case {
        std::string typed;
        std::string kept;  // What the field holds then.
        bool isTooLong;
    };
    // The third entry has 156 characters and loses its "@" in the cut. Taken for a number, its 64
    // letters would be reduced to nothing.
    const Case cases[] = {
        {"", "", false},
        {"     ", "", false},  // Reduced to its digits, as a name without "@" is.
        {std::string(150, 'k') + "@x.com", std::string(64, 'k'), true},
        {address, address, false},
    };
    const std::string limitSaid = Text(200005, 64);
    for (const auto& [typed, kept, isTooLong] : cases) {
        // Counted anew on each round, because the address that fits adds a request of its own.
        const std::size_t before = server.Requests(ProcessCode::Register).size();
        Popup_UserPass::Open(Mode::REGISTER);
        robot.Fill("Popup_UserPass/User", typed);
        EXPECT_EQ(robot.Sees(limitSaid, "Popup_UserPass/UserNote"), isTooLong) << typed;
        robot.Fill("Popup_UserPass/Password", "rakhsh-77");
        if (isTooLong) Picture("Popup_UserPass_TooLong");
        robot.Press("Popup_UserPass/Send");
        robot.WaitUntil([] { return !Game::ShowLoader(); }, "the busy indicator to go");
        if (typed == address) {
            ASSERT_EQ(server.Requests(ProcessCode::Register).size(), before + 1);
            Dismiss(Text(100313));
            // This registration succeeds and is sent, so the checks below, which read the fields
            // of a refused pair, do not apply.
            continue;
        }
        EXPECT_EQ(server.Requests(ProcessCode::Register).size(), before) << typed;
        EXPECT_EQ(textOf("Popup_UserPass/User"), kept) << typed;
        // An empty name has no "@", so its password is reduced as well: "rakhsh-77" becomes "77".
        // After a cut name it stays as typed.
        EXPECT_EQ(textOf("Popup_UserPass/Password"), isTooLong ? "rakhsh-77" : "77") << typed;
        EXPECT_EQ(robot.Sees(limitSaid, "Popup_UserPass/UserNote"), isTooLong) << typed;
        // A cut name is explained by the note under the field, and the others by the toast, never
        // by both.
        EXPECT_EQ(robot.Sees(Text(100311)), !isTooLong) << typed;
        gui().ClosePopup(true);
        robot.WaitUntil([&] { return !robot.Sees(Text(100311)); }, "the toast to go");
    }
}

// Beside the login's, the other account fields say their limit too, and take nothing that it cut.
FLOW_ON(AccountFlow, Account, TheOtherAccountFieldsSayTheirLimit) {
    SignIn();
    const std::string limitSaid = Text(200005, 64);
    gui().OpenPopup<Popup_ChangePass>();
    robot.Fill("Popup_ChangePass/Current", account.password);
    // 70 digits are cut to 64, and Send stays blocked although those 64 alone would do as a
    // password.
    robot.Fill("Popup_ChangePass/New", std::string(70, '7'));
    EXPECT_TRUE(robot.Sees(limitSaid, "Popup_ChangePass/Unusable"));
    EXPECT_NE(robot.Obstacle("Popup_ChangePass/Send"), "");
    // With 63 characters left, nothing is being cut any more: the note goes and Send is free
    // again.
    robot.PressKey(Input::Key::Backspace);
    Frames::Step(1);
    EXPECT_FALSE(robot.Sees(limitSaid));
    EXPECT_EQ(robot.Obstacle("Popup_ChangePass/Send"), "");
    gui().ClosePopup(true);

    gui().OpenPopup<Popup_ForgotPass>();
    // 7 + 70 + 4 = 81 characters, so the cut takes the ending of the address with it.
    robot.Fill("Popup_ForgotPass/Email", "rostam@" + std::string(70, 'x') + ".org");
    EXPECT_TRUE(robot.Sees(limitSaid, "Popup_ForgotPass/Note"));
    EXPECT_NE(robot.Obstacle("Popup_ForgotPass/Send"), "");
    robot.PressKey(Input::Key::Backspace);
    EXPECT_FALSE(robot.Sees(limitSaid));
}

BILINGUAL_FLOW_ON(AccountFlow, Account, ChangesThePasswordEvenIfItsPopupHasGone) {
    SignIn();
    secrets.push_back("2468013579");
    gui().OpenPopup<Popup_ChangePass>();
    robot.Fill("Popup_ChangePass/Current", "wrong");
    Picture("Popup_ChangePass");
    EXPECT_TRUE(robot.Find("Popup_ChangePass/Wrong"));
    // Until the current password is right, the new one cannot even be typed.
    EXPECT_NE(robot.Obstacle("Popup_ChangePass/New"), "");
    robot.Fill("Popup_ChangePass/Current", account.password);
    // Five digits are too few. Type adds to what stands in the field, which makes it "2468013579".
    robot.Fill("Popup_ChangePass/New", "24680");
    EXPECT_NE(robot.Obstacle("Popup_ChangePass/Send"), "");
    robot.Type("13579");
    // The delay lets the popup close before the answer arrives. The new password must be stored
    // and announced all the same.
    server.DelayNext(ProcessCode::ChangePassword, std::chrono::seconds(1));
    robot.Press("Popup_ChangePass/Send");
    gui().ClosePopup(true);
    Dismiss(Text(146));
    EXPECT_EQ(player().Password(), "2468013579");

    // A request made after the change must still be carried out for the same account.
    Base::network().GetProfile();
    Frames::StepSeconds(1);
    EXPECT_EQ(server.Requests(ProcessCode::GetProfile).back().account, account.id);
}

// A guest who registers a name: that pair is the stored one from then on, so the next start and a change of the
// password use it.
FLOW_ON(AccountFlow, Account, AGuestWhoRegistersCanThenChangeThePassword) {
    SignIn();
    secrets.push_back("rakhsh-77");
    secrets.push_back("rakhsh-78");
    Popup_UserPass::Open(Mode::REGISTER);
    SendPair("rostam@example.org", "rakhsh-77");
    Dismiss(Text(100313));
    EXPECT_EQ(player().Username(), "rostam@example.org");
    EXPECT_EQ(player().Password(), "rakhsh-77");

    gui().OpenPopup<Popup_ChangePass>();
    // The registered password has replaced the guest's earlier one, so it must pass as the current
    // one.
    robot.Fill("Popup_ChangePass/Current", "rakhsh-77");
    EXPECT_FALSE(robot.Find("Popup_ChangePass/Wrong"));
    robot.Fill("Popup_ChangePass/New", "rakhsh-78");
    robot.Press("Popup_ChangePass/Send");
    Dismiss(Text(146));
    EXPECT_EQ(player().Password(), "rakhsh-78");
    Base::network().GetProfile();
    Frames::StepSeconds(1);
    // Registering gave the guest's account a name. It did not make another account.
    EXPECT_EQ(server.Requests(ProcessCode::GetProfile).back().account, account.id);
}

// A login on another phone trims the password, and keeps only its digits for a name that is a number: the new password
// must be what it sends.
BILINGUAL_FLOW_ON(AccountFlow, Account, TakesOnlyANewPasswordThatALoginSendsAsItIs) {
    SignIn();
    struct Case {
        std::string user;
        std::string password;
        // The number of the text that explains the refusal, or none if the password is accepted.
        std::optional<int> why;
    };
    const std::string address = "rostam@example.org";
    // For a number, whatever is not a digit would be dropped: "2468 0135" would be sent as
    // "24680135". Persian digits count as digits. For an address only the ends are trimmed, so
    // "two words" survives but " leading" does not.
    const Case cases[] = {
        {account.user, "24680135", std::nullopt},
        {account.user, "۲۴۶۸۰۱۳۵", std::nullopt},
        {account.user, "2468abcd", 200025},
        {account.user, "2468 0135", 200025},
        {account.user, "24680135 ", 200025},
        {address, "two words", std::nullopt},
        {address, " leading", 200026},
        {address, "trailing ", 200026},
    };
    gui().OpenPopup<Popup_ChangePass>();
    robot.Fill("Popup_ChangePass/Current", account.password);
    for (const Case& test : cases) {
        // The name is set directly, without a login, so that one open popup judges the password
        // for both kinds of name.
        Base::network().username = test.user;
        robot.Fill("Popup_ChangePass/New", test.password);
        // The popup gets a frame to judge the new text before its note and button are read.
        Frames::Step(1);
        const auto shown = robot.Find("Popup_ChangePass/Unusable");
        EXPECT_EQ(bool(shown), test.why.has_value()) << test.user << " '" << test.password << "'";
        EXPECT_EQ(robot.Obstacle("Popup_ChangePass/Send").empty(), !test.why)
            << test.user << " '" << test.password << "'";
        if (shown && test.why) EXPECT_TRUE(robot.Sees(Text(*test.why), "Popup_ChangePass/Unusable"));
        if (test.password == "2468abcd") Picture("Popup_ChangePass_DigitsOnly");
    }
    EXPECT_THAT(server.Requests(ProcessCode::ChangePassword), IsEmpty());
}

BILINGUAL_FLOW_ON(AccountFlow, Account, RecoversByPasswordWhatTheDeviceDoesNotProve) {
    const auto other = CreateOtherAccount();
    SignIn();
    gui().OpenPopup<Popup_AccountRecovery>();
    EXPECT_FALSE(robot.Find("Proof"));
    robot.Fill("Popup_AccountRecovery/Name", "Tahmineh");
    // The first try carries only the name. The field for the proof is there once its answer has
    // been dismissed.
    robot.Press("Send");
    robot.Press("Popup_MessageBox/Ok");
    robot.Fill("Proof", "guess");
    Picture("Popup_AccountRecovery");
    robot.Press("Send");
    robot.WaitFor("Popup_MessageBox");
    Picture("Popup_AccountRecovery_NotFound");
    robot.Press("Popup_MessageBox/Ok");
    robot.Fill("Proof", other.password);
    robot.Press("Send");
    WaitForMenuOf("Tahmineh");
}

BILINGUAL_FLOW_ON(AccountFlow, Account, AResetKeepsNothingButTheCredentials) {
    SignIn();
    // A value other than the default, so that the checks below can tell whether the settings were
    // wiped.
    Base::game().settings.SetMusicVolume(1);
    Popup_UserPass::Open(Mode::RESET_PROFILE);
    SendPair(account.user, "12345678");
    robot.WaitForText(Text(1003));
    // The wrong password is noticed on the client, without a request.
    EXPECT_THAT(server.Requests(ProcessCode::ResetProfile), IsEmpty());

    // A refusal by the server must leave the settings as they are. They are wiped only once the
    // reset has succeeded.
    server.FailNext(ProcessCode::ResetProfile, Error::NotSuccessfull);
    SendPair(account.user, account.password);
    robot.WaitForText(Text(1058));
    EXPECT_EQ(Base::game().settings.MusicVolume(), 1);
    const std::string farewell = Text(100314);  // In the language that the reset is about to forget.
    robot.Press("Send");
    Dismiss(farewell);
    EXPECT_TRUE(Loop::QuitRequested());
    EXPECT_NE(Base::game().settings.MusicVolume(), 1);
    EXPECT_EQ(player().Password(), account.password);
}

// The server registered the address, and the client was killed before its answer came: registering it again is done,
// not "taken" of the player's own name. The name stays taken for another password.
FLOW_ON(AccountFlow, Account, RegisteringAgainWhatAKillLeftUnansweredIsDone) {
    CreateAccount();
    secrets.push_back("rakhsh-77");
    // The request reaches the server and is carried out, but the client never hears of it.
    server.LoseNext(ProcessCode::Register);
    EarlierLife([&] {
        StartClient();
        WaitForPage("GUI_MainMenu");
        Popup_UserPass::Open(Mode::REGISTER);
        SendPair("rostam@example.org", "rakhsh-77");
        // No answer will come, so there is no text to wait for. The time only lets the request
        // arrive.
        Frames::StepSeconds(1);
    });
    EXPECT_EQ(server.Requests(ProcessCode::Register).size(), 1);
    StartClient();
    WaitForPage("GUI_MainMenu");
    Popup_UserPass::Open(Mode::REGISTER);
    SendPair("rostam@example.org", "rakhsh-77");
    Dismiss(Text(100313));
    // The same name with another password is a claim to somebody's name, so it is refused as
    // taken.
    Popup_UserPass::Open(Mode::REGISTER);
    SendPair("rostam@example.org", "rakhsh-78");
    Dismiss(Text(1012));
}

FLOW_ON(AccountFlow, Account, AnEndedSessionLogsOutAndWipesTheSettings) {
    SignIn();
    server.FailNext(ProcessCode::GetProfile, Error::PleaseLoginAgain);
    Base::network().GetProfile();
    // Two messages come in turn, and the client quits only when the second has been dismissed.
    Dismiss(Text(100984));
    EXPECT_FALSE(Loop::QuitRequested());
    Dismiss(Text(100314));
    EXPECT_TRUE(Loop::QuitRequested());
    // Unlike a reset, which keeps the credentials, this leaves neither the name nor the device's
    // id.
    EXPECT_EQ(player().Username(), "");
    EXPECT_FALSE(Settings::HasKey("Core.DeviceId"));
}

FLOW_ON(AccountFlow, Account, AnOutsideAccountTakesThePlaceOfThePair) {
    SignIn();
    secrets.push_back("authorisation-code");
    // This code is refused, and the menu stays open.
    AccountManager::LoginWithThirdParty("outside-id-1", "too short");
    robot.WaitForText(Text(1058));
    const auto menu = gui().CurrentPage();
    AccountManager::LoginWithThirdParty("outside-id-1", "authorisation-code");
    // The old and the new menu are the same kind of page, so waiting for the page alone could be
    // met by the old one. The reference turns empty when the old menu is gone.
    robot.WaitUntil([&] { return !menu; }, "the menu to be opened anew");
    WaitForPage("GUI_MainMenu");
    EXPECT_EQ(player().ThirthPartyId(), "outside-id-1");
    EXPECT_FALSE(player().LoggedinWithUserPass());
    // The outside id leads to the same account. Only the way of proving it has changed.
    EXPECT_EQ(server.Requests(ProcessCode::Login).back().account, account.id);
}

BILINGUAL_FLOW_ON(AccountFlow, Account, TheFirstPageLeadsToTheMenu) {
    SignIn();
    // Set before the page opens. It is used up by one login, so the guest's way to the menu at the
    // end is free.
    server.FailNext(ProcessCode::Login, Error::PleaseRegisterAgain);
    gui().OpenPage<GUI_FirstPage>();
    WaitForPage("GUI_FirstPage");
    Picture("GUI_FirstPage");

    bool accepted = false;
    gui().OpenPopup<Popup_TermsOfUse>()->Setup([&] { accepted = true; });
    // Back must not close the terms: the popup is still there for the picture and can still be
    // accepted.
    robot.Back();
    Picture("Popup_TermsOfUse");
    robot.Press("Accept");
    EXPECT_TRUE(accepted);

    robot.Press("GUI_FirstPage/Login");
    robot.WaitForText(Text(100303));
    // Here Back does close what the login button opened, which uncovers the button for guests.
    robot.Back();
    robot.Press("Guest");
    WaitForPage("GUI_MainMenu");
}

}  // namespace
}  // namespace Lumo::Tarvelund
