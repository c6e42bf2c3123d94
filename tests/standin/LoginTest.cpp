/*
 * Covers how an account comes to be, is entered, secured, recovered and kept. Requests carry the
 * client's credentials, so tests change those to play another user or a wrong password, and log in
 * with more clients to see whose account opens. The nickname often serves as the mark by which an
 * account is recognised. The last two tests start servers on folders of their own, to look at what
 * is stored and with what permissions.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "TestClient.h"
#include "protocol/payloads/ConstantRecords.h"
#include "protocol/payloads/ProfileRecords.h"
#include "standin/server/World.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Logins.h"
#include "standin/server/player/Profile.h"
#include "tests/common/Scratch.h"

namespace standin {
namespace {

using enum ProcessCode;
using testing::ElementsAre;
using LoginTest = StandinTest;

// As the client does on its first start.
void RegisterAndLogIn(TestClient& client) {
    // The answer is the user name directly followed by a password of six characters: 17abcdef
    // would split into 17 and abcdef. ASSERT_EQ leaves only this function, so the calling test
    // goes on after a failure.
    const auto pair = client.Ask(Register, "#0").As<std::string>();
    ASSERT_EQ(client.LogIn(pair.substr(0, pair.size() - 6), pair.substr(pair.size() - 6)).error, Error::NoError);
}

// Registers under a name and password that the request takes from the credentials. They are
// swapped in for this one request, with the device kept, and put back afterwards, so the client
// goes on as the account it was.
Error RegisterAs(TestClient& client, const std::string& user, const std::string& password) {
    const Credentials own = std::exchange(client.credentials, {user, password, "", client.credentials.device});
    const wire::ParseResult answer = client.Ask(Register).Parsed();
    client.credentials = own;
    return answer.ErrorType.value();
}

std::string Nickname(TestClient& client) {
    return client.Ask(GetProfile).As<wire::Profile>().NickName;
}

TEST(FirstStart, EveryAnswerUpToTheMainMenuIsReadable) {
    Server server(TestOptions());
    TestClient client(server);
    RegisterAndLogIn(client);

    // Request, payload and the code expected in the answer. The last two are answered with the
    // code of the request itself.
    const std::tuple<ProcessCode, const char*, ProcessCode> chain[] = {
        {SetLanguage, "0", SetLanguageResponse},
        {GetCurrentTicketLeagueLeaderboardMeta, "1", GetCurrentTicketLeagueLeaderboardMetaResponse},
        {GetConstantVariables, "", GetConstantVariablesResponse},
        {GetMarketPackages, "1#0", GetMarketPackagesResponse},
        {GetRecentMessages, "", GetRecentMessagesResponse},
        {GetAvailableCardsForCreatePreset, "00", GetAvailableCardsForCreatePresetResponse},
        {GetAdventureSummary, "", GetAdventureSummaryResponse},
        {GetProfile, "", GetProfileResponse},
        {SetPushNotificationToken, "token", SetPushNotificationTokenResponse},
        {GetAllChatNotif, "-1#1", GetAllChatNotifResponse},
        {GetFriends, "", GetFriendsResponse},
        {GetProfileAvailibilityStatus, "1#0#0", GetprofileAvailibilityStatusResponse},
        {GetPreviousLeagueStanding, "", GetPreviousLeagueStandingResponse},
        {GetDailyReward, "", GetDailyRewardResponse},
        {GetStockOfPackages, "1", GetStockOfPackagesResponse},
        {GetAck, "1", GetAck},
        {Reconnect, "", Reconnect},
    };
    for (const auto& [request, payload, response] : chain) {
        const wire::ParseResult answer = client.Ask(request, payload).Parsed();
        EXPECT_EQ(answer.ProcessCode, response);
        EXPECT_TRUE(answer.Succeeded()) << answer.Dump();
    }
    EXPECT_TRUE(client.Take().empty());

    const auto profile = client.Ask(GetProfile).As<wire::Profile>();
    EXPECT_THAT(profile.NickName, testing::HasSubstr("Player"));
    EXPECT_EQ(profile.Lang, Language::English);
    EXPECT_EQ(profile.Assets.value().size(), 60u);
    ASSERT_EQ(profile.Presets.value().size(), 8u);
    EXPECT_EQ(profile.Presets->back().CardsCode.size(), 30u);

    const auto constants = client.Ask(GetConstantVariables).As<wire::ConstantVariable>();
    for (const auto open : {wire::AccessLevels::BattleField, wire::AccessLevels::Camp, wire::AccessLevels::Shop}) {
        EXPECT_EQ(constants.AccessLevels.value().at(static_cast<int>(open)), 1);
    }
}

TEST_F(LoginTest, CredentialsAreCheckedOnEveryRequest) {
    const Credentials good = client.credentials;
    // Each request carries the password, so changing it here is enough for the next one to be
    // refused, without a new login.
    client.credentials.password = "wrong-password";
    EXPECT_EQ(client.Ask(GetProfile).error, Error::InvalidUsernameOrPassword);
    EXPECT_EQ(client.Ask(GetAck, "1").error, Error::NoError);

    // Error 3 would make the client try again without end.
    EXPECT_EQ(client.LogIn("", "").error, Error::PleaseRegisterAgain);
    EXPECT_EQ(client.LogIn("42", good.password).error, Error::InvalidUsernameOrPassword);
    EXPECT_EQ(client.LogIn(good.user, good.password).error, Error::NoError);
}

TEST_F(LoginTest, AnAddressSecuresTheAccountThatIsLoggedIn) {
    // The name goes to the account already logged in and makes no new one: the tablet finds the
    // same nickname under it below.
    EXPECT_EQ(RegisterAs(client, "Gord@example.org", "گذرواژهٔ من"), Error::NoError);
    EXPECT_EQ(RegisterAs(client, "gord@example.org", "another"), Error::UsernameAlreadyExist);
    EXPECT_EQ(RegisterAs(client, "a#b@example.org", "another"), Error::UsuccessfulRegister);
    const std::string nickname = Nickname(client);

    TestClient tablet(server);
    EXPECT_EQ(tablet.LogIn("gord@example.org", "گذرواژهٔ من").error, Error::NoError);
    EXPECT_EQ(Nickname(tablet), nickname);

    // The login on the tablet takes the account over. The earlier client is told so, and its next
    // request is refused.
    EXPECT_THAT(client.Take(), ElementsAre(testing::Field(&Message::code, ForceLogout)));
    EXPECT_EQ(client.Ask(GetStockOfPackages, "1").error, Error::PleaseRegisterAgain);
    EXPECT_TRUE(tablet.Take().empty());
}

// The answer to a registration may be lost with the client that asked: the same registration, with the name and its
// password, is done, whoever is logged in on the connection, for it proves what a login proves. The name stays taken
// for another password.
TEST_F(LoginTest, ARegistrationThatAnAccountHoldsAlreadyIsDone) {
    ASSERT_EQ(RegisterAs(client, "gord@example.org", "secret-1"), Error::NoError);
    const std::string nickname = Nickname(client);
    TestClient other(server);
    other.SignUp();
    TestClient stranger(server);
    // Three askers stand for three states of a connection: logged in to the account that holds the
    // name, logged in to another, and not logged in. With each, the password alone decides.
    const struct {
        TestClient* asker;
        const char* user;
        const char* password;
        Error answer;
    } cases[] = {
        {&client, "gord@example.org", "secret-1", Error::NoError},
        {&client, "Gord@Example.org", "secret-1", Error::NoError},
        {&client, "gord@example.org", "secret-2", Error::UsernameAlreadyExist},
        {&other, "gord@example.org", "secret-1", Error::NoError},
        {&other, "gord@example.org", "secret-2", Error::UsernameAlreadyExist},
        {&stranger, "gord@example.org", "secret-1", Error::NoError},
        {&stranger, "gord@example.org", "secret-2", Error::UsernameAlreadyExist},
    };
    for (const auto& [asker, user, password, answer] : cases) {
        EXPECT_EQ(RegisterAs(*asker, user, password), answer) << user << " " << password;
    }
    // The repeated registrations moved nothing: the name still opens the account that took it
    // first, also for a client that had one of its own.
    EXPECT_EQ(other.LogIn("gord@example.org", "secret-1").error, Error::NoError);
    EXPECT_EQ(Nickname(other), nickname);
}

TEST_F(LoginTest, AnExternalIdCountsOnlyFromADeviceThatProvedIt) {
    const std::string nickname = Nickname(client);
    // Setting the id proves nothing by itself. The first code is refused, the longer one ties the
    // id to the account, and then a login without name and password finds it.
    client.credentials.externalId = "g-123456";
    EXPECT_EQ(client.Ask(Register, "short").error, Error::OauthVerificationFailed);
    EXPECT_TRUE(client.Ask(Register, "an-authorisation-code").Parsed().Succeeded());
    EXPECT_EQ(client.LogIn("", "").error, Error::NoError);
    EXPECT_EQ(Nickname(client), nickname);

    TestClient stranger(server);
    stranger.credentials.externalId = "g-123456";
    EXPECT_EQ(stranger.LogIn("", "").error, Error::InvalidUsernameOrPassword);
}

TEST_F(LoginTest, AChangedPasswordSparesRequestsThatWereAlreadyQueued) {
    const Credentials old = client.credentials;
    EXPECT_EQ(client.Ask(ChangePassword, "short").error, Error::NotSuccessfull);
    EXPECT_EQ(client.Ask(ChangePassword, "brand-new").error, Error::NoError);
    // The log of requests keeps no password, so the payload is blanked there.
    EXPECT_EQ(server.Requests(ChangePassword).back().payload, "");
    // Requests are still answered on this connection after the change, as some may have been
    // queued with the old password; a login needs the new one.
    EXPECT_EQ(client.Ask(GetProfile).error, Error::NoError);

    EXPECT_EQ(client.LogIn(old.user, old.password).error, Error::InvalidUsernameOrPassword);
    EXPECT_EQ(client.LogIn(old.user, "brand-new").error, Error::NoError);
}

TEST_F(LoginTest, AnAccountIsRecoveredByDevicePasswordOrMailedToken) {
    RegisterAs(client, "gord@example.org", "secret-1");
    const std::string nickname = Nickname(client);
    const std::string ownDevice = client.credentials.device;
    // Recovery counts only when the name and password found really log in and lead to the same
    // nickname. Every call uses a client of its own with the device given, and one that finds
    // nothing does not try the login.
    const auto recovers = [&](const std::string& device, const std::string& payload) {
        TestClient seeker(server, device);
        const auto found = seeker.Ask(UltimateProfileRetrieve, payload).As<wire::AccountRecoveryModel>();
        return found.IsRecovered && seeker.LogIn(found.Username, found.Password).error == Error::NoError &&
               Nickname(seeker) == nickname;
    };
    // The first field picks the way. With 0 the device in the payload must be the account's and
    // also the one that asks: the first call fails on the former, the second on the latter. With 1
    // a password is needed, and an unknown name or an empty password fails.
    EXPECT_FALSE(recovers("other", "0#" + nickname + "#other"));
    EXPECT_FALSE(recovers("other", "0#" + nickname + "#" + ownDevice));
    EXPECT_FALSE(recovers("other", "1#" + nickname + "#"));
    EXPECT_FALSE(recovers("other", "1#nobody#secret-1"));
    EXPECT_TRUE(recovers(ownDevice, "0#" + nickname + "#" + ownDevice));
    EXPECT_TRUE(recovers("other", "1#" + nickname + "#secret-1"));

    client.credentials = {.user = "nobody@example.org"};
    EXPECT_EQ(client.Ask(ForgotPassword).error, Error::NotSuccessfull);
    client.credentials = {.user = "gord@example.org"};
    EXPECT_EQ(client.Ask(ForgotPassword).error, Error::NoError);
    // The letter is the first in the outbox, so the request for the unknown name sent none.
    const Letter letter = server.Do([](World& world) { return world.Get<Logins>().Outbox().at(0); });
    EXPECT_TRUE(recovers("third", "1#gord@example.org#" + letter.recoveryToken));
    // The token has been used by the recovery above and does not serve a second time.
    EXPECT_FALSE(recovers("fourth", "1#gord@example.org#" + letter.recoveryToken));
}

TEST_F(LoginTest, NamesAndStatusesHoldNoSeparators) {
    TestClient other(server);
    other.SignUp([](Account& account) { account.Edit<Identity>().nickname = "Sohrab"; });

    // Each name holds one separator or other mark that is refused. The hyphens come doubled or at
    // the end.
    for (const char* name : {"a#bc", "a$bc", "a@bc", "a^bc", "a*bc", "a~bc", "a|bc", "a'bc", "a--b", "abc-", "a_bc"}) {
        EXPECT_EQ(client.Ask(SetNickName, name).error, Error::ImproperCharacter) << name;
    }
    EXPECT_EQ(client.Ask(SetNickName, "ab").error, Error::NicknameIsNotValid);
    EXPECT_EQ(client.Ask(SetNickName, "sohrab").error, Error::NickNameExist);
    EXPECT_EQ(client.Ask(SetStatus, "no#thanks").error, Error::ImproperCharacter);

    EXPECT_EQ(client.Ask(SetNickName, "گردآفرید").code, MessageFromOpponent);
    client.Ask(SetStatus, "Ready to ride");
    // One duel played as Mage and won: the summary gives 1 of 1, or 100 percent, and the profile
    // one game.
    server.EditAccount(id, [](Account& account) { account.Edit<Career>().CountDuel(HeroType::Mage, true); });
    const auto summary = other.Ask(GetProfileSummary, "گردآفرید").As<wire::ProfileSummary>();
    EXPECT_EQ(summary.Status, "Ready to ride");
    EXPECT_EQ(summary.CommanderPoints.at(2).WinPercent, 100);
    EXPECT_EQ(client.Ask(GetProfile).As<wire::Profile>().MagePlayed, "1");
}

// Once: any name settles it, one that is refused too, so that the question does not come back at every login.
TEST_F(LoginTest, TheAdvisorIsAskedForOnce) {
    const auto [advisor, user, password] =
        server.CreateAccount([](Account& account) { account.Edit<Identity>().nickname = "Zal"; });
    // A login payload of two characters or more means that the offer is still open; an empty one
    // that it is settled.
    EXPECT_GE(client.Ask(Login).payload.size(), 2u);
    // No name is no answer: the offer stays open, and the reward is not lost to it.
    for (const std::string blank : {"", "     "}) {
        EXPECT_EQ(client.Ask(ReportAdvisorNickname, blank).error, Error::NicknameIsNotValid) << '"' << blank << '"';
    }
    EXPECT_GE(client.Ask(Login).payload.size(), 2u);
    // A new account starts with 300 stones and both sides gain 50, so the asker is told 350 and
    // the advisor holds 350.
    EXPECT_EQ(client.Ask(ReportAdvisorNickname, "Zal").payload, "350");
    EXPECT_EQ(server.Read<Inventory>(advisor).Count(Asset::Stone_0), 350);
    EXPECT_EQ(client.Ask(ReportAdvisorNickname, "Zal").error, Error::InvitationRewardIsUsed);
    EXPECT_EQ(client.Ask(Login).payload, "");

    TestClient newcomer(server);
    RegisterAs(newcomer, "rudabeh@example.org", "open-sesame");
    ASSERT_EQ(newcomer.LogIn("rudabeh@example.org", "open-sesame").error, Error::NoError);
    EXPECT_GE(newcomer.Ask(Login).payload.size(), 2u);
    // One's own name is denied but settles the question, so the right name comes too late and the
    // advisor keeps 350.
    EXPECT_EQ(newcomer.Ask(ReportAdvisorNickname, Nickname(newcomer)).error, Error::InvitationRewardIsDenied);
    EXPECT_EQ(newcomer.Ask(ReportAdvisorNickname, "Zal").error, Error::InvitationRewardIsUsed);
    EXPECT_EQ(server.Read<Inventory>(advisor).Count(Asset::Stone_0), 350);
    EXPECT_EQ(newcomer.Ask(Login).payload, "");
}

TEST(AccountStore, AccountsAndResetsOutliveTheServerAndHoldNoPassword) {
    Options options = TestOptions();
    options.data = tests::ScratchFolder() / "standin";
    // Each call starts a server on the same folder and stops it at the end, so what the next one
    // sees comes from the disk. Registering again under the same name and password is done without
    // a new account, which lets every session begin alike.
    const auto session = [&](const std::function<void(TestClient&)>& play) {
        Server server(options);
        TestClient client(server);
        RegisterAs(client, "gord@example.org", "open-sesame");
        ASSERT_EQ(client.LogIn("gord@example.org", "open-sesame").error, Error::NoError);
        play(client);
    };
    const auto stones = [](TestClient& client) { return client.Ask(GetProfile).As<wire::Profile>().Assets->at(0); };

    session([](TestClient& client) {
        client.Ask(SetNickName, "Gordafarid");
        client.Ask(GetRewardByCode, "TARVELUND");
        client.Ask(BuyMarketItem, "1");
    });
    session([&](TestClient& client) {
        EXPECT_EQ(stones(client), "415");
        EXPECT_EQ(client.Ask(ResetProfile).error, Error::NoError);
    });
    session([&](TestClient& client) {
        // The reset returns the stones to the 300 of a new account, but the nickname stays and so
        // does the memory of the used reward code, which cannot be earned twice.
        EXPECT_EQ(stones(client), "300");
        EXPECT_EQ(Nickname(client), "Gordafarid");
        EXPECT_EQ(client.Ask(GetRewardByCode, "TARVELUND").error, Error::RewardCodeIsUsed);
        EXPECT_EQ(client.Ask(BuyMarketItem, "1").error, Error::NoError);
    });

    const std::string file = (std::ostringstream() << std::ifstream(options.data / "accounts.sqlite").rdbuf()).str();
    // Finding the nickname shows that plain text in the file would be found, which gives weight to
    // the absence of the password.
    EXPECT_NE(file.find("Gordafarid"), file.npos);
    EXPECT_EQ(file.find("open-sesame"), file.npos);
}

// The folder may be one that others can read, such as one given with --data. Its files are the server's own, also
// those that an earlier server left open to others, whether or not a letter goes out before it stops.
TEST(AccountStore, KeepsItsFilesPrivateInAFolderThatIsNot) {
    namespace fs = std::filesystem;
    for (const bool sendsALetter : {true, false}) {
        SCOPED_TRACE(sendsALetter ? "with a letter" : "without a letter");
        Options options = TestOptions();
        options.data = tests::ScratchFolder() / (sendsALetter ? "shared" : "shared-quiet");
        fs::create_directories(options.data);
        fs::permissions(options.data, fs::perms::all);
        std::ofstream(options.data / "outbox.txt") << "To someone: an older letter\n";
        // An older file open to all: the server has to narrow its permissions itself, as opening
        // an existing file does not change them.
        fs::permissions(options.data / "outbox.txt", fs::perms::all);
        // With no mask, a new file gets the very mode that its creator asks for, so the mask
        // cannot hide a file that the server leaves open. The mask belongs to the whole process
        // and is put back below.
        const mode_t before = umask(0);
        {
            Server server(options);
            if (sendsALetter) {
                TestClient client(server);
                RegisterAs(client, "gord@example.org", "open-sesame");
                client.credentials = {.user = "gord@example.org"};
                EXPECT_EQ(client.Ask(ForgotPassword).error, Error::NoError);
            }
            // Checked while the server runs: what it narrows, it narrows at start.
            const fs::perms own = fs::perms::owner_read | fs::perms::owner_write;
            std::vector<std::string> files;
            for (const auto& entry : fs::directory_iterator(options.data)) {
                files.push_back(entry.path().filename());
                // Applies to whatever is in the folder, including files that SQLite may add beside
                // the database, which is why the list below is only a superset.
                EXPECT_EQ(entry.status().permissions(), own) << entry.path();
            }
            EXPECT_THAT(files, testing::IsSupersetOf({"accounts.sqlite", "outbox.txt"}));
        }
        umask(before);

        // Read after the server has stopped. The older letter must still come first, so new ones
        // are appended to it.
        const std::string outbox = (std::ostringstream() << std::ifstream(options.data / "outbox.txt").rdbuf()).str();
        EXPECT_TRUE(outbox.starts_with("To someone: an older letter\n")) << outbox;
        EXPECT_EQ(fs::status(options.data).permissions(), fs::perms::all) << "The folder is not the server's to change";
    }
}

}  // namespace
}  // namespace standin
