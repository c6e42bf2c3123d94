#include "engine/ui/Pointer.h"

#include "engine/core/Contain.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Press.h"

namespace engine {
namespace {

// In units of the reference canvas.
constexpr float DragThreshold = 9;

// The enabled components of an item that are a `Handler`.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<SceneItem> item) {
    if (!item) return {};
    auto handlers = item->GetComponents<Handler>();
    std::erase_if(handlers, [](auto handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

template <class Handler, class... Parameter>
void Tell(Ref<SceneItem> item, void (Handler::*hook)(const Parameter&...), const Parameter&... argument) {
    for (const auto handler : HandlersOn<Handler>(item)) {
        if (handler) Contain("a pointer handler", [&] { (handler.Get()->*hook)(argument...); });
    }
}

// The item and those above it, the nearest first.
std::vector<Ref<SceneItem>> Lineage(Ref<SceneItem> item) {
    std::vector<Ref<SceneItem>> lineage;
    for (; item; item = item->Parent()) lineage.push_back(item);
    return lineage;
}

// The nearest item at or above `item` with a handler that accepts.
template <class Handler>
Ref<SceneItem> Nearest(Ref<SceneItem> item, FunctionRef<bool(Handler&)> accepts) {
    for (const auto candidate : Lineage(item)) {
        for (const auto handler : HandlersOn<Handler>(candidate)) {
            if (handler && accepts(*handler)) return candidate;
        }
    }
    return nullptr;
}

// What is selected once `pressed` goes down: normally the item pressed, unless the one selected keeps the selection
// through that press, as a field does through a press of its own button.
Ref<SceneItem> SelectedAfterPressOf(Ref<SceneItem> pressed) {
    const Ref<SceneItem> selected = EventSystem::Selected();
    if (!selected || !pressed || selected == pressed) return pressed;
    for (const auto handler : HandlersOn<PointerHandler>(selected)) {
        if (handler && handler->KeepsSelectionThroughPressOf(*pressed)) return selected;
    }
    return pressed;
}

// Follows the one pointer from frame to frame.
class Dispatcher {
public:
    void Step() {
        const Vec2 position = Input::PointerPosition();
        event_.delta = position - event_.position;
        event_.position = position;
        event_.wheel = Input::Wheel();
        WatchUnderFinger();
        const bool isPresent = !Input::PointerIsTouch() || Input::ButtonHeld() || Input::ButtonUp();
        if (!isPresent) return Hover({});
        if (MayBeOverSomethingElse()) Hover(EventSystem::Raycast(position));

        if (Input::ButtonDown()) {
            Press();
        } else if (isDown_) {
            Move();
            if (!Input::ButtonHeld()) Release();
        }
        if (event_.wheel == Vec2(0)) return;
        Nearest<DragHandler>(event_.hit.item, [&](DragHandler& handler) { return handler.OnWheel(event_); });
    }

    void CancelDrag() {
        dragged_ = nullptr;
        mayDrag_ = false;
    }

    void HoldOff() { quietUntil_ = std::max(quietUntil_, Time::UnscaledNow() + DoubleTapSeconds); }
    bool TakesTouches() const { return Time::UnscaledNow() >= quietUntil_; }

private:
    // What takes a press where the finger last came down. When that changes, because a box closed or opened there or
    // the layout moved, the next tap of a double tap would land on something that the player never saw there.
    void WatchUnderFinger() {
        if (std::exchange(watchedStructure_, Scene::StructureVersion()) == Scene::StructureVersion()) return;
        if (!watchesFinger_) return;
        const auto now = EventSystem::PressTarget(EventSystem::Raycast(event_.pressPosition).item);
        if (std::exchange(underFinger_, now) != now) HoldOff();
    }

    // A pointer at rest costs no ray cast.
    bool MayBeOverSomethingElse() {
        const bool treeChanged = std::exchange(seenStructure_, Scene::StructureVersion()) != Scene::StructureVersion();
        const bool acted =
            event_.delta != Vec2(0) || event_.wheel != Vec2(0) || Input::ButtonDown() || Input::ButtonUp();
        return acted || (treeChanged && isDown_);
    }

    void Hover(UiHit hit) {
        event_.hit = hit;
        if (hit.item ? !hovered_.empty() && hovered_.front() == hit.item : hovered_.empty()) return;
        const auto after = Lineage(hit.item);
        const auto before = std::exchange(hovered_, after);
        for (const auto item : before) {
            if (std::ranges::count(after, item) == 0) Tell(item, &PointerHandler::OnPointerExit, event_);
        }
        for (const auto item : after) {
            if (std::ranges::count(before, item) == 0) Tell(item, &PointerHandler::OnPointerEnter, event_);
        }
    }

    void Press() {
        isDown_ = true;
        event_.delta = Vec2(0);
        event_.pressPosition = event_.position;
        event_.pressHit = event_.hit;
        watchesFinger_ = true;
        underFinger_ = EventSystem::PressTarget(event_.hit.item);
        // A touch that is given to nothing is still a touch: it goes on to its release, and no further.
        isIgnored_ = !TakesTouches();
        mayDrag_ = mayClick_ = !isIgnored_;
        if (isIgnored_) return;
        pressed_ = underFinger_;
        EventSystem::SetSelected(SelectedAfterPressOf(pressed_));
        for (const auto item : Lineage(event_.hit.item)) Tell(item, &DragHandler::OnGrab, event_);
        Tell(pressed_, &PointerHandler::OnPointerDown, event_);
    }

    void Move() {
        if (event_.delta == Vec2(0)) return;
        const float moved = glm::distance(event_.position, event_.pressPosition);
        if (mayDrag_ && !dragged_ && moved >= DragThreshold * Canvas::ScreenScale()) BeginDrag();
        Tell(dragged_, &DragHandler::OnDrag, event_);
    }

    void BeginDrag() {
        dragged_ =
            Nearest<DragHandler>(event_.pressHit.item, [&](DragHandler& handler) { return handler.WantsDrag(event_); });
        if (!dragged_) return;
        mayDrag_ = mayClick_ = false;
        if (pressed_ != dragged_) Tell(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event_);
        Tell(dragged_, &DragHandler::OnBeginDrag, event_);
    }

    void Release() {
        isDown_ = false;
        // The taps of a burst keep it going, as they do a double tap.
        if (std::exchange(isIgnored_, false)) HoldOff();
        const auto pressed = std::exchange(pressed_, nullptr);
        const bool clicked = mayClick_ && EventSystem::PressTarget(event_.hit.item) == pressed;
        Tell(pressed, &PointerHandler::OnPointerUp, event_);
        if (clicked) Tell(pressed, &PointerHandler::OnPointerClick, event_);
        Tell(std::exchange(dragged_, nullptr), &DragHandler::OnEndDrag, event_);
        if (Input::PointerIsTouch()) Hover({});
    }

    PointerEvent event_;
    std::vector<Ref<SceneItem>> hovered_;
    Ref<SceneItem> pressed_;
    Ref<SceneItem> dragged_;
    std::uint64_t seenStructure_ = 0;
    std::uint64_t watchedStructure_ = 0;
    Ref<SceneItem> underFinger_;
    float quietUntil_ = 0;
    bool watchesFinger_ = false;
    bool isIgnored_ = false;
    bool isDown_ = false;
    bool mayDrag_ = false;
    bool mayClick_ = false;
};

Dispatcher dispatcher;
Ref<SceneItem> selected;

const FrameService deliverPointer(Phase::Events, [] { dispatcher.Step(); });
// The next run's clock starts afresh, and so does what this one knew of the finger.
const FrameService forgetThePointerAtStop(Phase::Stop, [] { dispatcher = Dispatcher(); });

}  // namespace

std::optional<Vec2> PointerEvent::PositionIn(const Transform& transform) const {
    return ScreenToLocal(transform, position, pressHit.camera);
}

std::vector<UiHit> EventSystem::RaycastAll(Vec2 position) {
    std::vector<UiHit> hits;
    for (const auto canvas : Canvas::FrontToBack()) canvas->Raycast(position, hits);
    return hits;
}

UiHit EventSystem::Raycast(Vec2 position) {
    const auto hits = RaycastAll(position);
    return hits.empty() ? UiHit{} : hits.front();
}

Ref<SceneItem> EventSystem::PressTarget(Ref<SceneItem> item) {
    return Nearest<PointerHandler>(item, [](PointerHandler&) { return true; });
}

Ref<SceneItem> EventSystem::Selected() {
    return selected;
}

void EventSystem::SetSelected(Ref<SceneItem> item) {
    if (item == selected) return;
    Tell(std::exchange(selected, item), &PointerHandler::OnDeselect);
    if (item == selected) Tell(item, &PointerHandler::OnSelect);
}

void EventSystem::CancelDrag() {
    dispatcher.CancelDrag();
}

void EventSystem::HoldOffTouches() {
    dispatcher.HoldOff();
}

bool EventSystem::TakesTouches() {
    return dispatcher.TakesTouches();
}

}  // namespace engine
