#pragma once

#include "app/Base.h"
#include "engine/ui/Pointer.h"

namespace Lumo::Tarvelund {

// A base for components that would rather ask where the pointer is than be told.
class UIEventTrigger : public Base, public PointerHandler {
public:
    bool pointerDown = false;
    bool pointerEnter = false;
    bool selected = false;

    void OnPointerDown(const PointerEvent&) override { pointerDown = true; }
    void OnPointerUp(const PointerEvent&) override { pointerDown = false; }
    void OnPointerEnter(const PointerEvent&) override { pointerEnter = true; }
    void OnPointerExit(const PointerEvent&) override { pointerEnter = false; }
    void OnSelect() override { selected = true; }
    void OnDeselect() override { selected = false; }
};

}  // namespace Lumo::Tarvelund
