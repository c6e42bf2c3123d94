#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "app/Tarvelund.h"
#include "app/content/GameStringTable.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "standin/android/Phone.h"
#include "standin/server/Server.h"
#include "tests/common/LogWatch.h"
#include "tests/flows/Outside.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Robot.h"

// FLOW(Group, Name) { ... } plays in Persian. BILINGUAL_FLOW plays once in each language, and is what the gallery runs.
// The _ON forms take a fixture that derives from Flow. Write them in the namespace Lumo::Tarvelund.
#define FLOW(Group, Name) FLOW_ON(Flow, Group, Name)
#define BILINGUAL_FLOW(Group, Name) BILINGUAL_FLOW_ON(Flow, Group, Name)
#define FLOW_ON(Fixture, Group, Name) DEFINE_FLOW(Fixture, Group##_##Name, false)
#define BILINGUAL_FLOW_ON(Fixture, Group, Name) DEFINE_FLOW(Fixture, Group##_##Name, true)
#define DEFINE_FLOW(Fixture, Name, isBilingual)                                                            \
    class Name##_Flow : public Fixture {                                                                   \
        void TestBody() override;                                                                          \
    };                                                                                                     \
    [[maybe_unused]] const bool Name##_registered =                                                        \
        Flow::Register(#Name, isBilingual, __FILE__, __LINE__, []() -> Flow* { return new Name##_Flow; }); \
    void Name##_Flow::TestBody()

namespace Lumo::Tarvelund {

namespace Frames = tests::Frames;

// The real client, without a window, against the stand-ins. The server's clock moves with the game's.
class Flow : public tests::EngineTest {
public:
    static bool Register(std::string name, bool isBilingual, const char* file, int line, std::function<Flow*()> make);

protected:
    using Prepare = std::function<void(standin::Account&)>;

    Flow();
    ~Flow() override;

    // The three steps below in one.
    void SignIn(const Prepare& prepare = nullptr);
    // Makes a seasoned account, "Rostam" at level 5, and stores it on the device. Unless `showsHints` is set, every
    // first-time hint counts as seen.
    void CreateAccount(const Prepare& prepare = nullptr);
    // With nothing stored, the client registers by itself.
    void StartClient();
    // Until that page is there with the curtain open and nothing busy.
    Ref<GUI_Page> WaitForPage(std::string_view typeName);

    // Plays `life` in a process of its own, on this device and against this server, and kills that process when it
    // returns. Call it before StartClient. That process runs the test from its start up to here, but its own `server`
    // is a dummy: whatever is to go wrong on the server must be arranged beforehand.
    void EarlierLife(const std::function<void()>& life);

    // Points the client at the test's server, also in an earlier life. Loop::Stop forgets it.
    void PointAtServer();

    // Lets the screen come to rest, and fails if a string or glyph is missing or a text overflows. For the gallery it
    // also saves a picture under that name.
    void Picture(std::string_view name, float settleSeconds = 1.2f);

    // Both clocks jump, as if the phone had been put away.
    void SkipTime(std::chrono::seconds time);

    // Once the client has started, runs after every frame that it steps, those inside the robot's gestures and waits
    // included, once the outside world has taken the frame in.
    void WatchEachFrame(std::function<void()> watch) { watch_ = std::move(watch); }

    // A string of the table in the flow's language, as Robot::Sees and WaitForText take it.
    template <class... Arguments>
    static std::string Text(int id, const Arguments&... arguments) {
        return GameStringTable::Get(id, false, arguments...);
    }
    static Player& player() { return Base::game().player; }
    static GUIManager& gui() { return Base::guiManager(); }
    standin::Phone& phone();

    standin::Server server;
    standin::AccountLogin account;
    tests::Robot robot;
    bool showsHints = false;
    bool showsOffers = false;  // Whether the main menu opens the special offer and the daily reward by itself.
    bool isEnglish = false;
    // Whether an answer that the server lost is awaited, as one that is on its way: the frames then wait for the client
    // to send the request again, which it does in real time, rather than let the game's time run out meanwhile.
    bool awaitsLostAnswers = false;
    std::vector<std::string> openedLinks;

private:
    std::optional<standin::Phone> phone_;
    std::optional<tests::Outside> outside_;
    std::function<void()> watch_;
    int lives_ = 0;
};

}  // namespace Lumo::Tarvelund
