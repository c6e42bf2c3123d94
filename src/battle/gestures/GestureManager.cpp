/*
 * Turns raw button input into one touch state per button and lets the registered recognisers
 * compete for each frame. OnFrame first settles the position and touch states, then asks every
 * recogniser, and last updates the activated ones, telling them who won. The recognisers read the
 * shared manager, so their results depend on that order.
 */
#include "battle/gestures/GestureManager.h"

#include <algorithm>
#include <limits>

#include "battle/board/Board.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {
namespace {

// The frame of lifting counts as in use too, because Gesture_Tap accepts a release only while
// touchCount gives 1.
bool IsInUse(int button) {
    return Input::ButtonDown(button) || Input::ButtonHeld(button) || Input::ButtonUp(button);
}

}  // namespace

DESCRIBE_COMPONENT(GestureManager, Component) {
    // So the board hears of a release before the card that is held.
    type.StepsBefore<Board>();
}
DESCRIBE_COMPONENT(Gesture_Base, Component) {}

Ref<GestureManager> GestureManager::Instance() {
    return Scene::Single<GestureManager>();
}

int GestureManager::touchCount() {
    if (!IsInUse(0)) return 0;
    return IsInUse(1) ? 2 : 1;
}

// A screen of 96 dpi gives 1 and one of 192 dpi gives 1.5; an unknown dpi of 0 also gives 1.
float GestureManager::dpiFactor() {
    return Screen::Dpi() > 0 ? Screen::Dpi() / 192 + 0.5f : 1;
}

void GestureManager::ResetValues() {
    zoomFactor = rotateDegree = touchTime = 0;
    currPosition = lastPosition = swipeVector = panVector = Vec3(0);
}

// The list stays sorted by GestureType whatever the order of creation, and recognisers of equal
// type keep the order in which they registered.
void GestureManager::Register(Gesture_Base& gesture) {
    const auto place =
        std::ranges::upper_bound(gestureList, gesture.Type(), {}, [](auto known) { return known->Type(); });
    gestureList.emplace(place, gesture);
}

GestureManager::Touch GestureManager::Next(int button) {
    const Touch last = touches_.at(button);
    if (std::exchange(releaseAllTouchs, false))
        return last == Touch::Down || last == Touch::Hold ? Touch::Released : Touch::Free;
    if (last == Touch::Released) return Touch::Free;
    // A press that ends before the next frame still passes from Down to Released, so no reader
    // misses its end.
    if (last == Touch::Down)
        return Input::ButtonDown(button) || Input::ButtonHeld(button) ? Touch::Hold : Touch::Released;
    if (Input::ButtonDown(button)) return Touch::Down;
    if (Input::ButtonUp(button)) return Touch::Released;
    // Keeping the last state means that a press cut short by ReleaseAllTouchs stays Free while the
    // button is still held, instead of turning into a new one.
    return Input::ButtonHeld(button) ? last : Touch::Free;
}

void GestureManager::OnFrame() {
    lastPosition = std::exchange(currPosition, Vec3(Input::PointerPosition(), 0));
    for (const int button : {0, 1}) touches_.at(button) = Next(button);

    Ref<Gesture_Base> hooker;
    for (const auto gesture : gestureList) {
        gesture->state = Gesture_Base::GestureState::SLEEP;
        // Recognize comes first in the condition so that later recognisers still follow the press
        // after the frame has been claimed.
        if (gesture->Recognize() && !hooker) hooker = gesture;
    }
    for (const auto gesture : gestureList) {
        if (gesture->IsActivated()) gesture->DoUpdate(hooker);
    }
    currentType = hooker ? hooker->Type() : GestureType::None;
    touchTime = hooker ? touchTime + Time::Delta() : 0;
}

void Gesture_Base::OnCreate() {
    manager = GestureManager::Instance();
    manager->Register(*this);
}

std::string Gesture_Base::ToString() const {
    return support::Format("[{0}] state: {1}", TypeName(), state);
}

bool Gesture_Base::Activate() {
    state = GestureState::ACTIVATED;
    return true;
}

// At 192 dpi, 30 pixels count as 20. Infinity makes a missing start point fail any "near enough"
// test.
float Gesture_Base::DistanceFrom(std::optional<Vec3> point) const {
    if (!point) return std::numeric_limits<float>::infinity();
    return glm::distance(manager->TouchPosition(0), *point) / GestureManager::dpiFactor();
}

}  // namespace Lumo::Tarvelund
