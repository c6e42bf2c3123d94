/*
 * Opens screens from templates by their type, lays popups over them and leads the back key through
 * both. The type stack remembers which screens led here, and a screen that is returned to is built
 * anew from its template; the popup stack holds live objects. The key goes to the topmost state,
 * whose Back hands it to the manager, which closes that popup or returns to the screen before. A
 * separate queue runs delayed commands while no popup is open.
 */
#include "framework/screens/GameManager.h"

#include <deque>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Assets.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "framework/screens/UiShowHide.h"
#include "framework/utility/CompoEx.h"
#include "support/Log.h"

namespace Quorix {

using namespace engine;

namespace {

std::string ClassName(const TypeInfo& type) {
    const std::string_view name = type.Name();
    // Without a dot `rfind` gives npos, and adding 1 wraps to 0, so the whole name is kept.
    return std::string(name.substr(name.rfind('.') + 1));
}

void Dismiss(Ref<GameState> state) {
    // PreClose starts the hiding and gives the time to wait before the item is destroyed.
    if (state) state->DestroySceneItem(state->PreClose());
}

}  // namespace

// The history, the popups and who listens to them are the run's; the next one starts with none.
void GameManager::Forget() {
    for (auto* event : {&OnBackButton, &OnOpenState}) {
        event->RemoveAllListeners();
        event->bound.clear();
    }
    Canvas = {};
    CurrentState = {};
    typeStack.clear();
    stateStack.clear();
}

namespace {
const FrameService forgetAtStop(Phase::Stop, GameManager::Forget);
}  // namespace

// Offers its item's canvas to the states.
class GameCanvas : public Component {
    void OnCreate() override {
        if (const auto canvas = GetComponent<Canvas>()) GameManager::Canvas = canvas;
    }
};

DESCRIBE_COMPONENT(Quorix::GameState, Base) {
    OPERATIONS(Back);
}
DESCRIBE_COMPONENT(Quorix::GameManager, Component) {}
DESCRIBE_COMPONENT(Quorix::GameCanvas, Component) {}

float GameState::PreClose() {
    return UiShowHide::HideAll(transform());
}

void GameState::Back() {
    GameManager::Back(*this);
}

void GameState::Reset() {
    // The same short name under which LoadState looks for the template.
    sceneItem().SetName(ClassName(DescribedType()));
}

void GameManager::OnLateFrame() {
    if (!Input::KeyDown(Input::Key::Back)) return;
    if (const auto topmost = Topmost()) topmost->Back();
}

Ref<SceneItem> GameManager::LoadState(const TypeInfo& type, std::string_view seeker) {
    const auto original = Assets::LoadTemplate(StatesPath + ClassName(type));
    if (!original) support::Log::Error(std::string(seeker) + " could not find " + ClassName(type));
    return original;
}

Ref<GameState> GameManager::OpenState(const TypeInfo& type, bool resetStack) {
    const auto original = LoadState(type, "GameManager");
    // Leaves before anything is changed, so a missing template costs neither the history nor the
    // current state.
    if (!original) return {};
    if (resetStack) typeStack.clear();
    // Opening the type on top again replaces the state but adds no step: A, B, B leaves A, B, and
    // one Back leads to A.
    if (typeStack.empty() || typeStack.back() != &type) typeStack.push_back(&type);
    ReplaceState(original);
    return CurrentState;
}

Ref<GameState> GameManager::CloseCurrentState() {
    // The last type is never taken off, so there is no way back from the first screen.
    if (typeStack.size() > 1) {
        typeStack.pop_back();
        ReplaceState(LoadState(*typeStack.back(), "GameManager"));
    }
    return CurrentState;
}

// The old state hides itself while the new one comes up.
void GameManager::ReplaceState(Ref<SceneItem> original) {
    Dismiss(CurrentState);
    CurrentState = Instantiate(original)->GetComponent<GameState>();
    // Attached before the event, so that listeners find the state in its place.
    AttachState(CurrentState);
    CompoEx::SafeInvoke(OnOpenState, CurrentState);
}

void GameManager::PushPopup(GameState& popup) {
    stateStack.emplace_back(popup);
    Assets::ReleaseUnused();
    AttachState(popup);
    CompoEx::SafeInvoke(OnOpenState, Ref(popup));
}

bool GameManager::ClosePopup(Ref<GameState> popup) {
    // Erasing nothing means that this is no open popup; Back relies on that answer to tell popups
    // from screens.
    if (!popup || std::erase(stateStack, popup) == 0) return false;
    Dismiss(popup);
    return true;
}

int GameManager::ClosePopup(bool closeAll) {
    // The condition does the closing, and ends the loop once no popup is left. Of three popups,
    // `closeAll` leaves 0, and a plain call leaves 2.
    while (ClosePopup(CurrentPopup()) && closeAll) {
    }
    return static_cast<int>(stateStack.size());
}

void GameManager::Back(Ref<GameState> gameState) {
    if (!ClosePopup(gameState)) {
        // A state that is neither an open popup nor the current one, such as one already being
        // dismissed, is ignored and raises no event.
        if (gameState != CurrentState) return;
        CloseCurrentState();
    }
    OnBackButton.Invoke(Topmost());
}

void GameManager::AttachState(Ref<GameState> state) {
    if (!state || !state->rectTransform()) return;
    // Written in full because the manager's own member `Canvas` hides the type here.
    const auto own = state->GetComponent<engine::Canvas>();
    if (!own && Canvas) state->sceneItem().SetParent(Canvas->sceneItem());
    if (own && own->mode != engine::Canvas::Mode::Overlay && !own->camera) own->camera = Camera::Main();
}

Ref<GameState> GameManager::CurrentPopup() {
    std::erase(stateStack, nullptr);  // Those that went with their scene.
    return stateStack.empty() ? nullptr : stateStack.back();
}

Ref<GameState> GameManager::Topmost() {
    const auto popup = CurrentPopup();
    return popup ? popup : CurrentState;
}

bool GameManager::IsEmpty() {
    return !Topmost() && typeStack.empty();
}

namespace PopupQueue {

struct Command {
    float delay = 0;
    std::function<void()> func;
};

class CompoPopupQueue : public Component {
public:
    std::deque<Command> commands;

private:
    void OnFrame() override {
        // An open popup halts the countdown but does not reset it: with a delay of 1, 0.4 s before
        // a popup and 0.6 s after it are enough.
        if (GameManager::CurrentPopup() || commands.empty()) return;
        if (const float delay = commands.front().delay; delay > 0.001f) {
            delayCounter += Time::Delta();
            if (delayCounter < delay) return;
            delayCounter = 0;
        }
        // Taken out of the queue before it runs, since the function may add commands itself or
        // open a popup that holds back the next one. At most one runs per frame.
        const auto func = std::move(commands.front().func);
        commands.pop_front();
        if (func) func();
    }

    float delayCounter = 0;
};

void Add(float delay, std::function<void()> callback) {
    static Ref<CompoPopupQueue> worker;
    // Made on first use and kept across scenes; should it be destroyed all the same, the Ref turns
    // empty and the next call makes another.
    if (!worker) {
        worker = SceneItem::Create("PopupQueue")->AddComponent<CompoPopupQueue>();
        Scene::Keep(worker->sceneItem());
    }
    worker->commands.push_back({delay, std::move(callback)});
}

}  // namespace PopupQueue

DESCRIBE_COMPONENT(Quorix::PopupQueue::CompoPopupQueue, Component) {}

}  // namespace Quorix
