// Crosses the screens at random while the server is now and then late or refuses.
// TESTS_SEED picks another course, and TESTS_MINUTES sets its length in game time.

#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/navigation/GUI_Loading.h"
#include "battle/screens/matchmaking/GUI_FindOpponent.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "standin/server/player/Profile.h"
#include "support/Numbers.h"
#include "support/Random.h"
#include "support/Text.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

int Setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? support::ParseInt(value) : fallback;
}

class Monkey : public Flow {
protected:
    void Play() {
        const float start = Time::UnscaledNow();
        const float end = start + 60.0f * static_cast<float>(Setting("TESTS_MINUTES", 6));
        while (Time::UnscaledNow() < end && !Loop::QuitRequested() && !HasFailure()) {
            Act();
            for (int frames = chance_.Next(1, 50); frames > 0 && !HasFailure(); --frames) Step();
        }
        // Left alone at the end, the client must come to rest as well.
        while (!IsFree() && !Loop::QuitRequested() && !HasFailure()) Step();
        // The ways out are left alone, so a run that ends early has found one that it should not have.
        EXPECT_FALSE(Loop::QuitRequested())
            << "The client quit " << Time::UnscaledNow() - start << " s in; seed " << seed;
    }

    const int seed = Setting("TESTS_SEED", 1);
    std::set<std::string> visited;

private:
    void Act() {
        const int roll = chance_.Next(100);
        if (roll < 58) return PressAControl();
        if (roll < 64) return robot.PressAt(Anywhere());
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

    // The less often a control has been pressed, the likelier it is, so that the run gets everywhere.
    void PressAControl() {
        std::vector<Ref<Control>> controls = Scene::FindAll<Control>();
        std::erase_if(controls,
                      [&](auto control) { return Quits(control->sceneItem()) || !robot.Obstacle(control).empty(); });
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
        robot.PutDown(Anywhere() * Vec2(1, chance_.Next(2) == 0 ? 1 : 0.45f));
        robot.MoveTo(Anywhere(), chance_.NextFloat(0.05f, 0.5f));
        robot.Lift();
    }

    void Back() {
        const bool wouldQuit = GUIManager::Instance() && !gui().CurrentPopup() && robot.Find("GUI_MainMenu");
        if (!wouldQuit) robot.Back();
    }

    void Type() {
        static const std::vector<std::string> texts{"Sohrab", "سهراب ۱۲", "<b>#@^$", "{0}", "a@b.example", "🙂", " "};
        Input::Feed::Text(chance_.Pick(texts));
        if (chance_.Next(3) == 0) robot.PressKey(Input::Key::Enter);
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
        const auto requests = server.Requests();
        const ProcessCode code =
            requests.at(requests.size() - 1 - chance_.Next(std::min<int>(requests.size(), 12))).code;
        support::Log::Info("The monkey upsets " + support::EnumName(code));
        if (chance_.Next(2) == 0) {
            // A duplicate says that the server has the request already, and for a match that the match will come. A
            // failed request is not carried out here, so for that one the duplicate would be a lie.
            const Error error = chance_.Pick(errors);
            const bool isFalse = error == Error::RequestIsDuplicated && code == ProcessCode::ReadyToPlay;
            return server.FailNext(code, isFalse ? Error::UserOffline : error);
        }
        server.DelayNext(code, std::chrono::milliseconds(chance_.Next(300, 6000)));
    }

    // The wait for an opponent cannot be left either, and a match comes within seconds.
    static bool IsFree() {
        const auto manager = GUIManager::Instance();
        return Game::Door().IsOpen() && !Game::ShowLoader() && manager && !manager->CurrentPage<GUI_FindOpponent>();
    }

    // Every frame, so that no screen goes unseen however briefly it shows. The time that the player waits is counted
    // in frames played: a pause jumps the clock, and what is still busy just after it has not been busy all along.
    void Step() {
        Frames::Step();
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
        busyFrames_ = IsFree() ? 0 : busyFrames_ + 1;
        ASSERT_LT(static_cast<float>(busyFrames_) * Frames::duration, longestWait)
            << (Game::ShowLoader()      ? "The busy indicator"
                : Game::Door().IsOpen() ? "The wait"
                                        : "The curtain")
            << " stays over" << screens << "; seed " << seed;
    }

    static constexpr float longestWait = 60;
    support::Random chance_{static_cast<std::uint64_t>(seed)};
    std::map<std::string, int> presses_;
    int busyFrames_ = 0;
};

BILINGUAL_FLOW_ON(Monkey, Monkey, BreaksNothing) {
    // The client is right to log what the server does wrong. It must not throw.
    tests::AllowError("");
    showsHints = seed % 2 == 0;
    // Some courses start as a player who is yet to name an advisor, and whom the menu offers its deals.
    const bool isNewcomer = seed % 3 == 0;
    showsOffers = isNewcomer;
    SignIn([&](standin::Account& made) { made.Edit<standin::Identity>().advisorSettled = !isNewcomer; });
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

    for (const auto& line : tests::LoggedLines()) {
        if (line.kind == support::Log::Kind::Exception)
            ADD_FAILURE() << "An exception: " << line.message << " in " << line.trace << "; seed " << seed;
    }
    EXPECT_THAT(GameStringTable::MissingIndices(), testing::IsEmpty());
}

}  // namespace
}  // namespace Lumo::Tarvelund
