// Crosses the screens at random while the server is now and then late or refuses, and fails where a player would be
// left waiting: behind the curtain or the busy indicator, on a board whose playback stands still, or after the end of a
// match that shows no result.
// TESTS_SEED picks another course, and TESTS_MINUTES sets its length in game time; TESTS_LOG prints what it logged.
// Each seed also sets up some of what a player meets only now and then (see SetTheScene), so that between them a few
// seeds reach every screen that the game shows; the run lists the screens that it did not reach.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>

#include <cxxabi.h>

#include "app/navigation/GUI_Loading.h"
#include "app/root/WaitWatch.h"
#include "battle/commands/CommandManager.h"
#include "battle/screens/hud/GUI_SelectTarget.h"
#include "battle/screens/matchmaking/GUI_FindOpponent.h"
#include "battle/screens/matchmaking/GUI_SelectHero.h"
#include "battle/screens/result/GUI_WinLoss.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Press.h"
#include "protocol/payloads/TicketLeagueRecords.h"
#include "protocol/session/Network.h"
#include "protocol/wire/CryptographicAlgorithm.h"
#include "social/tournament/GUI_Tournament.h"
#include "standin/server/Options.h"
#include "standin/server/World.h"
#include "standin/server/adventure/AdventureProgress.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/features/TicketLeague.h"
#include "standin/server/player/Profile.h"
#include "support/Numbers.h"
#include "support/Random.h"
#include "support/Text.h"
#include "tests/flows/Duellist.h"
#include "tests/flows/Flow.h"
#include "tests/standin/TestClient.h"

namespace Lumo::Tarvelund {
namespace {

std::string NameOf(const Command& command) {
    const char* mangled = typeid(command).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 ? name.get() : mangled;
}

int Setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? support::ParseInt(value) : fallback;
}

class Monkey : public Flow {
protected:
    void Play() {
        WatchEachFrame([this] { Watch(); });
        const float start = Time::UnscaledNow();
        const float end = start + 60.0f * static_cast<float>(Setting("TESTS_MINUTES", 6));
        while (Time::UnscaledNow() < end && !Loop::QuitRequested() && !HasFailure()) {
            Act();
            for (int frames = chance_.Next(1, 50); frames > 0 && !HasFailure(); --frames) Frames::Step();
        }
        // Left alone at the end, the client must come to rest as well.
        while (!IsFree() && !Loop::QuitRequested() && !HasFailure()) Frames::Step();
        // The ways out are left alone, so a run that ends early has found one that it should not have.
        EXPECT_FALSE(Loop::QuitRequested())
            << "The client quit " << Time::UnscaledNow() - start << " s in; seed " << seed;
    }

    // What the course meets besides the menus, by its seed: a ticket league that is on (a third of the seeds) or has
    // ended with a prize (another third); a league period that ends as the course begins, with a prize; an outside
    // league on offer; a first purchase whose package the server does not know, as if the store still sold one that
    // the game has withdrawn; a player who has passed the first six levels of the adventure and stands at the seventh,
    // which tells stories; a tournament entered elsewhere. Every account has some score to lose, so that a lost match
    // offers the score shield.
    void SetTheScene(bool isNewcomer) {
        using namespace std::chrono_literals;
        enum class TicketLeague { Absent, Running, Ended };
        const auto ticketLeague = static_cast<TicketLeague>(seed % 3);
        const bool periodEnds = seed % 4 >= 2;
        if (seed % 5 < 3) server.locator().SetNotices({.externalLeague = "https://league.example/join"});
        CreateAccount([&](standin::Account& made) {
            made.Edit<standin::Identity>().advisorSettled = !isNewcomer;
            if (seed % 2 == 1) {
                auto& progress = made.Edit<standin::AdventureProgress>();
                progress = {.passedLevels = {1, 2, 3, 4, 5, 6}, .domination = 6, .road = 7, .target = 7};
            }
            auto& career = made.Edit<standin::Career>();
            career.score = 100;
            if (periodEnds) {
                career.league = 5;
                career.subLeague = 2;
                career.score = 1200;
            }
            if (ticketLeague == TicketLeague::Absent) return;
            career.xp = standin::XpOfLevel(TicketLeagueModel::UnlockLeagueLevel);
            made.Edit<standin::TicketSeasons>().byNumber[1] = {.wins = 6, .losses = 2};
        });
        duellist_.emplace(robot, server, account.id, static_cast<std::uint64_t>(seed));
        if (periodEnds) {
            Player(CompetSide::Own).SetLastLeague(13);
            server.Advance(7 * 24h);
        }
        if (ticketLeague != TicketLeague::Absent) {
            const standin::Duration sinceStart =
                ticketLeague == TicketLeague::Running ? 14 * 24h : standin::TicketLeague::playingTime + 1h;
            server.Do([&](standin::World& world) {
                world.Get<standin::TicketLeague>().Open(world.clock.Now() - sinceStart -
                                                        standin::TicketLeague::announcement);
            });
        }
        // On even seeds the player has entered the smallest tournament from another device, so that the client starts
        // on its bracket, and every match in it can be won with one blow (see ArrangeTheNextMatch).
        if (seed % 2 == 0) {
            // The client has not read its key yet; it is the server's.
            const auto key = GameClient::ParseCipherKey(standin::Options::Installed().masterKey);
            GameClient::CryptographicAlgorithm::SetMasterKey(key.value());
            standin::TestClient elsewhere(server, "elsewhere");
            elsewhere.LogIn(account.user, account.password);
            elsewhere.Ask(ProcessCode::EnterTournament, "1");
        }
        if (seed % 2 == 1) {
            server.AnswerNext(ProcessCode::UpdateMarketPurchaseStatus,
                              {ProcessCode::UpdateMarketPurchaseStatusResponse, "999"});
        }
        StartClient();
    }

