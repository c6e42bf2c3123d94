#pragma once

#include <functional>

#include "engine/ui/Pointer.h"
#include "framework/core/Base.h"
#include "support/Describe.h"

namespace Quorix {

// Turns a drag into a position in the parent's rectangle, snapped and bounded. The listener moves the item.
class UIDragable : public Base, public engine::DragHandler {
public:
    enum class State { StartDrag, Dragging, EndDrag };
    struct Snap {
        bool activated = false;
        engine::Vec2 threshold{1};
    };
    struct Bound {
        bool activated = false;
        engine::Vec2 min{0};
        engine::Vec2 max{0};
    };

    Snap snap;
    Bound bound;
    bool IsFreezed = false;
    std::function<void(State)> OnStateChanged = [](State) {};
    engine::Vec2 Position{0};
    engine::Vec2 Delta{0};  // Of the pointer, in screen pixels.

    bool IsDragging() const { return current.Get() == this; }
    // The drag in progress ends with the pointer's next movement.
    static void CancelDrag() { cancelDrag = static_cast<bool>(current); }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    engine::Vec2 PointInParent(const engine::PointerEvent& event) const;

    static inline engine::Ref<UIDragable> current;
    static inline bool cancelDrag = false;
    engine::Vec2 offset{0};
};
DESCRIBE_RECORD(UIDragable::Snap, activated, threshold);
DESCRIBE_RECORD(UIDragable::Bound, activated, min, max);

}  // namespace Quorix
