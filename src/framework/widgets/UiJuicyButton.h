#pragma once

#include <string>

#include "framework/widgets/UiParticleEmitter.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace engine

namespace Quorix {

// A button that sparkles while it can be pressed, and otherwise fades as a whole.
class UiJuicyButton : public engine::Component {
public:
    // Without a button, all three are looked up at and below the item.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> caption;
    std::vector<engine::Ref<UiParticleEmitter>> particles;
    engine::Event<> OnClick;

    virtual void Reset();
    virtual void SetText(std::string text);
    virtual void SetInteractable(bool value);
    virtual void SetActive(bool value) { sceneItem().SetActive(value); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float disabledColorAlpha = 1;
};

}  // namespace Quorix