    const int seed = Setting("TESTS_SEED", 1);
    std::set<std::string> visited;

private:
    void Act() {
        isKnockedOut_ = isKnockedOut_ || tests::WasLogged("State[Loser]");
        if (tests::Duellist::CanMove() && chance_.Next(3) == 0) return PlayFairly();
        ArrangeTheNextMatch();
        const int roll = chance_.Next(100);
        if (roll < 58) return PressAControl();
        if (roll < 64) return PressAnywhere();
        if (roll < 78) return Drag();
        if (roll < 84) return Back();
        if (roll < 90) return Type();
        if (roll < 92) return Pause();
        if (roll < 94) return Resize();
        UpsetTheServer();
    }

    Vec2 Anywhere() { return Screen::Size() * Vec2(chance_.NextFloat(), chance_.NextFloat()); }

    // What ends the application would end the run, so it is left to the account's own flows.
    static bool Quits(const SceneItem& item) {
        return support::ContainsIgnoreCase(item.Name(), "Logout") || support::ContainsIgnoreCase(item.Name(), "Reset");
    }

    // Presses, drags and the Enter key are kept from the ways out as well.
    bool IsAWayOut(Ref<SceneItem> item) const { return item && (Quits(*item) || LeavesTheTournament(*item)); }
    bool IsAWayOut(Vec2 spot) const { return IsAWayOut(EventSystem::PressTarget(EventSystem::Raycast(spot).item)); }

    void PressAnywhere() {
        const Vec2 spot = Anywhere();
        if (!IsAWayOut(spot)) robot.PressAt(spot);
    }

    // The less often a control has been pressed, the likelier it is, so that the run gets everywhere.
    void PressAControl() {
        std::vector<Ref<Control>> controls = Scene::FindAll<Control>();
        std::erase_if(controls, [&](auto control) {
            return Quits(control->sceneItem()) || LeavesTheTournament(control->sceneItem()) ||
                   !robot.Obstacle(control).empty();
        });
        if (controls.empty()) return;
        const std::array rivals{chance_.Pick(controls), chance_.Pick(controls), chance_.Pick(controls)};
        const auto control =
            std::ranges::min(rivals, {}, [&](auto rival) { return presses_[rival->sceneItem().Path()]; });
        ++presses_[control->sceneItem().Path()];
        support::Log::Info("The monkey presses " + control->sceneItem().Path());
        robot.PressAt(ScreenRectOf(*control->rectTransform()).Center());
    }

    // Mostly upwards from the foot of the screen, as cards are played.
    void Drag() {
        const Vec2 from = Anywhere() * Vec2(1, chance_.Next(2) == 0 ? 1 : 0.45f);
        const Vec2 to = Anywhere();
        const float seconds = chance_.NextFloat(0.05f, 0.5f);
        if (IsAWayOut(from) || IsAWayOut(to)) return;
        robot.PutDown(from);
        robot.MoveTo(to, seconds);
        robot.Lift();
    }

