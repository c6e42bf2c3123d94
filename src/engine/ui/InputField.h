#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/TextEdit.h"

namespace engine {

class Label;
namespace Input {
struct Keystroke;
}

// A text that the player edits. It is kept as typed, and shown with each line shaped in the direction of its first
// letter that has one; keys move and erase by what is drawn. A clone of the label beside it, which may show the text
// in the label's place, is wrapped and scrolled along with it.
class InputField : public Control, public DragHandler {
public:
    InputField() { feedback = Feedback::Tint; }

    Ref<Label> label;
    Ref<SceneItem> placeholder;  // Shown while there is no text.
    Event<std::string> onChange;
    Event<std::string> onEndEdit;  // On Enter in a single line, and on a press elsewhere.
    // Enter in a single line presses it, when a finger could, and the field keeps the focus for what comes next.
    Ref<Button> submit;

    const std::string& Text() const { return text_; }
    // Keeps to the limit and to a single line like typing. Nothing is raised when nothing changes.
    void SetText(std::string text);
    void SetTextSilently(std::string text);
    // In UTF-16 units; 0 for none.
    int Limit() const { return edit_.limit; }
    void SetLimit(int limit);
    // Whether the limit kept out some of what the player last typed or pasted: the text is then not all that was meant.
    // The next edit, or a text set by code, clears it.
    bool Overflowed() const { return overflowed_; }
    bool Multiline() const { return edit_.multiline; }
    void SetMultiline(bool multiline);
    // One dot is shown for each character, and nothing can be copied.
    bool Password() const { return password_; }
    void SetPassword(bool password);

    bool IsFocused() const { return isFocused_; }
    void Focus();

    void OnCreate() override { Show(); }
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnResized() override { Show(); }
    void OnFrame() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { PointAt(event, true); }
    // The field keeps the focus, and a phone its keyboard, while its button is pressed, as it does on Enter: what is
    // typed next belongs in the field.
    bool KeepsSelectionThroughPressOf(const SceneItem& pressed) const override;

private:
    void WatchLimit(const Input::Keystroke& stroke);
    void Apply(const Input::Keystroke& stroke);
    void Submit();
    void Step(bool right, bool extend);
    // Backspace or Delete: the character drawn beside the caret on that side, or the selection.
    void EraseBeside(bool before);
    void MoveTo(DisplayText::Caret caret, bool extend);
    void PointAt(const PointerEvent& event, bool extend);
    // The caret nearest to a point of the label's layout.
    DisplayText::Caret CaretNear(Vec2 point) const;
    DisplayText::Caret Current() const;
    Vec2 CaretPosition() const;
    DisplayText Displayed() const;
    // Takes the edited text over, and tells whether it changed.
    bool Commit();
    void Show();
    void ShowCaret();
    std::vector<Ref<Label>> Labels() const;

    TextEdit edit_;
    // Where the caret is drawn, where its typed place could be drawn at two: after a step or a press.
    std::optional<std::size_t> shownCaret_;
    std::string text_;
    bool password_ = false;
    bool overflowed_ = false;
    bool isFocused_ = false;
    Rect caret_;
    float blinkStart_ = 0;
};

}  // namespace engine
