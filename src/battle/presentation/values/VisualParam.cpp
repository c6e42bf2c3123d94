/*
 * Carries a message from its name and param to what is seen on a card or hero. VisualParam checks
 * the name and passes the payload to one virtual setter, which the text and health classes
 * override. The particle and target sign classes do their own sorting, because they need the
 * message's flag as well as, or instead of, its number. Each class keeps its own state, so a
 * message carries a whole new value and not a difference.
 */
#include "battle/presentation/values/VisualParam.h"

#include "app/content/GameStringLabel.h"
#include "app/helpers/Message.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {
namespace {

bool IsFor(const Message& message, const Component& receiver, std::string_view altName) {
    return message.destName == receiver.sceneItem().Name() || message.destName == altName;
}

bool MeansCurrent(std::string_view param) {
    return param == "Cur" || param == "Value" || param == "Current";
}

}  // namespace

DESCRIBE_COMPONENT(VisualParam, Component) {
    FIELDS(altName);
    OPERATIONS(HandleMessage);
}

DESCRIBE_COMPONENT(VisualParam_Text, VisualParam) {}

DESCRIBE_COMPONENT(VisualParam_TextValue, VisualParam_Text) {}

DESCRIBE_COMPONENT(VisualParam_Health, VisualParam_Text) {
    FIELDS(damagedColor);
}

DESCRIBE_COMPONENT(VisualParam_Particle, Component) {
    FIELDS(altName, onIncreaseValue, onDecreaseValue, onIncreaseMaxValue, onDecreaseMaxValue);
    OPERATIONS(HandleMessage);
}

DESCRIBE_COMPONENT(VisualParam_TargetSign, Component) {
    FIELDS(sign);
    OPERATIONS(HandleMessage);
}

void VisualParam::HandleMessage(const Message& message) {
    if (!IsFor(message, *this, altName)) return;
    if (message.param == "Text") return SetText(message.text);
    if (message.param == "Max") return SetMax(message.intValue);
    if (message.param == "Min") return SetMin(message.intValue);
    // A param that matches none of these names is dropped without a sign.
    if (MeansCurrent(message.param)) SetCurrent(message.intValue);
}

void VisualParam_Text::FindTexts() {
    // Looked up on first use and then kept. While neither is found, the next call searches again.
    if (textUI || textMesh) return;
    textUI = GetComponent<Label>();
    textMesh = GetComponent<TextMesh>();
}

void VisualParam_Text::SetText(const std::string& text) {
    FindTexts();
    if (textMesh) textMesh->text = text;
    if (textUI) textUI->SetText(text);
    // Must come after the new text is in place, since the label is refreshed on top of it.
    if (const auto localized = GetComponent<GameStringLabel>()) localized->UpdateLocalizedLabel();
}

std::string VisualParam_Text::Text() {
    FindTexts();
    // When both kinds are present, the mesh is the one read, though SetText and SetColor write to
    // both.
    if (textMesh) return textMesh->text;
    return textUI ? textUI->Text() : "";
}

engine::Color VisualParam_Text::Color() {
    FindTexts();
    if (textMesh) return textMesh->color;
    return textUI ? textUI->color : Colors::White;
}

void VisualParam_Text::SetColor(engine::Color color) {
    FindTexts();
    if (textMesh) textMesh->color = color;
    if (textUI) textUI->color = color;
}

void VisualParam_Health::SetText(const std::string& text) {
    // SetMax and SetCurrent both end here, so the colour is chosen again whenever either side of
    // the comparison changes.
    SetColor(curValue < maxValue ? damagedColor : Colors::White);
    VisualParam_Text::SetText(text);
}

void VisualParam_Health::SetMax(int value) {
    maxValue = value;
    SetText(std::to_string(curValue));
}

void VisualParam_Health::SetCurrent(int value) {
    // The maximum in force is the ceiling, so a raised maximum has to arrive before the raised
    // value. With a maximum of 30, a value of 35 shows as a white 30, 25 shows in damagedColor,
    // and -2 shows as 0.
    curValue = std::max(std::min(value, maxValue), 0);
    SetText(std::to_string(curValue));
}

void VisualParam_Particle::HandleMessage(const Message& message) {
    if (!IsFor(message, *this, altName)) return;
    if (message.param == "Max") SetMax(message.intValue, message.boolValue);
    if (MeansCurrent(message.param)) SetCurrent(message.intValue, message.boolValue);
}

void VisualParam_Particle::SetCurrent(int value, bool showEffect) {
    // The message's flag and the template's switch must both be on for particles to play. The
    // value is stored either way, so later changes are measured from the right number.
    Change(curValue, value, showEffect && onIncreaseValue, showEffect && onDecreaseValue);
}

void VisualParam_Particle::SetMax(int value, bool showEffect) {
    Change(maxValue, value, showEffect && onIncreaseMaxValue, showEffect && onDecreaseMaxValue);
}

void VisualParam_Particle::Change(int& stored, int value, bool onIncrease, bool onDecrease) {
    const int before = std::exchange(stored, value);
    // Going from 5 to 3 needs onDecrease, from 3 to 5 onIncrease, and 3 to 3 plays nothing.
    if ((value > before && onIncrease) || (value < before && onDecrease)) GetComponent<ParticleSystem>()->Play();
}

void VisualParam_TargetSign::HandleMessage(const Message& message) {
    // Listens to the fixed name "Face" and not to its own item's name, unlike the other receivers
    // here.
    if (message.destName == "Face" && message.param == "Target") sign->SetActive(message.boolValue);
}

// It would not hear of the end of the aiming.
void VisualParam_TargetSign::OnDisable() {
    if (sign) sign->SetActive(false);
}

}  // namespace Lumo::Tarvelund