    // Now and then a move that a fair player would make, so that matches end, and now and then in a win. The server's
    // board may be ahead of the client's, when the move's card is not there yet; the client is not at fault for that.
    // What goes wrong inside the client during the move is caught by the engine and counted as ever.
    void PlayFairly() {
        support::Log::Info("The monkey plays a fair move");
        try {
            duellist_->Play(duellist_->ChooseMove());
        } catch (const std::exception& error) {
            support::Log::Info(std::string("The move could not be made: ") + error.what());
        }
    }

    // Half the times that the player is about to start a match, the match is one that the first blow ends, so that
    // what comes after a match comes soon. On even seeds every match of a tournament is one that the player can win
    // with one blow, so that the tournament's prize comes too.
    void ArrangeTheNextMatch() {
        const auto manager = GUIManager::Instance();
        const auto page = manager ? manager->CurrentPage() : nullptr;
        if (!page || page == arrangedOn_) return;
        const bool isTournament = static_cast<bool>(page.As<GUI_Tournament>());
        if (!isTournament && !page.As<GUI_SelectHero>() && !robot.Find("Popup_AdventurePopup")) return;
        arrangedOn_ = page;
        const bool winsTournaments = isTournament && seed % 2 == 0;
        if (!winsTournaments && chance_.Next(2) == 0) return;
        const bool wins = winsTournaments || chance_.Next(2) == 0;
        support::Log::Info(std::string("The monkey arranges a quick ") + (wins ? "win" : "loss"));
        duellist_->ArrangeQuickEnd(wins);
    }

    // A course that has entered a tournament plays it through, up to its prize or until the player is knocked out, as
    // the server tells the client.
    bool PlaysTheTournament() const {
        return seed % 2 == 0 && !visited.contains("Popup_TournamentReward") && !isKnockedOut_;
    }
    bool LeavesTheTournament(const SceneItem& item) const {
        return PlaysTheTournament() && item.Path().starts_with("GUI_Tournament/") &&
               support::ContainsIgnoreCase(item.Name(), "Back");
    }

    // Judged once the back key is free: a Back that is still on its way, as one that fetches before it leaves a
    // page, may yet reach the main menu, where one more would ask to quit.
    void Back() {
        if (GUIManager::Instance())
            robot.WaitUntil([] { return Presses::IsFree(Presses::BackKey); }, "the back key is free of its last press");
        const bool wouldQuit = GUIManager::Instance() && !gui().CurrentPopup() && robot.Find("GUI_MainMenu");
        const bool wouldLeave = PlaysTheTournament() && GUIManager::Instance() && !gui().CurrentPopup() &&
                                gui().CurrentPage<GUI_Tournament>();
        if (!wouldQuit && !wouldLeave) robot.Back();
    }

    void Type() {
        static const std::vector<std::string> texts{"Sohrab", "سهراب ۱۲", "<b>#@^$", "{0}", "a@b.example", "🙂", " "};
        Input::Feed::Text(chance_.Pick(texts));
        if (chance_.Next(3) == 0 && !IsAWayOut(EventSystem::Selected())) robot.PressKey(Input::Key::Enter);
    }

    void Pause() {
        Loop::SetPaused(true);
        SkipTime(std::chrono::seconds(chance_.Next(1, 90)));
        Loop::SetPaused(false);
    }

    void Resize() {
        static const std::vector<glm::ivec2> sizes{{1280, 720}, {1024, 768}, {2400, 1080}, {640, 360}};
        const glm::ivec2 size = chance_.Pick(sizes);
        Screen::SetSize(size.x, size.y);
    }

