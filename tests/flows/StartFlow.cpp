// Getting in: the first start, the automatic login, the link, and the notices that keep a player out.

#include "app/account/GameServicesManager.h"
#include "app/content/NetContent.h"
#include "app/navigation/GUI_Loading.h"
#include "engine/core/Loop.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Folder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "protocol/session/Network.h"
#include "protocol/wire/KolvaneCustomEncoder.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Logins.h"
#include "support/Format.h"
#include "support/Text.h"
#include "tests/flows/DiscreetFlow.h"
#include "tests/harness/RefusingStorage.h"
#include "tests/harness/SoundWatch.h"

namespace Lumo::Tarvelund {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The box of a stored password that cannot be opened.
constexpr int lostPassword = 100954;

class StartFlow : public DiscreetFlow {
protected:
    std::vector<std::string> Payloads(ProcessCode code) {
        std::vector<std::string> payloads;
        for (const standin::Received& request : server.Requests(code)) {
            if (!request.resent) payloads.push_back(request.payload);
        }
        return payloads;
    }

    void WaitForRequests(ProcessCode code, size_t count) {
        robot.WaitUntil([&] { return Payloads(code).size() >= count; }, "the request " + support::EnumName(code));
    }

    static long TimesLogged(std::string_view fragment) {
        return std::ranges::count_if(tests::LoggedLines(), [&](const support::Log::Entry& entry) {
            return entry.message.find(fragment) != std::string::npos;
        });
    }

    // On the first page, where a stored pair that the server refused has left the player: the same account goes on.
    void LogInWith(const std::string& password) {
        robot.Press("GUI_FirstPage/Login");
        robot.Fill("Popup_UserPass/User", account.user);
        robot.Fill("Popup_UserPass/Password", password);
        robot.Press("Popup_UserPass/Send");
        WaitForMenuOf("Rostam");
        EXPECT_EQ(player().Password(), password);
        EXPECT_EQ(server.Requests(ProcessCode::GetProfile).back().account, account.id);
    }

    // What the account's creation read of the data folder is read again, as by the next start of the client.
    void StartAnew() {
        Loop::Stop();
        PointAtServer();
    }

    // The stored account waits, behind a box that says why, until its key can be read again; nothing else is made.
    void KeepsTheAccountUntilTheKeyIsBack(const std::function<void()>& spoil, const std::function<void()>& mend) {
        tests::ExpectError(std::string(PlatformFiles::Key));
        CreateAccount();
        StartAnew();
        spoil();
        StartClient();
        SaysWhyAgainUntilMended(100951, "Storage_Refused");
        EXPECT_THAT(Payloads(ProcessCode::Login), IsEmpty());

        mend();
        robot.Press("Popup_MessageBox/Ok");
        WaitForMenuOf("Rostam");
        EXPECT_THAT(Payloads(ProcessCode::Register), IsEmpty());
    }

    // While the disk is full the account waits, behind the box that says so; once the disk takes it, it is made once
    // and the client logs in with it.
    void MakesOneAccountOnceTheDiskHasRoom(const std::function<void(tests::RefusingStorage&)>& whileFull) {
        tests::ExpectError("No space left on device");
        {
            tests::RefusingStorage storage;
            whileFull(storage);
            storage.Lift();
            robot.Press("Popup_MessageBox/Ok");
            WaitForPage("GUI_MainMenu");
        }
        EXPECT_EQ(Payloads(ProcessCode::Register).size(), 1);
        Settings::Close();
        EXPECT_TRUE(player().LoggedinWithUserPass());
    }

    // The box says why, and says it again when the player tries while nothing is mended; no account is made meanwhile.
    void SaysWhyAgainUntilMended(int text, const char* picture) {
        WaitForBox(text);
        Picture(picture);
        Frames::StepSeconds(10);
        robot.Press("Popup_MessageBox/Ok");
        WaitForBox(text);
        EXPECT_THAT(Payloads(ProcessCode::Register), IsEmpty());
    }

