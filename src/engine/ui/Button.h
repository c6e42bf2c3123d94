#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "support/Describe.h"

namespace engine {

// What all controls share. Everything at and below the item darkens and sinks while it is pressed, and turns grey
// while it is not interactable; the colours and transforms of the items stay as they are.
class Control : public Component, public PointerHandler {
public:
    enum class Feedback { Sink, Tint, None };

    struct Look {
        Color tint;
        float sink = 0;  // 0 to 1.
        bool grey = false;
    };

    bool interactable = true;
    Feedback feedback = Feedback::Sink;
    Color normalColor;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.8f, 0.8f, 0.8f, 0.75f};  // The normal colour, to show no change at all.

    // Also asks the canvas groups above.
    bool IsUsable() const;
    Look CurrentLook() const;

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void LetGo();

    bool isHeld_ = false;
    bool isUnderPointer_ = false;
    float releasedAt_ = -1;
};
DESCRIBE_ENUM(Control::Feedback, Sink, Tint, None);

class Button : public Control {
public:
    Event<> onClick;

    // Presses it as a tap does, under the same rule (Press.h): Enter in a field that it submits is a tap of it. Gives
    // whether its action ran.
    bool Press();
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
