// Crosses the screens at random while the server is now and then late or refuses.
// TESTS_SEED picks another course, and TESTS_MINUTES sets its length in game time.

#include <cstdlib>
#include <set>

#include "app/navigation/GUI_Loading.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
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
        const float end = Time::UnscaledNow() + 60.0f * static_cast<float>(Setting("TESTS_MINUTES", 6));
        while (Time::UnscaledNow() < end && !Loop::QuitRequested() && !HasFailure()) {
            Act();
            Frames::Step(chance_.Next(1, 50));
            Watch();
        }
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
        if (chance_.Next(2) == 0) return server.FailNext(code, chance_.Pick(errors));
        server.DelayNext(code, std::chrono::milliseconds(chance_.Next(300, 6000)));
    }

    void Watch() {
        if (const auto manager = GUIManager::Instance()) {
            if (manager->CurrentPage()) visited.emplace(manager->CurrentPage()->TypeName());
            if (manager->CurrentPopup()) visited.emplace(manager->CurrentPopup()->TypeName());
        }
        if (Game::Door().IsOpen() && !Game::ShowLoader()) lastFree_ = Time::UnscaledNow();
        ASSERT_LT(Time::UnscaledNow() - lastFree_, 60) << "The curtain or the busy indicator stays; seed " << seed;
    }

    support::Random chance_{static_cast<std::uint64_t>(seed)};
    std::map<std::string, int> presses_;
    float lastFree_ = 0;
};

BILINGUAL_FLOW_ON(Monkey, Monkey, BreaksNothing) {
    // The client is right to log what the server does wrong. It must not throw.
    tests::AllowError("");
    showsHints = seed % 2 == 0;
    SignIn();
    Play();
    for (const auto& line : tests::LoggedLines()) {
        ASSERT_NE(line.kind, support::Log::Kind::Exception)
            << line.message << " in " << line.trace << "; seed " << seed;
    }
    EXPECT_THAT(GameStringTable::MissingIndices(), testing::IsEmpty());
    std::cout << "Visited: " << support::Join(std::vector(visited.begin(), visited.end()), " ") << '\n';
}

}  // namespace
}  // namespace Lumo::Tarvelund