    // The box comes once the string table has, before which its text is not known.
    void WaitForBox(int text) {
        robot.WaitFor("Popup_MessageBox");
        robot.WaitForText(Text(text));
    }

    void UseGameServices(std::string_view cloudSave) {
        Settings::SetInt("CurrentDomainIndex", 1);
        phone().SetCloudFile(GameServicesManager::FileName(), cloudSave);
        secrets.push_back(phone().AccountId());
        secrets.push_back(support::ToLower(phone().AccountId()) + "@example.com");  // The address that the phone gives.
    }
};

FLOW_ON(StartFlow, Start, TheFirstOneDownloadsRegistersAndPlaysMusic) {
    tests::SoundWatch sounds;
    const auto issued = CreateOtherAccount("zqXKwv");
    server.FailNext(ProcessCode::Register, Error::UsernameAlreadyExist);
    server.AnswerNext(ProcessCode::Register, {ProcessCode::RegisterResponse, KolvaneCustomEncoder::Encode("short")});
    server.AnswerNext(ProcessCode::Register,
                      {ProcessCode::RegisterResponse, KolvaneCustomEncoder::Encode(issued.user + issued.password)});
    StartClient();
    WaitForMenuOf("Tahmineh");

    EXPECT_THAT(Payloads(ProcessCode::Register), ElementsAre("#0", "#1", "#1"));
    EXPECT_THAT(Payloads(ProcessCode::SetLanguage), ElementsAre("1"));
    EXPECT_THAT(server.locator().Requests(), Contains("/1.2.41/strings.xml"));
    EXPECT_THAT(phone().Calls("PlayServices.signIn"), IsEmpty());
    EXPECT_THAT(sounds.Sounds(), Contains(testing::Field(&tests::SoundWatch::Sound::clip, "Music/Menu")));
    EXPECT_EQ(player().Password(), issued.password);
    robot.WaitUntil([] { return bool(gui().CurrentPopup()); }, "the greeting");
    EXPECT_EQ(gui().CurrentPopup()->TypeName(), "Popup_MessageHint");
}

FLOW_ON(StartFlow, Start, SurvivesAKillDuringADownloadAndOneJustAfterRegistering) {
    EarlierLife([&] {
        StartClient();
        robot.WaitUntil(NetContent::IsDownloading, "a download");
    });
    EarlierLife([&] {
        StartClient();
        robot.WaitUntil([] { return player().LoggedinWithUserPass(); }, "the registration");
    });
    StartClient();
    WaitForPage("GUI_MainMenu");

    EXPECT_EQ(Payloads(ProcessCode::Register).size(), 1);
    EXPECT_THAT(robot.Audit(), IsEmpty());
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder().Path()))
        EXPECT_THAT(file.path().filename().string(), testing::Not(testing::ContainsRegex("damaged|draft")));
}

FLOW_ON(StartFlow, Start, PrefersTheCloudsAccountToTheStoredOne) {
    CreateAccount();
    const auto other = CreateOtherAccount();
    UseGameServices(R"({"username":")" + other.user + R"(","password":")" + other.password + R"("})");
    StartClient();
    WaitForMenuOf("Tahmineh");
    EXPECT_THAT(Payloads(ProcessCode::Login), ElementsAre(testing::StartsWith(phone().AccountId() + "#")));
}

FLOW_ON(StartFlow, Start, KeepsTheStoredAccountWhenTheCloudHasNone) {
    CreateAccount();
    UseGameServices(R"({"username_test":"9350002222","password_test":"for another server"})");
    StartClient();
    WaitForMenuOf("Rostam");
    EXPECT_THAT(Payloads(ProcessCode::Register), IsEmpty());
}

FLOW_ON(StartFlow, Start, DoesNotWaitForGameServicesThatAreBroken) {
    CreateAccount();
    UseGameServices("");
    phone().SetBehaviour("PlayServices.signIn", standin::Phone::Behaviour::Throw);
    StartClient();
    WaitForMenuOf("Rostam");
}

