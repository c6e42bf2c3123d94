#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneItem.h"

namespace tests {

// An item, or the way to it by names. In "Popup_Rename/Save" each name may lie at any depth below the one before;
// "Row[2]" is the third active item of that name there. Where several items match, the first that can be reached
// counts.
class Target {
public:
    Target(const char* path) : path_(path) {}
    Target(std::string path) : path_(std::move(path)) {}
    Target(engine::Ref<engine::SceneItem> item) : item_(item), path_(item->Path()) {}
    template <std::derived_from<engine::Component> T>
    Target(engine::Ref<T> component) : Target(engine::Ref(component->sceneItem())) {}

    const std::string& Name() const { return path_; }
    std::vector<engine::Ref<engine::SceneItem>> Matches() const;

private:
    std::optional<engine::Ref<engine::SceneItem>> item_;
    std::string path_;
};

// Plays the game with one finger and a keyboard, through the engine's input, stepping frames as it goes. Before it
// touches something it waits for it to stand still within reach. What it cannot do in `patience` seconds of game
// time ends the test with a Failure that says why. Items outside the UI are reached through the main camera.
class Robot {
public:
    class Failure : public std::runtime_error {
        using runtime_error::runtime_error;
    };

    float patience = 20;

    void Press(const Target& target);
    void Hold(const Target& target, float seconds);
    void Drag(const Target& from, const Target& to, float seconds = 0.3f);
    // `by` is in canvas units, with y up. A drag rests before it lets go, and a swipe does not.
    void Drag(const Target& from, engine::Vec2 by, float seconds = 0.3f);
    void Swipe(const Target& from, engine::Vec2 by);
    // Turns the mouse wheel over the target; positive goes towards the end of a list.
    void Scroll(const Target& target, float notches);
    // Drags the scroll view that holds the target until it is in view.
    void ScrollTo(const Target& target);

    // Into the field that has the focus.
    void Type(std::string_view text);
    // Presses the field and replaces its text.
    void Fill(const Target& field, std::string_view text);
    void PressKey(engine::Input::Key key, bool shift = false);
    // Waits until the key is free of its last press, as a press of a control does.
    void Back();

    // The steps of a gesture, at screen positions and without any check.
    void PressAt(engine::Vec2 position);
    void PutDown(engine::Vec2 position);
    void MoveTo(engine::Vec2 position, float seconds = 0.3f);
    void Lift();

    // `what` names the condition in the failure. Without a limit, the robot's patience holds.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, std::optional<float> limit = {});
    // Until it shows.
    engine::Ref<engine::SceneItem> WaitFor(const Target& target);
    void WaitUntilGone(const Target& target);
    void WaitForText(std::string_view phrase);
    // Where a finger would touch it, once it stands still within reach.
    engine::Vec2 Reach(const Target& target);

    // The rest looks at the present moment and steps no frame.

    // The first match that shows, or none.
    engine::Ref<engine::SceneItem> Find(const Target& target) const;
    // Why it cannot be pressed; empty if it can.
    std::string Obstacle(const Target& target) const;
    // The texts that show at and below it, as drawn and joined by line feeds.
    std::string TextOf(const Target& target) const;
    std::vector<std::string> VisibleTexts() const;
    // Whether a text on the screen, or below `within`, holds the phrase. Write Persian as it is typed.
    bool Sees(std::string_view phrase) const;
    bool Sees(std::string_view phrase, const Target& within) const;
    // What looks broken on the screen; see Sight::Audit.
    std::vector<std::string> Audit() const;
    void SavePicture(const std::filesystem::path& png) const;

private:
    enum class Aim { Press, Touch };
    engine::Vec2 Reach(const Target& target, Aim aim);
    void DragBetween(engine::Vec2 from, engine::Vec2 to, float seconds);

    engine::Vec2 finger_{0};
};

}  // namespace tests
