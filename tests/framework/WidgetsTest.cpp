/*
 * Plays through a real scene with screens, popups, a drag handle, buttons, particles, on-screen
 * controls and a scroll list. The fixture loads the scene and lets it run before each test; a
 * robot then acts as the player's finger, and frames are stepped by hand so that animations and
 * delays end at known times. Results are read from the items, from callbacks that append to local
 * lists, and from the shared input board that the controls write.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Assets.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "framework/screens/Popup_Confirm.h"
#include "framework/screens/UiShowHide.h"
#include "framework/widgets/InputManager.h"
#include "framework/widgets/UIDragable.h"
#include "framework/widgets/UiJuicyButton.h"
#include "framework/widgets/UiParticle.h"
#include "framework/widgets/UiPlayerControllerBase.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Picture.h"
#include "tests/harness/Robot.h"

namespace Quorix {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Frames = tests::Frames;

class Home : public GameState {};
class Market : public GameState {};
// Described as a component like the other two, but no asset is added for it, so opening it has to
// fail.
class Nowhere : public GameState {};
DESCRIBE_COMPONENT(Home, GameState) {}
DESCRIBE_COMPONENT(Market, GameState) {}
DESCRIBE_COMPONENT(Nowhere, GameState) {}

// One pixel is one canvas unit here.
class WidgetScene : public tests::EngineTest {
protected:
    // The screen gets its size before the scene loads, and whatever plays on loading has 1.1
    // seconds to run before a test begins.
    WidgetScene() {
        Screen::SetSize(1024, 576);
        Scene::Load("Widgets");
        Frames::StepSeconds(1.1f);
    }

    // Looks the item up and measures it again on each call, so a second call shows where it has
    // moved. The path must name an item in the scene.
    static Vec2 Centre(std::string_view path) { return ScreenRectOf(*Scene::Find(path)->rectTransform()).Center(); }

    tests::Robot robot;
};

TEST_F(WidgetScene, IsDrawnWithItsParticles) {
    const Pixels lively = tests::TakePicture();
    tests::SavePicture(lively, Assets::ShareFolder() / ".." / "pictures" / "Widgets.png");
    EXPECT_THAT(robot.Audit(), IsEmpty());

    // Particles stand still at a time scale of 0, so the next two pictures can differ only through
    // the stopping between them.
    Time::SetScale(0);
    const Pixels paused = tests::TakePicture();
    Scene::FindFirst<UiParticle>()->Stop(true);
    Scene::FindFirst<UiParticleEmitter>()->Stop(true);
    const Pixels bare = tests::TakePicture();
    EXPECT_FALSE(std::ranges::equal(paused.All(), bare.All()));
    // Two pictures in a row must be equal, or the difference found above could come from something
    // other than the particles.
    EXPECT_TRUE(std::ranges::equal(tests::TakePicture().All(), bare.All()));
}

TEST_F(WidgetScene, APanelHidesAndReturnsWhileTheGameIsPaused) {
    const auto panel = Scene::FindFirst<UiShowHide>();
    const auto group = panel->GetComponent<CanvasGroup>();
    Time::SetScale(0);
    // Hiding runs on real time, so it works at a time scale of 0. The returned 1.2 seconds tell
    // when it will be over; the 1.8 stepped below go beyond that. The panel stops being visible
    // and touchable at once, not at the end.
    EXPECT_FLOAT_EQ(UiShowHide::HideAll(Scene::Find("Canvas")->transform(), 0.5f), 1.2f);
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(group->touchable);
    // A panel that is already hiding does not start again and reports no time to wait.
    EXPECT_EQ(panel->Hide(), 0);
    Frames::StepSeconds(1.8f);
    EXPECT_EQ(panel->rectTransform()->AnchoredPosition(), Vec2(-340, 10));
    EXPECT_EQ(group->alpha, 0);

    panel->SetVisible(true);
    // The panel swings past its resting height of 130 before it settles there, and it is fully
    // opaque by then.
    EXPECT_TRUE(Frames::StepUntil([&] { return panel->rectTransform()->AnchoredPosition().y > 131; }, 1));
    EXPECT_EQ(group->alpha, 1);
    Frames::StepSeconds(1);
    EXPECT_EQ(panel->rectTransform()->AnchoredPosition(), Vec2(-340, 130));
}

TEST_F(WidgetScene, TheBackKeyClosesThePopupAndThenWalksTheHistory) {
    AddAsset("States/Home", "Home: {anchor: fill, Home: {}}");
    AddAsset("States/Market", "Market: {anchor: fill, Market: {}}");
    std::vector<std::string> afterBack;
    GameManager::OnBackButton.AddListener([&](Ref<GameState> top) { afterBack.push_back(top->sceneItem().Name()); });
    EXPECT_TRUE(GameManager::IsEmpty());
    GameManager::OpenState<Home>();
    GameManager::OpenState<Market>();
    // Opening the state that is already on top adds no second entry: one step back from Market
    // leads to Home below.
    EXPECT_EQ(GameManager::OpenState<Market>()->sceneItem().Path(), "Canvas/Market");
    tests::ExpectError("GameManager could not find Nowhere");
    // A failed opening leaves the history as it was, so the walk back still starts at Market.
    EXPECT_FALSE(GameManager::OpenState<Nowhere>(true));

    std::vector<bool> answers;
    GameManager::OpenPopup<Popup_Confirm>()->Setup("Sure?", true, false, [&](bool yes) { answers.push_back(yes); });
    for (int i = 0; i < 3; ++i) robot.Back();
    EXPECT_THAT(answers, ElementsAre(false));
    // The first press only closes the popup and leaves Market on top, the second closes Market,
    // and the third keeps Home, since the last state stays open.
    EXPECT_THAT(afterBack, ElementsAre("Market", "Home", "Home"));
    Frames::StepSeconds(1);
    EXPECT_EQ(Scene::FindAll<GameState>().size(), 1u);
}

TEST_F(WidgetScene, AConfirmationAnswersOnceAndHoldsBackTheQueue) {
    std::vector<std::string> heard;
    // The second setup replaces the text and the callback of the first, so "replaced" must not be
    // heard. The braces are shown as they are, and an empty label leaves out the second button.
    GameManager::OpenPopup<Popup_Confirm>()
        ->Setup("First", true, true, [&](bool) { heard.emplace_back("replaced"); })
        .Setup("Sell {it}?", "Sell", "", [&](bool yes) { heard.emplace_back(yes ? "yes" : "no"); });
    // The two seconds count from the closing of the popup: three seconds with it open do not start
    // the entry, nor do 1.5 after the press, but 2.1 do.
    PopupQueue::Add(2, [&] { heard.emplace_back("queued"); });
    Frames::StepSeconds(3);
    EXPECT_EQ(robot.TextOf("Popup_Confirm"), "Sell {it}?\nSell");

    robot.Press("Popup_Confirm/Ok");
    Frames::StepSeconds(1.5f);
    EXPECT_THAT(heard, ElementsAre("yes"));
    Frames::StepSeconds(0.6f);
    EXPECT_THAT(heard, ElementsAre("yes", "queued"));

    for (int i = 0; i < 3; ++i) GameManager::OpenPopup<Popup_Confirm>();
    // Returns how many popups remain: closing one of three leaves 2, and passing true closes the
    // rest.
    EXPECT_EQ(GameManager::ClosePopup(false), 2);
    EXPECT_EQ(GameManager::ClosePopup(true), 0);
}

TEST_F(WidgetScene, AHandleSnapsStaysInBoundsAndCanBeCancelled) {
    const auto handle = Scene::FindFirst<UIDragable>();
    auto last = UIDragable::State::StartDrag;
    handle->OnStateChanged = [&](UIDragable::State state) { last = state; };
    const Vec2 centre = Centre("Handle");
    handle->OnBeginDrag({.position = centre});
    // An x of 14.9 snaps to 10 and 15 to 20, while a y of 25 goes to 20 and 35 to 40, as steps of
    // ten do when halves go to the even step. The last point lies far outside and is held at the
    // bounds.
    for (const auto& [point, expected] :
         {std::pair<Vec2, Vec2>{{14.9f, 25}, {10, 20}}, {{15, 35}, {20, 40}}, {{300, -300}, {100, -80}}}) {
        handle->OnDrag({.position = centre + point});
        EXPECT_EQ(handle->Position, expected);
    }

    robot.PutDown(centre);
    robot.MoveTo(centre + Vec2(60, 0));
    const Vec2 reached = handle->Position;
    // The finger stays down, so the next move would drag the handle on if the cancelled drag were
    // still followed.
    UIDragable::CancelDrag();
    robot.MoveTo(centre + Vec2(0, 60));
    EXPECT_EQ(last, UIDragable::State::EndDrag);
    EXPECT_EQ(handle->Position, reached);
    EXPECT_FALSE(handle->IsDragging());
}

TEST_F(WidgetScene, AJuicyButtonFadesAndStopsSparklingWhenDisabled) {
    const auto juicy = Scene::FindFirst<UiJuicyButton>();
    int clicks = 0;
    juicy->OnClick.AddListener([&] { ++clicks; });
    robot.Press("Juicy/Button");
    juicy->SetInteractable(false);
    // Presses the spot on the screen where the disabled button still lies; the count must stay at
    // the one click from before.
    robot.PressAt(Centre("Juicy"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(juicy->GetComponent<CanvasGroup>()->alpha, 0.4f);
    Frames::StepSeconds(1.1f);
    EXPECT_THAT(juicy->GetComponentInChildren<UiParticleRenderer>()->particles, IsEmpty());
}

TEST_F(WidgetScene, ABurstFliesToItsTargetAndReportsItsEnd) {
    const auto item = Make(R"(
Coins:
  size: 50
  Quorix.UiParticleEmitter: {playOnAwake: false, loop: false, rateOverTime: 0, bursts: [[0, 2.3, 2.3]]}
  Quorix.UiParticleRenderer: {destinationFactor: {0: 0, 0.5: 1}})",
                           Scene::Find("Canvas"));
    const auto renderer = item->GetComponent<UiParticleRenderer>();
    int finished = 0;
    renderer->OnFinished.AddListener([&] { ++finished; });
    item->GetComponent<UiParticleEmitter>()->Play(Vec3(200, 100, 0));
    Frames::StepSeconds(1.5f);
    ASSERT_EQ(renderer->particles.size(), 3u);
    for (const auto& coin : renderer->particles) EXPECT_LT(glm::distance(coin.drawnAt, Vec3(200, 100, 0)), 0.01f);
    Frames::StepSeconds(4);
    // The end is reported once for the whole burst, not once for each coin.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(item->GetComponent<UiParticleEmitter>()->IsPlaying());
}

TEST_F(WidgetScene, AParticleWithoutALifeEndsAtOnce) {
    const auto renderer = Make("Spark: {size: 50, Quorix.UiParticleRenderer: {}}", Scene::Find("Canvas"))
                              ->GetComponent<UiParticleRenderer>();
    int finished = 0;
    renderer->OnFinished.AddListener([&] { ++finished; });
    // A life of zero or less allows no share of life to be worked out, so such particles must go
    // at the next update. The two together still report one end.
    for (const float lifetime : {0.0f, -1.0f}) renderer->Add(lifetime, 1, 0, Colors::White, Vec2(0), Vec2(0));
    Frames::Step(2);
    EXPECT_THAT(renderer->particles, IsEmpty());
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetScene, TheScreenControlsWriteTheInputBoard) {
    const Vec2 rest = Centre("Joystick/Base");
    robot.PutDown(rest);
    robot.MoveTo(rest + Vec2(100, 0));
    EXPECT_NEAR(InputManager::JoystickLeft.horizontalValue, 1, 1e-4);
    // The stick reaches 50 units from its base; a pull of 100 gives the full value of 1 and drags
    // the base along by the other 50. Lifting brings both back to rest.
    EXPECT_NEAR(Centre("Joystick/Base").x, rest.x + 50, 1e-2);
    robot.Lift();
    EXPECT_EQ(InputManager::JoystickLeft.Direction3D(), Vec3(0));
    EXPECT_EQ(Centre("Joystick/Base"), rest);
    // -0.6 is rounded to -1 and lands on the z axis, while 0.5 goes down to 0.
    EXPECT_EQ(InputManager::Joystick({{}, -0.6f, 0.5f}).Direction3DRoundedClamped(), Vec3(0, 0, -1));

    robot.PutDown(Centre("Fire"));
    Frames::StepSeconds(0.5f);
    EXPECT_NEAR(InputManager::Fire.pressTime, 0.5f, 0.1f);
    robot.Lift();
    EXPECT_FALSE(InputManager::Fire.isPointerDown);

    robot.PutDown(Centre("Steering") + Vec2(0, 80));
    robot.MoveTo(Centre("Steering") + Vec2(80, 0));
    // From above the centre to its right is a quarter turn. The drawn wheel stands at -70 even
    // after nine seconds, though the board holds the whole 90.
    EXPECT_NEAR(InputManager::Steering.totalAngle, 90, 0.01f);
    Frames::StepSeconds(9);
    EXPECT_EQ(Scene::Find("Wheel")->transform().LocalEulerAngles().z, -70);
    robot.Lift();

    using State = UiPlayerControllerBase::State;
    std::vector<State> states;
    Scene::FindFirst<UiPlayerControllerBase>()->onStateChanged = [&](State state) { states.push_back(state); };
    robot.PutDown(Centre("Pad"));
    robot.MoveTo(Centre("Pad") + Vec2(0, 100));
    // The finger is not lifted here: moving it 100 units away from the centre is enough to end the
    // hold.
    EXPECT_THAT(states, ElementsAre(State::Down, State::Hold, State::Up));
}

TEST_F(WidgetScene, AJoystickWithoutTravelStaysAtRest) {
    Make(R"(
Stiff:
  at: [0, 150]
  size: 200
  Quorix.InputScreenJoystick: {hand: Right, MovementRange: 0, JoystickBase: ./Base, Stick: ./Stick}
  children:
    Base: {size: 100, Image: Kit/Ring}
    Stick: {size: 40, Image: Kit/Knob})",
         Scene::Find("Canvas"));
    const Vec2 rest = Centre("Stiff/Base");
    robot.PutDown(rest);
    robot.MoveTo(rest + Vec2(60, 30));
    EXPECT_EQ(InputManager::JoystickRight.horizontalValue, 0);
    EXPECT_EQ(InputManager::JoystickRight.verticalValue, 0);
    robot.Lift();
}

TEST_F(WidgetScene, RowsOutOfViewAreSwitchedOff) {
    // Draws one mark per row from the state of its first child. The row itself is not what gets
    // switched off, so it can keep its place in the list.
    const auto shown = [] {
        std::string marks;
        for (const auto row : Scene::Find("Rows")->Children()) marks += row->Child(0)->ActiveSelf() ? '#' : '.';
        return marks;
    };
    EXPECT_EQ(shown(), "###...");
    // Position 0 is the bottom of the list. The frames stepped next give the rows time to be
    // switched before they are looked at again.
    Scene::FindFirst<ScrollView>()->SetVerticalPosition(0);
    Frames::StepSeconds(0.3f);
    EXPECT_EQ(shown(), "...###");
}

}  // namespace
}  // namespace Quorix