// What fails for a while is tried again behind the curtain, with nothing to press meanwhile.
FLOW_ON(StartFlow, Start, RetriesALoginThatFailsForAWhile) {
    CreateAccount();
    server.FailNext(ProcessCode::Login, Error::NotSuccessfull);
    server.FailNext(ProcessCode::Login, Error::UserOffline);
    StartClient();
    WaitForRequests(ProcessCode::Login, 2);
    Frames::StepSeconds(1);
    EXPECT_TRUE(Game::ShowLoader());
    EXPECT_FALSE(robot.Find("Popup_MessageBox"));
    WaitForMenuOf("Rostam");
    EXPECT_EQ(Payloads(ProcessCode::Login).size(), 3);
}

// The password was changed on another phone while this one played. The link that comes back resumes the session with
// the old pair, which the server refuses: that is said over the first page as at the start, and the pair is kept.
FLOW_ON(StartFlow, Start, APairRefusedWhilePlayingIsLeftToThePlayer) {
    SignIn();
    const std::string changed = "86420975310";
    secrets.push_back(changed);
    server.EditAccount(account.id,
                       [&](standin::Account& made) { standin::Logins::AddLogin(made, account.user, changed); });
    server.SetReachable(false);
    robot.WaitFor("Disconnected");
    server.SetReachable(true);
    robot.patience = 600;
    WaitForBox(1003);
    WaitForPage("GUI_FirstPage");
    robot.patience = 30;
    EXPECT_EQ(player().Username(), account.user);
    robot.Back();
    robot.WaitUntilGone("Popup_MessageBox");
    Frames::StepSeconds(12);
    EXPECT_FALSE(robot.Find("Popup_MessageBox")) << "The box comes once";
    EXPECT_EQ(player().Password(), account.password);

    LogInWith(changed);
}

// The password was changed on another phone, or the answer to its change was lost. The stored pair is refused once,
// its box says why over the first page, and a login there with the new password goes on with the same account.
BILINGUAL_FLOW_ON(StartFlow, Start, APairThatTheServerNoLongerTakesIsLeftToThePlayer) {
    CreateAccount();
    const std::string changed = "86420975310";
    secrets.push_back(changed);
    server.EditAccount(account.id, [&](standin::Account& made) {
        standin::Logins::AddLogin(made, account.user, changed);
        made.Edit<standin::Inventory>().Give(Asset::Stone_0, 1234);
    });
    StartClient();
    WaitForBox(1003);
    WaitForPage("GUI_FirstPage");
    Picture("GUI_FirstPage_Refused");
    EXPECT_FALSE(robot.Find("Popup_MessageBox[1]"));
    robot.Back();
    robot.WaitUntilGone("Popup_MessageBox");

    Frames::StepSeconds(60);
    // The refused pair is sent once; every other login is the player's.
    const auto refused = [&] {
        return std::ranges::count_if(server.Requests(ProcessCode::Login), [](const standin::Received& login) {
            return !login.resent && login.account == 0;
        });
    };
    EXPECT_EQ(refused(), 1);
    EXPECT_FALSE(robot.Find("Popup_MessageBox"));
    EXPECT_FALSE(robot.Find("GUI_FirstPage/Guest"));

    // Nor does a link that comes back resume a session with it.
    server.SetReachable(false);
    robot.WaitFor("Disconnected");
    server.SetReachable(true);
    robot.patience = 600;
    robot.WaitUntilGone("Disconnected");
    Frames::StepSeconds(12);
    EXPECT_THAT(server.Requests(ProcessCode::Reconnect), IsEmpty());
    EXPECT_EQ(player().Username(), account.user);
    robot.patience = 30;

    // Nor does a move to another of the server's addresses.
    server.Push({.code = ProcessCode::ChangeServer, .payload = Network::CurrentIP().Get()});
    Frames::StepSeconds(12);
    EXPECT_THAT(server.Requests(ProcessCode::Reconnect), IsEmpty());
    EXPECT_EQ(player().Username(), account.user);

    robot.Back();
    robot.Press("Popup_ConfirmBox/Cancel");
    EXPECT_FALSE(Loop::QuitRequested());
    robot.Press("GUI_FirstPage/Recover");
    robot.WaitFor("Popup_AccountRecovery");
    robot.Back();

    LogInWith(changed);
    EXPECT_EQ(player().Stone(), server.Read<standin::Inventory>(account.id).Count(Asset::Stone_0));
    EXPECT_THAT(Payloads(ProcessCode::SetLanguage), ElementsAre(isEnglish ? "0" : "1"));
    EXPECT_EQ(refused(), 1);
}

