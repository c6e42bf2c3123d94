/*
 * Carries the client between menu and battle and keeps the state of the match. The state goes from
 * Menu to InGame when the battle scene is loaded, to InGameBegan when play starts, to
 * InGameFinished when the end is taken, and back to Menu. Static entry points set the state at
 * once and leave the slow part to routines on the root, which shut the curtain before they touch a
 * scene or start a match. Most of them use `instance` unchecked, so the root must have been
 * created first.
 */
#include "app/root/Game.h"

#include <algorithm>

#include "app/content/Achievements.h"
#include "app/helpers/Factory.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/player/PlayerCards.h"
#include "app/root/OwnFiles.h"
#include "app/root/WaitWatch.h"
#include "app/sound/SoundManager.h"
#include "battle/screens/matchmaking/GUI_SelectHero.h"
#include "bridge/glue/AdManager.h"
#include "bridge/glue/AnalyticsManager.h"
#include "bridge/glue/BillingManager.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "meta/adventure/GUI_Adventure.h"
#include "protocol/session/Network.h"
#include "social/friends/FriendsManager.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Game, Component) {
    FIELDS(loader, playerCards);
}

GUI_Loading& Game::Door() {
    return *instance->door;
}

// Holds are counted, so of two overlapping waits the first to end leaves the indicator up.
Game::Busy::Busy() {
    ++busyHolds;
    ApplyLoader();
}

// The holds are forgotten when the run stops, so one that outlives the run has nothing left to give back.
Game::Busy::~Busy() {
    busyHolds = std::max(busyHolds - 1, 0);
    ApplyLoader();
}

void Game::SetShowLoader(bool show) {
    loaderShown = show;
    ApplyLoader();
}

// A hold may outlive the root at the end of the run.
void Game::ApplyLoader() {
    if (instance && instance->loader) instance->loader->SetActive(loaderShown || busyHolds > 0);
}

void Game::SetIsFinishing(bool finishing) {
    if (finishing) currState = GameState::InGameFinished;
}

bool Game::TakeEnd() {
    // The two tests differ once ExpectMatch has cleared `endTaken` while the last result is still
    // up: the state alone then refuses a repeat.
    if (IsFinishing() || endTaken) return false;
    endTaken = true;
    ++endsTaken;
    SetIsFinishing(true);
    return true;
}

// Makes no test, because HoldEnd has already set `endTaken` and TakeEnd would refuse this end.
void Game::TakeHeldEnd() {
    endTaken = true;
    ++endsTaken;
    SetIsFinishing(true);
}

void Game::OnCreate() {
    // Every load of the menu brings another root along.
    if (instance) return DestroyNow(sceneItem());
    door = Factory::Ui::Clone_GUI_Loading_Door(sceneItem())->GetComponent<GUI_Loading>();
    Scene::Keep(sceneItem());
    // Set after `door`, so that whoever reaches the root through it finds the curtain in place.
    instance = this;
    settings.ApplyAllSettings();
    SoundManager::PlayMusic(0);
}

void Game::OnStart() {
    StartRoutine(WaitForServer());
}

Routine Game::WaitForServer() {
    while (!Network::IsConnected()) co_await Seconds(0.5f);
    // Services and content are set up before the first step of the automatic login is handed over
    // as a callback.
    InitializeGame();
    OwnFiles::WhenKept(SM_GameServicesSignIn);
}

void Game::InitializeGame() {
    BillingManager::Initialize();
    AnalyticsManager::Initialize();
    AdManager::Initialize();
    for (const auto content : Scene::FindAll<NetContent>()) {
        Contain(content->TypeName(), [&] { content->OnDownloadCompleted(); });
    }
}

// The player is free once the curtain is open with no busy indicator over it, however it was opened.
bool Game::LetsThePlayerGo() {
    // ShowLoader uses `instance` unchecked, so the test for it has to come first.
    return instance && instance->door && instance->door->IsOpen() && !ShowLoader();
}

