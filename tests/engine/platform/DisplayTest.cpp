/*
 * Drives an offscreen window frame by frame and compares what it shows, what input it reports and
 * how the frame clock moves. Events go onto SDL's queue and take effect in the next
 * Display::Frame, so each check on input or pausing follows a Frame call. A Display also changes
 * the shared Screen::Size, which is why the tests that open a window set 1280 by 720 again before
 * they end.
 */
#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Picture.h"

namespace engine {
namespace {

using Displays = tests::EngineTest;

const WindowOptions Small{.title = "Test", .width = 640, .height = 360, .offscreen = true};

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

TEST_F(Displays, DrawsFeedsInputAndPausesWhileMinimised) {
    Display display(Small);
    EXPECT_EQ(Screen::Size(), Vec2(640, 360));
    Make("Camera: {Camera: {background: [0, 1, 0]}}");

    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 59}});
    display.Frame();
    EXPECT_TRUE(Input::ButtonDown());
    // SDL counts y from the top edge and Input from the bottom, both here at the pixel's centre:
    // 10 + 0.5 = 10.5 and 360 - 59 - 0.5 = 300.5.
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(10.5f, 300.5f)), 0.01f);
    EXPECT_TRUE(tests::Shows(Gpu::Current()->device.Read(), {600, 300}, {0, 1, 0}));

    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    display.Frame();
    EXPECT_TRUE(Input::KeyDown(Input::Key::Back));

    // A paused frame must not advance the clock, so the count is taken before the window is
    // minimised.
    const auto frames = Time::FrameCount();
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    display.Frame();
    EXPECT_TRUE(Loop::IsPaused());
    EXPECT_EQ(Time::FrameCount(), frames);

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    display.Frame();
    EXPECT_FALSE(Loop::IsPaused());
    // No button-up event was ever pushed, so the press from the first frame must have been let go
    // between the pause and the return.
    EXPECT_FALSE(Input::ButtonHeld());
    Screen::SetSize(1280, 720);
}

TEST_F(Displays, ReadiesTheDriverOneStateAFrameWhereNothingShowsOfIt) {
    Display display(Small);
    Make("Camera: {Camera: {background: [0, 1, 0]}}");
    // Prepare returns false once nothing is left to ready, so thirty frames must be enough, and
    // the background has to be right in each of them.
    for (int frame = 0; frame < 30; ++frame) {
        display.Frame();
        ASSERT_TRUE(tests::Shows(Gpu::Current()->device.Read(), {0, 0}, {0, 1, 0})) << "frame " << frame;
    }
    EXPECT_FALSE(Gpu::Current()->device.Prepare()) << "all are ready";
    Screen::SetSize(1280, 720);
}

// Whatever changes from frame to frame, the window shows what a picture of the whole scene would.
TEST_F(Displays, RedrawsOnlyWhatChangedAndShowsTheWholeScene) {
    Display display(Small);
    // The camera stands over the middle of a 640 by 360 picture and sees 180 units up and down, so
    // one world unit covers one pixel.
    const auto camera = Make("Camera: {at: [320, 180, -100], Camera: {orthographic: true, orthographicSize: 180}}");
    const auto still = Make("Quad: {at: [100, 100], scale: 80, MeshRenderer: {material: {color: [0, 0, 1]}}}");
    const auto moving = Make("Quad: {at: [500, 250], scale: 40, MeshRenderer: {material: {color: [1, 0, 0, 0.5]}}}");
    auto sameAsWhole = [&](const char* change) {
        display.Frame();
        Pixels shown = Gpu::Current()->device.Read();
        Pixels whole = Graphics::CaptureScreen();
        // Only the colours have to agree, so alpha is set to zero in both pictures before they are
        // compared.
        for (auto* picture : {&shown, &whole}) std::ranges::for_each(picture->All(), [](Rgba& pixel) { pixel.a = 0; });
        EXPECT_TRUE(std::ranges::equal(shown.All(), whole.All())) << change;
    };
    sameAsWhole("the first picture");
    // The frames between give any late work time to finish; the figures checked are those of the
    // last one.
    for (int frame = 0; frame < 20; ++frame) display.Frame();
    EXPECT_EQ(Graphics::LastStats().drawCalls, 0) << "nothing changed";

    moving->transform().SetPosition({480, 240, 0});
    sameAsWhole("a half-transparent square moved a little");
    EXPECT_GT(Graphics::LastStats().drawCalls, 0);
    // The camera looks from z = -100, so -1 lies nearer to it than the other square at 0, and the
    // later move to 1 lies behind.
    moving->transform().SetPosition({110, 110, -1});
    sameAsWhole("it moved over the other");
    still->GetComponent<MeshRenderer>()->SetMaterialColor({0, 1, 0});
    sameAsWhole("the one under it changed its colour");
    moving->transform().SetPosition({110, 110, 1});
    sameAsWhole("it went under the other");
    still->SetActive(false);
    sameAsWhole("the other is gone");
    camera->GetComponent<Camera>()->background = {0.5f, 0.5f, 0};
    sameAsWhole("the background changed");
    Screen::SetSize(1280, 720);
}

TEST_F(Displays, RunsUntilTheWindowIsClosed) {
    // The event is pushed from a posted task, so it reaches SDL's queue once the loop is running
    // and not before RunWindowed has set up its window.
    Loop::Post([] { Push({.type = SDL_QUIT}); });
    EXPECT_EQ(RunWindowed(Small, ""), EXIT_SUCCESS);
    Screen::SetSize(1280, 720);
}

TEST_F(Displays, WithoutGlSaysSoAndFails) {
    tests::ExpectError("OpenGL ES 3 is needed");
    // SDL's dummy driver offers no OpenGL, and the override priority makes the hint win over an
    // SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    EXPECT_EQ(RunWindowed({.title = "Test"}, ""), EXIT_FAILURE);
}

}  // namespace
}  // namespace engine
