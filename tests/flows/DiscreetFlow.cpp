/*
 * Signs the client in with accounts whose passwords are known, and checks at the end that none of
 * them leaked. The helpers that create accounts add their passwords to secrets, and a flow adds
 * any other that it uses. TearDown adds the deployment's keys and searches the log and the data
 * folder for them all.
 */
#include "tests/flows/DiscreetFlow.h"

#include "engine/platform/Deployment.h"
#include "engine/platform/Folder.h"
#include "standin/server/player/Logins.h"
#include "standin/server/player/Profile.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

DiscreetFlow::DiscreetFlow() {
    server.locator().SetNotices({.debugMode = true});
}

void DiscreetFlow::TearDown() {
    // The keys are required to be non-empty, since an empty text is found in any string and would
    // fail every check below.
    for (const char* key : {"masterKey", "Salt", "cryptokey", "salt", "GameKey", "SecretKey", "marketRsaKey"})
        secrets.push_back(Deployment::Key(key, Deployment::NonEmptyText()).Value());
    for (const std::string& secret : secrets) EXPECT_FALSE(tests::WasLogged(secret)) << secret << " is in the log";

    // Saved before the scan, so that the settings' files hold their latest state when they are
    // searched.
    Settings::Save();
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder().Path())) {
        if (!file.is_regular_file()) continue;
        const std::string content = DataFolder().ReadText(file.path().string()).value();
        for (const std::string& secret : secrets)
            EXPECT_EQ(content.find(secret), std::string::npos) << secret << " is in " << file.path();
    }
    Flow::TearDown();
}

void DiscreetFlow::CreateAccount() {
    const std::string user = "9120001111", password = "73918462055";
    Flow::CreateAccount([&](standin::Account& made) { standin::Logins::AddLogin(made, user, password); });
    // Keeps the id that the base call left in account, and puts in the login that was just added.
    account = {account.id, user, password};
    secrets.push_back(password);
    // SignIn types no name or password; they are stored here, before StartClient.
    Player stored(CompetSide::Own);
    stored.SetUsername(user);
    stored.SetPassword(password);
}

void DiscreetFlow::SignIn() {
    CreateAccount();
    StartClient();
    WaitForPage("GUI_MainMenu");
}

standin::AccountLogin DiscreetFlow::CreateOtherAccount(std::string password) {
    const std::string user = "9350002222";
    const auto other = server.CreateAccount([&](standin::Account& made) {
        made.Edit<standin::Identity>().nickname = "Tahmineh";
        // An account without this is met by Popup_AdvisorName, which would lie over the menu that
        // WaitForMenuOf expects.
        made.Edit<standin::Identity>().advisorSettled = true;
        standin::Logins::AddLogin(made, user, password);
    });
    secrets.push_back(password);
    return {other.id, user, password};
}

void DiscreetFlow::Dismiss(const std::string& message) {
    robot.WaitForText(message);
    robot.Press("Popup_MessageBox/Ok");
}

void DiscreetFlow::WaitForMenuOf(const std::string& nickname) {
    // The nickname comes first, because the main menu of the account before may still be open and
    // would satisfy WaitForPage at once.
    robot.WaitUntil([&] { return player().NickName() == nickname; }, "the profile of " + nickname);
    WaitForPage("GUI_MainMenu");
    EXPECT_TRUE(robot.Sees(nickname, "GUI_MainMenu/Profile"));
}

}  // namespace Lumo::Tarvelund