    // Picks among the requests that the client has been making, so that the trouble is met soon.
    void UpsetTheServer() {
        static const std::vector<Error> errors{Error::RequestIsDuplicated, Error::ImproperCharacter,
                                               Error::UserOffline};
        // Now and then the server leaves out a board that it owes: it announces an opponent in the menus and sends
        // nothing after, or the next board that it sends of its own accord, as a match begins, goes astray.
        const int leavesOut = chance_.Next(10);
        if (leavesOut == 0 && Game::IsInMenu() && GUIManager::Instance() && gui().CurrentPage()) {
            support::Log::Info("The monkey announces an opponent");
            return server.Push({ProcessCode::RandomPlay, "Sohrab#1#100#500#3#2#0"});
        }
        if (leavesOut == 1) {
            support::Log::Info("The monkey loses the next board");
            return server.DropNextPush(ProcessCode::GeneralBoardArrangement);
        }
        const auto requests = server.Requests();
        // The run may begin before the client has asked anything.
        if (requests.empty()) return;
        const ProcessCode code =
            requests.at(requests.size() - 1 - chance_.Next(std::min<int>(requests.size(), 12))).code;
        support::Log::Info("The monkey upsets " + support::EnumName(code));
        if (chance_.Next(2) == 0) {
            // A duplicate says that the server has the request already, so the server carries that one out.
            const Error error = chance_.Pick(errors);
            if (error == Error::RequestIsDuplicated) return server.DuplicateNext(code);
            return server.FailNext(code, error);
        }
        server.DelayNext(code, std::chrono::milliseconds(chance_.Next(300, 6000)));
    }

    // The wait for an opponent cannot be left either, and a match comes within seconds.
    static bool IsFree() {
        const auto manager = GUIManager::Instance();
        return Game::Door().IsOpen() && !Game::ShowLoader() && manager && !manager->CurrentPage<GUI_FindOpponent>();
    }

    // Every frame that the run steps, those inside a gesture or a fair move included, so that no screen goes unseen
    // however briefly it shows, and no frame in which the player was free goes uncounted. The time that the player
    // waits is counted in frames played: a pause jumps the clock, and what is still busy just after it has not been
    // busy all along.
    void Watch() {
        if (HasFailure()) return;
        ++frame_;
        std::string screens;
        const auto note = [&](const auto& screen) {
            if (!screen) return;
            visited.emplace(screen->TypeName());
            screens += " " + std::string(screen->TypeName());
        };
        if (const auto manager = GUIManager::Instance()) {
            note(manager->CurrentPage());
            note(manager->CurrentPopup());
        }
        WatchTheWait(screens);
        WatchTheBoard(screens);
        WatchTheEnd(screens);
    }

    // The player is kept waiting no longer than the game promises (see WaitWatch.h): a wait ends as the game's does,
    // and may last the longest bound among the waits that it met, and the answer's time. It is counted in the frames
    // that this run plays: a pause jumps the clock, and what is still busy just after it has not been busy all along.
    // Frames in which the link is down do not count, for its own overlay shows then. The start-up, which the game does
    // not watch, is held to the bound of a shut curtain. The count is in whole frames, for the game acts in the first
    // frame whose sum of frame times has reached each of its two marks, the request and the giving up, and that sum may
    // reach a mark a frame late.
    void WatchTheWait(const std::string& screens) {
        const bool ends = IsFree() || Game::IsInGame() != waitIsInGame_ || WaitWatch::GiveUps() != giveUps_;
        waitIsInGame_ = Game::IsInGame();
        giveUps_ = WaitWatch::GiveUps();
        if (ends) {
            waitFrames_ = 0;
            longestBound_ = 0;
        }
        if (IsFree() || !Network::IsConnected()) return;
        longestBound_ = std::max(longestBound_, WaitWatch::Bound().value_or(WaitWatch::screenBound));
        ++waitFrames_;
        const int promised = static_cast<int>(std::ceil((longestBound_ + WaitWatch::answerBound) / Frames::duration));
        ASSERT_LE(waitFrames_, promised + 2) << (Game::ShowLoader()      ? "The busy indicator"
                                                 : Game::Door().IsOpen() ? "The wait"
                                                                         : "The curtain")
                                             << " stays over" << screens << "; seed " << seed;
    }

    // What the player has to answer first holds the game up by right: a popup (a hint, a lesson's step, the pause
    // menu), a box that stops the playback, the choice of a target (which a lesson does not time), or the result,
    // behind which the next match's board may wait.
    static bool WaitsForThePlayer() {
        const auto queue = CommandManager::Instance();
        const auto manager = GUIManager::Instance();
        return (queue && queue->stopUpdate) ||
               (manager && (manager->CurrentPopup() || manager->CurrentPage<GUI_SelectTarget>() ||
                            manager->CurrentPage<GUI_WinLoss>()));
    }