// Exact whenever it is asked, also in the frame in which the player has been let go and the root has not yet
// forgotten the wait.
bool Game::AwaitsBoard() {
    return awaitsBoard && !LetsThePlayerGo();
}

// Once the player is free, the wait for the board is over: a page or a request that shuts the curtain again waits for
// something else. Every wait is watched for its end. Then the battery saver: the longer nothing happens, the longer a
// fast frame is followed by a nap.
void Game::OnFrame() {
    if (awaitsBoard && LetsThePlayerGo()) awaitsBoard = false;
    // These two steps stand before the battery setting is read, so they run with the saver off as
    // well.
    WaitWatch::Step(Time::UnscaledDelta());
    OwnFiles::Step();
    if (!settings.ConserveBattery()) return;
    // Growth is in proportion to the value: from the 10 that Wakeup sets, it takes about 3.5
    // seconds to reach 20, where it stops. A frame under 0.02 s is followed by a nap of that many
    // milliseconds, rounded up, so 10.03 gives 11.
    if (sleepTime < 20) sleepTime += Time::Delta() * sleepTime / 5;
    if (Time::Delta() < 0.02f) Time::Sleep(std::ceil(sleepTime) / 1000);
}

void Game::OnPause(bool paused) {
    if (Time::Now() < 10) return;
    Base::network().GetAck(paused ? "2" : "1");
    // Back in a match that has not ended, the board is asked for again, as the match may have
    // moved on meanwhile.
    if (!paused && IsInGame() && !IsFinishing()) Base::network().GetBoardState();
}

// Runs on the root, so the callback must not count on the page that asked for it still being
// there.
void Game::DelayCall(float seconds, Base::Callback callback) {
    if (callback) instance->Schedule("DelayCall", seconds, std::move(callback));
}

void Game::LoadMenu(std::string pageType) {
    Wakeup();
    awaitsBoard = false;
    currState = GameState::Menu;
    // The SceneChange is made here, not in the routine, so IsChangingScene is already true when
    // this returns. Moving it hands over `live`, and the counters drop once.
    instance->StartRoutine(DoLoadMenu(std::move(pageType), SceneChange(SceneChange::To::Menu)));
}

// Though unnamed, the last parameter lives as long as the routine, and so gives back its counts
// even when the routine ends early.
Routine Game::DoLoadMenu(std::string pageType, SceneChange /*change*/) {
    SoundManager::StopPlayers(SoundPlayer::AudioType::Ambient);
    SoundManager::StopPlayers(SoundPlayer::AudioType::Sound);
    SoundManager::PlayMusic(0);
    FriendsManager::GetFriendsFromServer();
    co_await Seconds(Door().Close() + 0.1f);
    // The empty scene lets go of what the old one used, so that ReleaseUnused can free it before
    // the next scene loads. Loading directly would hold both in memory.
    Scene::Load("empty");
    co_await Seconds(0.2f);
    Assets::ReleaseUnused();
    co_await Seconds(0.1f);
    Scene::Load("menu");
    // The page can be opened only by the GUI manager that the new scene brings.
    do co_await Seconds(0.1f);
    while (!GUIManager::Instance());

    Door().SetEnableTopBottom(false);
    // The main menu goes beneath any other page; for itself it would be stacked twice.
    if (pageType != "GUI_MainMenu") Base::guiManager().SetFirstPageStack("GUI_MainMenu");
    Base::guiManager().OpenPage(pageType, {}, false);
    Wakeup();
}

void Game::LoadGame() {
    Wakeup();
    awaitsBoard = false;
    currState = GameState::InGame;
    instance->StartRoutine(DoLoadGame(SceneChange(SceneChange::To::Battle)));
}

// Ends with the curtain still shut; BeginGame opens it.
Routine Game::DoLoadGame(SceneChange /*change*/) {
    Door().SetEnableTopBottom(true);
    co_await Seconds(Door().Close());
    Scene::Load("empty");
    co_await Seconds(0.2f);
    Assets::ReleaseUnused();
    co_await Seconds(0.2f);
    Scene::Load("main");
    co_await Seconds(0.2f);
    Assets::ReleaseUnused();
}

