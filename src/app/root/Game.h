#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "app/Base.h"
#include "app/player/Player.h"
#include "app/root/GameSettings.h"
#include "engine/core/Loop.h"
#include "protocol/wire/Error.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund {

class GUI_FirstPage;
class GUI_Loading;
class PlayerCards;

// The root that lives for the whole run. It holds the two players and the state that everything asks about, logs in,
// and makes every change of scene: "menu" has all pages, "main" the battle, and "empty" lies between them.
class Game : public Component {
public:
    enum class GameState { Menu, InGame, InGameBegan, InGameFinished };

    Ref<SceneItem> loader;  // The busy indicator.
    Ref<PlayerCards> playerCards;
    GameSettings settings;
    Player player{CompetSide::Own};
    Player opponent{CompetSide::Opp};

    // Set these before starting a match or opening a league's screens.
    static inline MatchType matchType = MatchType::Adventure;
    static inline GameModeType gameModeType = GameModeType::PeriodicLeague;

    // Shows the busy indicator for as long as it lives, whatever SetShowLoader says meanwhile. A routine that waits
    // with the indicator up holds one, so that the indicator goes with the routine however it ends: a routine ends
    // early, without a word, when its component goes with its screen or scene.
    class Busy {
    public:
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

    static Ref<Game> Instance() { return instance; }
    static GUI_Loading& Door();
    static bool ShowLoader() { return instance->loader->ActiveSelf(); }
    static void SetShowLoader(bool show);

    static bool IsInMenu() { return currState == GameState::Menu; }
    static bool IsInGame() { return !IsInMenu(); }
    static bool IsBegan() { return currState == GameState::InGameBegan || IsFinishing(); }
    static bool IsFinishing() { return currState == GameState::InGameFinished; }
    // False changes nothing.
    static void SetIsFinishing(bool finishing);
    // Takes the end of the match under way, which then is finishing. A match ends only once: false, and nothing
    // changes, while the match is finishing, and after that until another match is under way. A server repeats an
    // end that it thinks was missed, and may do so after the player has left the result.
    static bool TakeEnd();
    // The end of the last match that the client knows of has come, and waits with that match's board, which is not on
    // the screen yet: a repeat of it is dropped from now on.
    static void HoldEnd() { endTaken = true; }
    // Takes an end that waited with its board, now that its match is on the screen.
    static void TakeHeldEnd();
    // Another match is under way, or about to be: its board has come, or the client awaits it.
    static void ExpectMatch() { endTaken = false; }
    // The ends taken in this run. A board belongs to the match that follows the last end that came before the board:
    // one that was on its way when its match ended is not the next match's.
    static int EndsTaken() { return endsTaken; }
    static bool IsTraining() { return matchType == MatchType::Training && IsInGame(); }
    static bool IsInChallenge() { return matchType == MatchType::Challenge; }
    static bool IsInTournament() { return matchType == MatchType::Tournament; }
    static bool IsInAdventure() { return matchType == MatchType::Training || matchType == MatchType::Adventure; }
    static bool IsInFriendly() { return matchType == MatchType::Friendly; }
    static bool IsInPeriodicLeagueMode() { return gameModeType == GameModeType::PeriodicLeague; }
    static bool IsInTicketLeagueMode() { return gameModeType == GameModeType::TicketLeague; }

    // Loads the menu scene afresh and opens that page, with the main menu behind it.
    static void LoadMenu(std::string pageType);
    template <class T>
    static void LoadMenu() {
        LoadMenu(TypeOf<T>().Name());
    }
    // Loads the battle scene.
    static void LoadGame();
    // Shuts the curtain for a battle that the server is about to describe, and asks for it if it is under way.
    static void LoadGame(bool wasPlaying);
    // The board is awaited exactly while a wait for it keeps the player: since LoadGame(bool), behind the shut curtain
    // or a busy indicator that takes its turn. Whatever lets the player go ends it: the curtain that opens with nothing
    // busy over it, on a page of the menu that something else opened as well as on the board; the battle scene or the
    // menu that is loaded; a wait that is given up, which loads the menu. A curtain that shuts again later, for a page
    // or a request, is a wait of another kind, and brings back no board.
    static bool AwaitsBoard();
    // From LoadMenu or LoadGame() until the new scene stands and its page is on its way. What is shown meanwhile
    // goes with the old scene, unseen.
    static bool IsChangingScene() { return scenesChanging > 0; }
    // From LoadMenu until its page has been opened in the menu scene.
    static bool LoadsTheMenu() { return menuLoads > 0; }
    // How many changes of scene have begun in this run.
    static int SceneChangesBegun() { return sceneChangesBegun; }
    static void BeginGame();
    static void LoadSinglePlayer(HeroType hero);
    static void LoadAdventure(int id);
    // After the result screens: to the page of the match's mode, or with `goToBattle` straight to another match.
    static void GameFinishedBackToMenu(bool goToBattle);

