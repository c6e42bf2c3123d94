#include "ClientStage.h"

#include <stdexcept>

#include "Meter.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Core.h"
#include "app/root/Game.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Settings.h"
#include "meta/menu/GUI_MainMenu.h"
#include "standin/server/player/Profile.h"
#include "support/Log.h"

namespace bench {
namespace {

using namespace Lumo::Tarvelund;

constexpr int level = 5;
constexpr float restSeconds = 1;
constexpr float patienceSeconds = 120;

bool Shows(std::string_view pageType) {
    const auto page = GUIManager::Instance() ? Base::guiManager().CurrentPage() : nullptr;
    return page && page->TypeName() == pageType && Game::Door().IsOpen();
}

}  // namespace

ClientStage::Device::Device() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarvelund-bench-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a scratch folder");
    folder = pattern;
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), true);
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

ClientStage::Device::~Device() {
    // The overload with an error code reports a failed removal there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// `device_` is declared first, so the environment is set before the server and the phone are
// built, and the folder goes only after they are gone. `stage_` is optional so that it can wait
// until the account is stored.
ClientStage::ClientStage() : server_(standin::Options::Installed()) {
    support::Log::SetEcho(false);
    Deployment::Override("hostAddress_ir", server_.locator().Address());
    StoreAccount();
    stage_.emplace(Core::FirstScene);
    LongestFrameUntil("GUI_MainMenu");
}

// A seasoned player, whom no hint or offer greets.
void ClientStage::StoreAccount() {
    const standin::AccountLogin account = server_.CreateAccount([](standin::Account& made) {
        made.Edit<standin::Identity>().nickname = "Rostam";
        made.Edit<standin::Identity>().advisorSettled = true;
        made.Edit<standin::Career>().xp = standin::XpOfLevel(level);
    });
    Player stored(CompetSide::Own);
    stored.SetUsername(account.user);
    stored.SetPassword(account.password);
    stored.SetLastLevel(level);
    Player::SetHasNickname(true);
    for (const support::EnumMember& hint : DescribeEnum(DialogType{})) Settings::SetInt(hint.name, 0);
    Settings::SetInt("GUI_MainMenu.TermsOfUse", 1);
    GUI_MainMenu::marketPopupCounter = 0;
}

double ClientStage::LongestFrameUntil(std::string_view pageType) {
    double longest = 0;
    // Only frames that show the page add to `rested`, but all of them count for `longest`, those
    // of the closing rest included.
    for (float waited = 0, rested = 0; rested < restSeconds; waited += Time::Delta()) {
        if (waited > patienceSeconds) throw std::runtime_error(std::string(pageType) + " did not open");
        const double start = Now();
        stage_->Frame();
        longest = std::max(longest, Now() - start);
        if (Shows(pageType)) rested += Time::Delta();
    }
    return longest;
}

}  // namespace bench
