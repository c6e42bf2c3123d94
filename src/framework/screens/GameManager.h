#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "framework/core/Base.h"

namespace engine {
class Canvas;
}

// The framework's navigation. The game has a page manager of its own.
namespace Quorix {

// The root of a screen or popup. Its template is named after its class.
class GameState : public Base {
public:
    // Starts hiding, and gives the seconds that this takes.
    virtual float PreClose();
    virtual void Back();
    // Names the item after the class.
    virtual void Reset();
};

// Shows one state at a time, with a history to go back through and a stack of popups above it. As a component it
// hands the back key to whatever is topmost.
class GameManager : public engine::Component {
public:
    static inline std::string StatesPath = "States/";
    static inline engine::Ref<engine::Canvas> Canvas;  // Takes the states that bring none.
    static inline engine::Ref<GameState> CurrentState;
    static inline engine::Event<engine::Ref<GameState>> OnBackButton;  // With what is topmost afterwards.
    static inline engine::Event<engine::Ref<GameState>> OnOpenState;   // For popups too.

    // These give none where the template is missing.
    template <class T>
    static engine::Ref<T> OpenState(bool resetStack = false) {
        return OpenState(engine::TypeOf<T>(), resetStack).template As<T>();
    }
    template <class T>
    static engine::Ref<T> OpenPopup() {
        return OpenPopup<T>(LoadState(engine::TypeOf<T>(), "game"));
    }
    template <class T>
    static engine::Ref<T> OpenPopup(engine::Ref<engine::SceneItem> original) {
        if (!original) return {};
        const auto popup = engine::Instantiate(original)->GetComponent<T>();
        PushPopup(*popup);
        return popup;
    }

    // Reopens the state before, if there is one.
    static engine::Ref<GameState> CloseCurrentState();
    // Whether it was open.
    static bool ClosePopup(engine::Ref<GameState> popup);
    // Gives the number that stay open.
    static int ClosePopup(bool closeAll);
    static void Back(engine::Ref<GameState> gameState);
    static void AttachState(engine::Ref<GameState> state);

    static engine::Ref<GameState> CurrentPopup();
    static bool IsEmpty();
    // Run when the application stops.
    static void Forget();

private:
    void OnLateFrame() override;

    static engine::Ref<GameState> OpenState(const engine::TypeInfo& type, bool resetStack);
    static engine::Ref<engine::SceneItem> LoadState(const engine::TypeInfo& type, std::string_view seeker);
    static void ReplaceState(engine::Ref<engine::SceneItem> original);
    static void PushPopup(GameState& popup);
    static engine::Ref<GameState> Topmost();

    // The latest is last in both.
    static inline std::vector<const engine::TypeInfo*> typeStack;
    static inline std::vector<engine::Ref<GameState>> stateStack;
};

// Calls that wait, in order, until no popup is open.
namespace PopupQueue {
// The delay is in game time, and runs only while the call is next and no popup is open.
void Add(float delay, std::function<void()> callback);
}  // namespace PopupQueue

}  // namespace Quorix
