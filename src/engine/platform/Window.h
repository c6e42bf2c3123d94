#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine {

class Pixels;

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    std::string icon;  // The asset path of a picture; may be empty.
    bool waitsForDisplay = true;
    bool offscreen = false;  // Needs no display, and shows nothing.
};

// A desktop window with an OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    // Throws, with the reason in words for the player, when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();

    glm::ivec2 PixelSize() const;
    void SetIcon(const Pixels& icon);
    void Present();
    // Whether what was drawn into the window is still there after Present, so that the next picture need only change
    // it. Otherwise the window's pixels are undefined until drawn again.
    bool KeepsPicture() const { return keepsPicture_; }

    // Takes in what has happened, and feeds the player's part of it to Input. Waits up to `patience` for something to.
    void TakeEvents(std::chrono::milliseconds patience = {});
    bool IsMinimised() const { return minimised_; }
    bool WasClosed() const { return closed_; }

private:
    struct Handles;

    void Take(const SDL_Event& event);
    void TakeWindowEvent(int kind);
    glm::vec2 ToPixels(glm::vec2 share) const;
    glm::vec2 MouseToPixels(int x, int y) const;

    std::unique_ptr<Handles> handles_;
    bool minimised_ = false;
    bool closed_ = false;
    bool keepsPicture_ = false;
};

}  // namespace engine