FLOW_ON(StartFlow, Start, AnAccountThatIsNotVerifiedIsLeftToThePlayer) {
    CreateAccount();
    server.FailNext(ProcessCode::Login, Error::NotVerifiedAccount);
    StartClient();
    WaitForBox(1059);
    robot.Press("Popup_MessageBox/Ok");
    WaitForPage("GUI_FirstPage");
    Frames::StepSeconds(10);
    EXPECT_EQ(Payloads(ProcessCode::Login).size(), 1);
}

FLOW_ON(StartFlow, Start, LetsInAPlayerWhoIsInAFriendlyFight) {
    CreateAccount();
    server.FailNext(ProcessCode::Login, Error::InFriendlyGame);
    tests::AllowError("FormatError");
    StartClient();
    WaitForRequests(ProcessCode::GetProfile, 1);
    Frames::StepSeconds(5);
    EXPECT_EQ(Payloads(ProcessCode::Login).size(), 1);
}

// The match that the login spoke of has ended before its board was asked for: the curtain must not stay shut.
FLOW_ON(StartFlow, Start, GoesToTheMenuWhenTheBattleToResumeIsGone) {
    CreateAccount();
    server.FailNext(ProcessCode::Login, Error::UserIsPlaying);
    StartClient();
    WaitForRequests(ProcessCode::GetBoardState, 1);
    WaitForMenuOf("Rostam");
}

FLOW_ON(StartFlow, Start, GivesUpForABlockedPlayer) {
    CreateAccount();
    server.FailNext(ProcessCode::Login, Error::UserIsBlocked);
    StartClient();
    WaitForRequests(ProcessCode::Login, 1);
    Frames::StepSeconds(9);
    EXPECT_FALSE(Game::ShowLoader());
    EXPECT_EQ(Payloads(ProcessCode::Login).size(), 1);
    Dismiss(Text(100985));
    EXPECT_TRUE(Loop::QuitRequested());
}

FLOW_ON(StartFlow, Start, GivesUpRegisteringAClientThatIsTooOld) {
    server.FailNext(ProcessCode::Register, Error::VersionNotDefined);
    StartClient();
    WaitForRequests(ProcessCode::Register, 1);
    Frames::StepSeconds(9);
    EXPECT_FALSE(Game::ShowLoader());
    EXPECT_EQ(Payloads(ProcessCode::Register).size(), 1);
    Dismiss(Text(100981));
    EXPECT_TRUE(Loop::QuitRequested());
}

FLOW_ON(StartFlow, Start, FetchesAgainAConfigurationThatDoesNotParse) {
    server.locator().Replace("config", "<config><ip-port");
    StartClient();
    robot.WaitUntil([&] { return server.locator().Requests().size() >= 3; }, "further attempts");
    EXPECT_EQ(server.Connections(), 0);
}

FLOW_ON(StartFlow, Start, GoesStraightToADebugAddress) {
    Settings::SetString("Network.DebugAddress", "127.0.0.1 " + std::to_string(server.GamePort()));
    server.locator().SetOutOfOrder(true);
    tests::AllowError("Can't parse XML content");  // Without the locator there is no content to read.
    StartClient();
    WaitForRequests(ProcessCode::Register, 1);
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_THAT(server.locator().Requests(), IsEmpty());
    EXPECT_TRUE(Network::DebugMode());
}

