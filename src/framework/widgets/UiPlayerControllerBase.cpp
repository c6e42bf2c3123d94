/*
 * Turns the pointer's hit and button into the states Up, Down and Hold, and tells the listener
 * about changes only.
 */
#include "framework/widgets/UiPlayerControllerBase.h"

#include "engine/input/Input.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "framework/utility/UiEx.h"

namespace Quorix {

using namespace engine;

DESCRIBE_COMPONENT(Quorix::UiPlayerControllerBase, Component) {}

void UiPlayerControllerBase::OnFrame() {
    eventData = EventSystemEx::GetEventData(eventData);
    // The hit must be this very item, so sliding onto a child or off the item ends the hold.
    if (eventData.hit.item.Get() != &sceneItem() || !Input::ButtonHeld()) return Enter(State::Up);

    // A point that can't be converted falls back to the last position, which makes the delta zero.
    const Vec2 point = ScreenToLocal(transform(), eventData.position, eventData.hit.camera).value_or(position);
    if (state == State::Hold) delta = point - position;
    position = point;
    // Down lasts for one frame, then Hold follows.
    Enter(state == State::Up ? State::Down : State::Hold);
}

void UiPlayerControllerBase::Enter(State next) {
    if (state == next) return;
    state = next;
    if (onStateChanged) onStateChanged(state);
}

}  // namespace Quorix
