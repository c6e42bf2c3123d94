#pragma once

#include "app/Tarvelund.h"

namespace engine {
class TextMesh;
}

// The parts of a card or hero that show its values. Each hears the messages for its item's name, so the names in the
// templates decide what is shown where.
namespace Lumo::Tarvelund {

struct Message;

// Sorts the messages of one value into its text, its limits and its number.
class VisualParam : public Component {
public:
    std::string altName;  // Another name that it answers to.

    virtual void HandleMessage(const Message& message);
    virtual void SetText(const std::string& /*text*/) {}
    virtual void SetMax(int /*value*/) {}
    virtual void SetMin(int /*value*/) {}
    virtual void SetCurrent(int /*value*/) {}
};

// Shows a text, in the world or in the UI.
class VisualParam_Text : public VisualParam {
public:
    void SetText(const std::string& text) override;

    std::string Text();
    engine::Color Color();
    void SetColor(engine::Color color);

private:
    void FindTexts();

    Ref<Label> textUI;
    Ref<TextMesh> textMesh;
};

// Shows a number.
class VisualParam_TextValue : public VisualParam_Text {
public:
    void SetCurrent(int value) override { SetText(std::to_string(value)); }
};

// Shows a health, in another colour while it is below its maximum.
class VisualParam_Health : public VisualParam_Text {
public:
    engine::Color damagedColor{1, 0, 0, 1};

    void SetText(const std::string& text) override;
    void SetMax(int value) override;
    void SetCurrent(int value) override;

private:
    int curValue = 0;
    int maxValue = 999;
};

// Plays its particles when a value changes in the course of the match.
class VisualParam_Particle : public Component {
public:
    std::string altName;
    bool onIncreaseValue = true;
    bool onDecreaseValue = true;
    bool onIncreaseMaxValue = true;
    bool onDecreaseMaxValue = true;

    void HandleMessage(const Message& message);
    void SetCurrent(int value, bool showEffect);
    void SetMax(int value, bool showEffect);

private:
    void Change(int& stored, int value, bool onIncrease, bool onDecrease);

    int maxValue = 0;
    int curValue = 0;
};

// Shows its sign while the card or hero is what an attack is aimed at.
class VisualParam_TargetSign : public Component {
public:
    Ref<SceneItem> sign;

    void HandleMessage(const Message& message);

private:
    void OnDisable() override;
};

}  // namespace Lumo::Tarvelund