// Nothing is asked of the server before the account that it makes can be kept, and then only once.
BILINGUAL_FLOW_ON(StartFlow, Storage, FullAtTheFirstStartIsSaidAndTheAccountIsMadeOnceItCanBeKept) {
    MakesOneAccountOnceTheDiskHasRoom([&](tests::RefusingStorage& storage) {
        storage.FillUp();
        StartClient();
        SaysWhyAgainUntilMended(100950, "Storage_Full");
    });
}

// The disk fills while the server makes the account: the pair waits in memory, and nobody logs in with it, until the
// disk takes it.
FLOW_ON(StartFlow, Storage, ThatFillsWhileTheAccountIsMadeKeepsItInMemoryUntilItCanBeKept) {
    server.DelayNext(ProcessCode::Register, std::chrono::seconds(2));
    MakesOneAccountOnceTheDiskHasRoom([&](tests::RefusingStorage& storage) {
        StartClient();
        WaitForRequests(ProcessCode::Register, 1);
        storage.FillUp();
        WaitForBox(100950);
        Frames::StepSeconds(10);
        EXPECT_THAT(Payloads(ProcessCode::Login), IsEmpty());
    });
}

// A full disk refuses what opening the settings writes, not what they hold: the box speaks the player's language, and
// the account that they hold goes on once the disk takes it.
BILINGUAL_FLOW_ON(StartFlow, Storage, FullAtALaterStartSpeaksThePlayersLanguageAndKeepsTheAccount) {
    tests::ExpectError("No space left on device");
    CreateAccount();
    StartAnew();
    Settings::Close();  // As the phone's next start finds them, on the disk alone.
    {
        tests::RefusingStorage storage;
        storage.FillUp();
        StartClient();
        WaitForBox(100950);
        EXPECT_TRUE(
            robot.Sees(isEnglish ? "Your phone's storage is full" : "حافظهٔ گوشی‌ات پر است"));
        storage.Lift();
        robot.Press("Popup_MessageBox/Ok");
        WaitForMenuOf("Rostam");
    }
    EXPECT_THAT(Payloads(ProcessCode::Register), IsEmpty());
}

BILINGUAL_FLOW_ON(StartFlow, Storage, AKeyThatMayNotBeReadKeepsTheAccountUntilItMay) {
    tests::RefusingStorage storage;
    KeepsTheAccountUntilTheKeyIsBack([&] { storage.Forbid(std::string(PlatformFiles::Key)); }, [&] { storage.Lift(); });
}

FLOW_ON(StartFlow, Storage, AFolderInPlaceOfTheKeyKeepsTheAccountUntilItGoes) {
    const std::filesystem::path key = DataFolder().Resolve(PlatformFiles::Key);
    const std::filesystem::path kept = key.string() + ".kept";
    KeepsTheAccountUntilTheKeyIsBack(
        [&] {
            std::filesystem::rename(key, kept);
            std::filesystem::create_directory(key);
        },
        [&] {
            std::filesystem::remove(key);
            std::filesystem::rename(kept, key);
        });
}

// Without its settings the client knows of no account, and would make a new one at every start.
FLOW_ON(StartFlow, Storage, SettingsThatMayNotBeReadKeepTheAccountUntilTheyMay) {
    tests::ExpectError("The settings cannot be read");
    CreateAccount();
    StartAnew();
    {
        tests::RefusingStorage storage;
        storage.Forbid(std::string(PlatformFiles::Settings));
        StartClient();
        WaitForBox(100951);
        Frames::StepSeconds(20);
        EXPECT_THAT(Payloads(ProcessCode::Register), IsEmpty());
        const auto lines = tests::LoggedLines();
        EXPECT_EQ(
            std::ranges::count_if(lines, [](const auto& line) { return line.message.starts_with("The settings"); }), 1);

        storage.Lift();
        robot.Press("Popup_MessageBox/Ok");
        WaitForMenuOf("Rostam");
    }
    EXPECT_THAT(Payloads(ProcessCode::Register), IsEmpty());
}