    // A board whose playback stands still at one command looks frozen, however open the curtain is. Frames in which
    // the game waits for the player do not count, but neither do they start the count again.
    void WatchTheBoard(const std::string& screens) {
        const auto queue = CommandManager::Instance();
        const Command* head = queue ? queue->Head() : nullptr;
        if (head != head_) {
            head_ = head;
            stillFrames_ = 0;
        }
        if (!head || WaitsForThePlayer()) return;
        ++stillFrames_;
        ASSERT_LT(static_cast<float>(stillFrames_) * Frames::duration, longestCommand)
            << "The board stands still at " << NameOf(*head) << " with " << queue->Count() << " commands queued, over"
            << screens << "; seed " << seed;
    }

    // Once the server has ended a match, its result is due, whatever else the client was busy with. The server holds
    // a match that has ended until the client confirms its result, and a new match takes its place.
    void WatchTheEnd(const std::string& screens) {
        if (const auto manager = GUIManager::Instance(); manager && manager->CurrentPage<GUI_WinLoss>())
            resultFrame_ = frame_;
        if (frame_ % framesPerLook == 0) {
            const void* ended = server.Do([id = account.id](standin::World& world) -> const void* {
                const standin::Match* match = world.Get<standin::Duels>().MatchOf(id);
                return match && match->IsOver() ? match : nullptr;
            });
            if (ended != ended_) {
                ended_ = ended;
                endFrames_ = 0;
                // The result may have opened since the last look, just after the end.
                isResultShown_ = resultFrame_ > frame_ - framesPerLook;
            }
        }
        isResultShown_ = isResultShown_ || resultFrame_ == frame_;
        if (!ended_ || isResultShown_ || WaitsForThePlayer()) return;
        ++endFrames_;
        ASSERT_LT(static_cast<float>(endFrames_) * Frames::duration, longestEnd)
            << "The server ended the match, and no result shows over" << screens << "; seed " << seed;
    }

    static constexpr float longestCommand = 30;
    static constexpr float longestEnd = 30;
    static constexpr int framesPerLook = 6;
    support::Random chance_{static_cast<std::uint64_t>(seed)};
    std::map<std::string, int> presses_;
    int waitFrames_ = 0;
    float longestBound_ = 0;
    bool waitIsInGame_ = false;
    int giveUps_ = 0;
    std::int64_t frame_ = 0;
    const Command* head_ = nullptr;
    int stillFrames_ = 0;
    const void* ended_ = nullptr;  // The server's match that has ended, while it holds it.
    std::int64_t resultFrame_ = -1;
    bool isResultShown_ = false;
    int endFrames_ = 0;
    bool isKnockedOut_ = false;
    std::optional<tests::Duellist> duellist_;  // Once there is an account.
    Ref<GUI_Page> arrangedOn_;
};

BILINGUAL_FLOW_ON(Monkey, Monkey, BreaksNothing) {
    // The client is right to log what the server does wrong. It must not throw.
    tests::AllowError("");
    showsHints = seed % 2 == 0;
    // Some courses start as a player who is yet to name an advisor, and whom the menu offers its deals.
    const bool isNewcomer = seed % 3 == 0;
    showsOffers = isNewcomer;
    SetTheScene(isNewcomer);
    Play();

    // A kind of screen that others are made from counts only where it shows as it is.
    const auto types = TypeInfo::All();
    const auto isScreen = [](const TypeInfo* type) {
        return !type->IsAbstract() && (type->IsA(TypeOf<GUI_Page>()) || type->IsA(TypeOf<GUI_Popup>()));
    };
    const auto isBase = [&](const TypeInfo* type) {
        return std::ranges::any_of(types, [&](const TypeInfo* other) { return other->Parent() == type; });
    };
    std::vector<std::string> missed;
    for (const TypeInfo* type : types) {
        if (isScreen(type) && !isBase(type) && !visited.contains(type->Name())) missed.push_back(type->Name());
    }
    std::ranges::sort(missed);
    std::cout << "Visited: " << support::Join(std::vector(visited.begin(), visited.end()), " ") << '\n'
              << "Not reached: " << support::Join(missed, " ") << '\n';

    if (std::getenv("TESTS_LOG")) {
        for (const auto& line : tests::LoggedLines()) std::cout << "| " << line.message << '\n';
    }
    for (const auto& line : tests::LoggedLines()) {
        if (line.kind == support::Log::Kind::Exception)
            ADD_FAILURE() << "An exception: " << line.message << " in " << line.trace << "; seed " << seed;
    }
    EXPECT_THAT(GameStringTable::MissingIndices(), testing::IsEmpty());
}

}  // namespace
}  // namespace Lumo::Tarvelund