void Game::LoadGame(bool wasPlaying) {
    awaitsBoard = true;
    // Without this, the `endTaken` left by the last match would make TakeEnd refuse the end of the
    // coming one.
    ExpectMatch();
    if (const auto manager = GUIManager::Instance()) manager->ClosePopup(true);
    instance->StartRoutine(DoPrepareGame(wasPlaying));
}

Routine Game::DoPrepareGame(bool wasPlaying) {
    co_await Seconds(Door().Close());
    if (wasPlaying) Base::network().GetBoardState();
    co_await Seconds(0.5f);
    SetShowLoader(false);
}

void Game::BeginGame() {
    // A repeated call does nothing, nor does one after the match's end; LoadGame() must first set
    // the state back to InGame.
    if (IsBegan()) return;
    currState = GameState::InGameBegan;
    Door().Open(0);
    Base::guiManager().OpenPage("GUI_InGame", {}, false);
    Wakeup();
}

Routine Game::BehindTheDoor(Base::Callback start) {
    {
        // The inner block ends this hold before `start` runs, so from there on the indicator
        // depends on what else asks for it.
        const Busy busy;
        co_await Seconds(Door().Close());
    }
    start();
}

void Game::LoadSinglePlayer(HeroType hero) {
    instance->StartRoutine(BehindTheDoor([hero] {
        const Player& player = instance->player;
        // The mode changes behind the shut curtain, so the page that was left keeps the old one
        // while it can still be seen. The deck is that of the player's own hero; `hero` goes only
        // into the start request.
        matchType = MatchType::Campaign;
        Base::network().SelectPresetForPlaying(player.CurrentHero(), 0, player.CurrentHeroFace(),
                                               player.CurrCardFrame());
        Base::network().StartSinglePlayer(static_cast<int>(hero));
    }));
}

void Game::LoadAdventure(int id) {
    instance->StartRoutine(BehindTheDoor([id] {
        matchType = MatchType::Adventure;
        Base::network().StartAdventure(id);
        GUI_Adventure::AdventureId = id;
        GUI_Adventure::ActiveStory(StoryTime::GameBoardStart);
        AnalyticsManager::Adventure::SendStart(id);
    }));
}

void Game::GameFinishedBackToMenu(bool goToBattle) {
    SetShowLoader(true);
    Base::network().ConfirmGameFinished();
    auto onProfile = [goToBattle](NetRequest& request, const ParseResult& reply) {
        // Without a profile in the reply the old one stays, and the way back to the menu is taken
        // all the same. The achievements are read after the update, so they come from the new
        // profile.
        if (const auto* profile = reply.Value<Profile>()) {
            instance->player.UpdateProfile(*profile);
            Achievements::UpdateData(instance->player.AchievementsList());
        }
        ReturnToMenu(goToBattle);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    Base::network().GetProfile({instance->Id(), "GameFinishedBackToMenu", onProfile});
}

// The order decides: `goToBattle` beats every mode, and the ticket league, told by `gameModeType`,
// beats whatever `matchType` says. The friendly page is loaded from the callback of the friends
// request, the others at once.
void Game::ReturnToMenu(bool goToBattle) {
    if (goToBattle) {
        GUI_SelectHero::SetupRanked(gameModeType);
        return LoadMenu<GUI_SelectHero>();
    }
    if (IsInTicketLeagueMode()) return LoadMenu("GUI_TicketLeague");
    if (IsInTournament()) return LoadMenu("GUI_Tournament");
    if (IsInAdventure()) return LoadMenu("GUI_Adventure");
    if (IsInFriendly()) return FriendsManager::GetFriendsFromServer([] { LoadMenu("GUI_Friendly"); });
    LoadMenu("GUI_MainMenu");
}

}  // namespace Lumo::Tarvelund