// The key opens the stored password no more: the player goes on with a new account, and what failed is said and kept.
// A key that opens the stored password no more is set aside, and the account is left to the player as below.
FLOW_ON(StartFlow, Storage, AKeyThatOpensNoMoreIsLoggedAndSetAside) {
    tests::ExpectError("The stored account cannot be read: keystore.key");
    CreateAccount();
    StartAnew();
    const std::string other(32, 'k');
    DataFolder().WriteText(PlatformFiles::Key, other);
    StartClient();
    WaitForBox(lostPassword);
    WaitForPage("GUI_FirstPage");
    EXPECT_THAT(Payloads(ProcessCode::Register), IsEmpty());
    EXPECT_EQ(DataFolder().ReadText("keystore.key.damaged"), other);
    EXPECT_NE(DataFolder().ReadText(PlatformFiles::Key), other);
    EXPECT_EQ(TimesLogged("The stored account cannot be read"), 1);
}

// As after a backup that was restored without the device's key: the stored password cannot be opened. No account is
// made in its place: the box says why over the first page, the stored name waits in the Log In field, and the
// player's login brings the same account back.
BILINGUAL_FLOW_ON(StartFlow, Storage, AMissingKeyLeavesTheAccountToThePlayer) {
    tests::ExpectError("The stored account cannot be read: keystore.key was missing");
    CreateAccount();
    StartAnew();
    DataFolder().Delete(PlatformFiles::Key);
    StartClient();
    WaitForBox(lostPassword);
    WaitForPage("GUI_FirstPage");
    Picture("GUI_FirstPage_LostPassword");
    robot.Press("Popup_MessageBox/Ok");
    robot.WaitUntilGone("Popup_MessageBox");
    Frames::StepSeconds(10);
    EXPECT_THAT(Payloads(ProcessCode::Register), IsEmpty());
    EXPECT_FALSE(robot.Find("GUI_FirstPage/Guest"));
    EXPECT_TRUE(robot.Find("GUI_FirstPage/Recover"));
    EXPECT_EQ(TimesLogged("The stored account cannot be read"), 1);

    robot.Press("GUI_FirstPage/Login");
    robot.WaitFor("Popup_UserPass");
    EXPECT_EQ(robot.Find("Popup_UserPass/User")->GetComponent<InputField>()->Text(), account.user);
    robot.Fill("Popup_UserPass/Password", account.password);
    robot.Press("Popup_UserPass/Send");
    WaitForMenuOf("Rostam");
    EXPECT_EQ(player().Password(), account.password);
    EXPECT_EQ(server.Requests(ProcessCode::GetProfile).back().account, account.id);
    EXPECT_THAT(Payloads(ProcessCode::Register), IsEmpty());
}

// The player registered a name on the first page, and the game was killed before the answer came: the server made the
// account. The same registration again, in the next run on the same phone, is done with that account, and the game
// goes on with it as a new player's.
FLOW_ON(StartFlow, Storage, ARegistrationRepeatedOnTheFirstPageAfterAKillGoesOn) {
    tests::ExpectError("The stored account cannot be read: keystore.key");
    CreateAccount();
    secrets.push_back("rakhsh-77");
    StartAnew();
    DataFolder().Delete(PlatformFiles::Key);
    const auto registerOnTheFirstPage = [&] {
        StartClient();
        WaitForBox(lostPassword);
        WaitForPage("GUI_FirstPage");
        robot.Press("Popup_MessageBox/Ok");
        robot.WaitUntilGone("Popup_MessageBox");
        robot.Press("GUI_FirstPage/Register");
        robot.Fill("Popup_UserPass/User", "rostam@example.org");
        robot.Fill("Popup_UserPass/Password", "rakhsh-77");
        robot.Press("Popup_UserPass/Send");
    };
    server.LoseNext(ProcessCode::Register);
    EarlierLife([&] {
        registerOnTheFirstPage();
        Frames::StepSeconds(1);
    });
    ASSERT_EQ(Payloads(ProcessCode::Register).size(), 1);
    registerOnTheFirstPage();
    WaitForPage("GUI_MainMenu");
    robot.WaitFor("Popup_AdvisorName");
    EXPECT_FALSE(robot.Sees(Text(1012)));
    EXPECT_EQ(Payloads(ProcessCode::Register).size(), 2);
    EXPECT_EQ(player().Username(), "rostam@example.org");
    EXPECT_EQ(player().Password(), "rakhsh-77");
    const auto made = server.Requests(ProcessCode::GetProfile).back().account;
    EXPECT_NE(made, 0);
    EXPECT_NE(made, account.id);
}

