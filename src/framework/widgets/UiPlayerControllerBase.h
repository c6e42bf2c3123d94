#pragma once

#include <functional>

#include "engine/ui/Pointer.h"

namespace Quorix {

// Follows a finger that is held on the item's own graphic.
class UiPlayerControllerBase : public engine::Component {
public:
    enum class State { Up, Down, Hold };

    std::function<void(State)> onStateChanged;
    State state = State::Up;
    engine::Vec2 position{0};  // In its own rectangle.
    engine::Vec2 delta{0};     // Since the last frame, while it is held.

protected:
    void OnFrame() override;

private:
    void Enter(State next);

    engine::PointerEvent eventData;
};

}  // namespace Quorix