    // The server refused the stored pair as wrong, and the automatic login waits for the player to log in on the first
    // page, until a login succeeds.
    static bool AwaitsPlayersLogin() { return awaitsPlayersLogin; }
    // A login that the player made has succeeded. When the automatic login waited for it, that ends as its own would;
    // in the run, the account that it brings is told the phone's language and notifications.
    static void PlayerLoggedIn();
    // The server refused the stored pair that a request of the running game bore. Its box says so once, and the first
    // page waits for the player's login as at the start.
    static void StoredPairRefused();
    // Tells the server the interface language, as a login does; also when the player changes it.
    static void SetLanguage();

    // Outlives pages and scenes.
    static void DelayCall(float seconds, Base::Callback callback);
    // Tells the battery saver that something is going on.
    static void Wakeup() { instance->sleepTime = 10; }

private:
    static constexpr std::string_view LoginLogName = "[PlayerLogin]";
    static inline bool awaitsBoard = false;
    static inline int menuLoads = 0;
    static constexpr float RetryDelay = 4;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

    Routine WaitForServer();
    void InitializeGame();
    // Held by the routine that changes the scene, for as long as it runs.
    class SceneChange {
    public:
        enum class To { Menu, Battle };
        explicit SceneChange(To to) : toMenu(to == To::Menu) {
            ++scenesChanging;
            ++sceneChangesBegun;
            menuLoads += toMenu;
        }
        SceneChange(SceneChange&& other) noexcept : live(std::exchange(other.live, false)), toMenu(other.toMenu) {}
        SceneChange(const SceneChange&) = delete;
        SceneChange& operator=(const SceneChange&) = delete;
        SceneChange& operator=(SceneChange&&) = delete;
        ~SceneChange() {
            if (!live) return;
            scenesChanging = std::max(scenesChanging - 1, 0);
            if (toMenu) menuLoads = std::max(menuLoads - 1, 0);
        }

    private:
        bool live = true;
        bool toMenu;
    };
    static Routine DoLoadMenu(std::string pageType, SceneChange change);
    static Routine DoLoadGame(SceneChange change);
    static Routine DoPrepareGame(bool wasPlaying);
    static Routine BehindTheDoor(Base::Callback start);
    static void ReturnToMenu(bool goToBattle);

    // The states of the automatic login.
    static void SM_GameServicesSignIn();
    static void SM_GameServicesSignInCallback(bool succeed);
    static void SM_LoadData();
    static void SM_LoadDataCallback();
    static void SM_UseStoredAccount();
    static void SM_LoginWithUserPass(const std::string& username, const std::string& password);
    static void SM_LoginWithUserPassCallback(std::optional<Error> error);
    // `onOpen` is called with the page, once the page is open.
    static void SM_AskThePlayer(std::function<void(Ref<GUI_FirstPage>)> onOpen = {});
    static void SM_Register();
    static bool SM_RegisterCallback(NetRequest& request, const ParseResult& reply);
    static void LoginSucceed();
    static void SM_SaveGameServices();
    static bool LocalUserPassIsValid() { return instance->player.LoggedinWithUserPass(); }

    static void ApplyLoader();
    static bool LetsThePlayerGo();

    static inline Ref<Game> instance;
    static inline GameState currState = GameState::Menu;
    static inline bool endTaken = false;  // Of the last match that the client knows of.
    static inline int endsTaken = 0;
    static inline bool loaderShown = false;
    static inline int busyHolds = 0;
    static inline int scenesChanging = 0;
    static inline int sceneChangesBegun = 0;
    static inline bool awaitsPlayersLogin = false;
    // A new run of the game starts in the menu, with no match chosen and nothing busy.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] {
        matchType = MatchType::Adventure;
        gameModeType = GameModeType::PeriodicLeague;
        currState = GameState::Menu;
        awaitsBoard = false;
        endTaken = false;
        endsTaken = 0;
        loaderShown = false;
        busyHolds = 0;
        scenesChanging = 0;
        sceneChangesBegun = 0;
        menuLoads = 0;
        awaitsPlayersLogin = false;
    });

    Ref<GUI_Loading> door;
    float sleepTime = 20;  // Milliseconds.
    int loginTryCounter = 0;
};

}  // namespace Lumo::Tarvelund