BILINGUAL_FLOW(Link, IsShownAsLostAndResumedWithWhatWasAsked) {
    SignIn();
    Frames::StepSeconds(10);
    server.SetReachable(false);
    robot.WaitFor("Disconnected");
    Picture("Disconnected");
    EXPECT_NE(robot.Obstacle("GUI_MainMenu/News"), "");

    bool isAnswered = false;
    Base::network().GetProfile({.callback = [&](NetRequest&, const ParseResult&) { return isAnswered = true; }});
    server.SetReachable(true);
    robot.patience = 600;
    robot.WaitUntilGone("Disconnected");
    robot.WaitUntil([&] { return isAnswered && !server.Requests(ProcessCode::Reconnect).empty(); }, "the session");
    EXPECT_EQ(server.Requests(ProcessCode::Login).size(), 1);
}

BILINGUAL_FLOW(Notice, OfMaintenanceKeepsThePlayerOut) {
    const std::string text =
        isEnglish ? "The servers are resting._Come back in an hour." : "سرورها در دست تعمیرند._یک ساعت دیگر سر بزن.";
    server.locator().SetNotices({.maintenance = true, .silentUpdate = true, .text = text});
    StartClient();
    robot.WaitForText(text.substr(text.find('_') + 1));
    Picture("Notice_Maintenance");
    robot.Press("Popup_MessageBox/Ok");
    EXPECT_TRUE(Loop::QuitRequested());
    EXPECT_EQ(server.Connections(), 0);
}

BILINGUAL_FLOW(Notice, OfAForcedUpdateLeadsToTheStore) {
    server.locator().SetNotices({.forceUpdate = true});
    StartClient();
    robot.WaitFor("Popup_MessageBox");
    Picture("Notice_Update");
    EXPECT_TRUE(robot.Sees(Text(100981)));
    robot.Press("Popup_MessageBox/Ok");
    EXPECT_THAT(openedLinks, ElementsAre(Network::UpdateLink.Get()));
    EXPECT_TRUE(Loop::QuitRequested());
}

FLOW(Notice, OfAnOptionalUpdateCanBeDeclinedAndAnUnknownOneIsPassedOver) {
    server.locator().SetNotices({.silentUpdate = true});
    CreateAccount();
    StartClient();
    robot.Press("Popup_ConfirmBox/Cancel");
    WaitForPage("GUI_MainMenu");
    EXPECT_THAT(openedLinks, IsEmpty());

    server.Push({ProcessCode::ServerUpdating, "unheard-of#text"});
    server.Push({ProcessCode::ForceLogout});
    robot.WaitForText(Text(100982));
    robot.Press("Popup_MessageBox/Ok");
    EXPECT_TRUE(Loop::QuitRequested());
}

FLOW(Notice, OutlivesAChangeOfScene) {
    SignIn();
    server.Push({ProcessCode::NewVersionReleased, "1.3.0#0"});
    robot.WaitFor("Popup_ConfirmBox");
    const auto firstManager = GUIManager::Instance();
    Game::LoadMenu("GUI_MainMenu");
    robot.WaitUntil([&] { return !firstManager; }, "the scene to go");
    robot.Press("Popup_ConfirmBox/Cancel");

    server.Push({ProcessCode::ForceLogout});
    robot.WaitForText(Text(100982));
    EXPECT_FALSE(robot.Find("Popup_ConfirmBox"));
}

}  // namespace
}  // namespace Lumo::Tarvelund
