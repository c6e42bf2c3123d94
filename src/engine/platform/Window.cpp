/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls of
 * Input::Feed. The constructor works in a fixed order: hints, video, context attributes, window,
 * context, and then what needs a current context. After that, TakeEvents drains the queue through
 * Take, which feeds input and updates the closed and minimised flags. Positions reach Input in
 * drawable pixels counted from the bottom left, whatever units SDL gave them in.
 */
#include "engine/platform/Window.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include <EGL/egl.h>
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Pixels.h"

namespace engine {
namespace {

using Input::Key;
namespace Feed = Input::Feed;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Shortcuts go by the key's place, so that they also work on a Persian layout.
    if (key.mod & KMOD_CTRL) {
        // A symbol within ASCII is taken as it is. Otherwise the letter comes from the scancode:
        // the key in the place of C is 2 after SDL_SCANCODE_A, which gives 'c'. With Ctrl held, a
        // key that is none of the four goes on to the switch below, so Ctrl+Left is still Left.
        const SDL_Keycode letter = key.sym < 128 ? key.sym : 'a' + key.scancode - SDL_SCANCODE_A;
        switch (letter) {
            case 'a': return Key::SelectAll;
            case 'c': return Key::Copy;
            case 'x': return Key::Cut;
            case 'v': return Key::Paste;
            default: break;
        }
    }
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: break;
    }
    return std::nullopt;
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym);
    // Held keys repeat, except Back, so that holding Escape goes back one step and not several.
    if (key && !(event.repeat && key == Key::Back)) Feed::KeyPress(*key, event.keysym.mod & KMOD_SHIFT);
}

// Must run before the video subsystem starts, which is when the driver is chosen.
void SetHints(bool offscreen) {
    if (offscreen) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise a touch would arrive twice, as a finger and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// SDL reads these attributes when it creates the window and the context, so they are set before
// both.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Only EGL can tell, and be asked to keep it. A picture drawn off the screen is left alone by being shown.
bool SurfaceKeepsPicture() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    // Without a current EGL surface, as when the context came from GLX, nothing is promised.
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    // Only a pbuffer answers this.
    EGLint largest = -1;
    // For any other surface the query succeeds but leaves the value alone, hence the -1 to tell
    // them apart.
    if (eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest) && largest != -1) return true;
    // Fails where the surface's configuration cannot preserve its buffer; each picture must then
    // be drawn in full.
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

}  // namespace

// Undoes just the steps that succeeded, in reverse order. When the Window constructor throws,
// ~Window does not run, but this member is already built and cleans up.
struct Window::Handles {
    bool video = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const WindowOptions& options) : handles_(std::make_unique<Handles>()) {
    SetHints(options.offscreen);
    handles_->video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!handles_->video) Fail("There is no display to open a window on");
    // Left to itself, SDL would run the game where nobody can see it.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw std::runtime_error("There is no display to open an OpenGL window on");
    }

    AskForContext();
    handles_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window the context stays null, so the one check below covers both failures.
    if (handles_->window) handles_->context = SDL_GL_CreateContext(handles_->window);
    if (!handles_->context) Fail("OpenGL ES 3 is needed, but could not be started");
    SDL_SetWindowMinimumSize(handles_->window, 480, 270);
    // Acts on the current context, which SDL_GL_CreateContext has just made this one. The same
    // goes for the EGL questions in SurfaceKeepsPicture.
    SDL_GL_SetSwapInterval(options.waitsForDisplay ? 1 : 0);
    keepsPicture_ = SurfaceKeepsPicture();
}

// Defined here, where Handles is complete, as unique_ptr needs for deleting it.
Window::~Window() = default;

// On a high-density display this is more than the window's size in its own units. It is at least 1
// by 1, so callers may divide by it.
glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(handles_->window, &size.x, &size.y);
    return glm::max(size, 1);
}

// Pixels keeps its bottom row first and its colours multiplied by alpha; SDL wants the top row
// first and plain colours. A red of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Fully clear
// pixels become 0, which avoids dividing by zero.
void Window::SetIcon(const Pixels& icon) {
    std::vector<Uint8> topFirst;
    for (int y = icon.Height() - 1; y >= 0; --y) {
        for (const Rgba pixel : icon.Row(y)) {
            auto straight = [&](int channel) { return Uint8(pixel.a ? std::min(255, channel * 255 / pixel.a) : 0); };
            topFirst.insert(topFirst.end(), {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a});
        }
    }
    // The surface borrows topFirst's memory, so the vector must outlive it. SDL copies the icon,
    // and the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), icon.Width(), icon.Height(), 32,
                                                              icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(handles_->window, surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    SDL_GL_SwapWindow(handles_->window);
}

void Window::TakeEvents(std::chrono::milliseconds patience) {
    // With a null event SDL leaves what it waited for in the queue, for the loop below to take.
    if (patience.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void Window::Take(const SDL_Event& event) {
    auto finger = [&] { return ToPixels({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: TakeWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION: Feed::MouseMove(MouseToPixels(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
            // Moves the pointer first, so that the press or release counts at its own position.
            Feed::MouseMove(MouseToPixels(event.button.x, event.button.y));
            Feed::MouseButton(event.button.button == SDL_BUTTON_LEFT ? 0 : 1, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: Feed::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: Feed::FingerDown(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERMOTION: Feed::FingerMove(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERUP: Feed::FingerUp(event.tfinger.fingerId, finger()); break;
        case SDL_KEYDOWN: FeedKey(event.key); break;
        case SDL_TEXTINPUT: Feed::Text(event.text.text); break;
        default: break;
    }
}

void Window::TakeWindowEvent(int kind) {
    switch (kind) {
        // Releases everything held as well, since the matching key or button releases may go
        // elsewhere.
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST: Feed::ReleaseAll(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        default: break;
    }
}

// `share` runs from the window's top left.
glm::vec2 Window::ToPixels(glm::vec2 share) const {
    // In a drawable of 1280 by 720, a share of (0.25, 0.25) becomes (320, 540).
    return glm::vec2(share.x, 1 - share.y) * glm::vec2(PixelSize());
}

// Mouse positions come in window units. Half a unit is added to aim at the middle: x = 0 in a
// window 1280 wide gives 0.5 in a drawable of that width, and 1 in one of 2560.
glm::vec2 Window::MouseToPixels(int x, int y) const {
    glm::ivec2 size(1);
    SDL_GetWindowSize(handles_->window, &size.x, &size.y);
    return ToPixels((glm::vec2(x, y) + 0.5f) / glm::vec2(glm::max(size, 1)));
}

}  // namespace engine
