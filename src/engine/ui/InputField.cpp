/*
 * Turns keystrokes, presses and drags into edits of `edit_`, and shows the result through a label.
 * OnFrame passes keystrokes one by one through WatchLimit, Apply and Commit; Commit copies the
 * edited characters to `text_` as UTF-8 and calls Show, which rebuilds what is drawn, caret and
 * scroll from the label's new layout. Two kinds of index are in play: places among the typed
 * characters, held by `edit_`, and places in the displayed text, used by the layout and
 * `shownCaret_`. DisplayText converts between them, so an index of one kind must not be handed to
 * the other.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ReadingDirection.h"
#include "support/Text.h"

namespace engine {
namespace {

constexpr char32_t PasswordDot = U'•';
constexpr float CaretWidth = 1.6f;
constexpr float BlinkSeconds = 1;

// The scroll nearest to `scroll` that keeps `caret` in the box and no more of the box empty than need be.
Vec2 ScrollFor(Vec2 scroll, Vec2 box, const Rect& text, const Rect& caret) {
    for (int axis = 0; axis < 2; ++axis) {
        // Past this test the text is larger than the box and the caret is not, so in both clamps
        // below the lower bound stays at or under the upper one.
        if (text.Size()[axis] <= box[axis] || caret.Size()[axis] > box[axis]) {
            scroll[axis] = 0;
            continue;
        }
        scroll[axis] = std::min(std::max(scroll[axis], box[axis] - text.Max()[axis]), -text.Min()[axis]);
        // The caret is clamped last, so it wins over filling the box. With a box of 100, text from
        // 0 to 250 and a caret at 180 to 182, a scroll of 0 passes the line above (-150 to 0) and
        // becomes -82 here: the caret's right edge lands on 100.
        scroll[axis] = std::min(std::max(scroll[axis], -caret.Min()[axis]), box[axis] - caret.Max()[axis]);
    }
    return scroll;
}

// A selection of a line that mixes directions may be drawn in several pieces.
std::vector<Rect> Highlight(const TextLayout& layout, std::span<const std::pair<std::size_t, std::size_t>> ranges) {
    std::vector<Rect> boxes;
    for (const auto& [from, to] : ranges) {
        for (const TextLayout::Line& line : layout.Lines()) {
            const std::size_t begin = std::max(line.begin, from);
            const std::size_t end = std::min(line.end, to);
            if (begin >= end) continue;
            const float left = layout.CaretPosition(begin).x;
            // At the end of a line the right edge comes from the line's width, as the same index
            // may also be the start of the next line.
            const float right = end == line.end ? line.left + line.width : layout.CaretPosition(end).x;
            boxes.push_back({left, line.bottom, std::max(right - left, 0.f), layout.LineHeight()});
        }
    }
    return boxes;
}

// Whether a finger on the middle of the button would press it: nothing lies over it, such as a busy indicator.
bool IsWithinReach(const Button& button) {
    const UiHit hit = EventSystem::Raycast(ScreenRectOf(*button.rectTransform()).Center());
    return hit.item && EventSystem::PressTarget(hit.item) == Ref(button.sceneItem());
}

}  // namespace

DESCRIBE_COMPONENT(InputField, Control) {
    FIELDS(label, placeholder, onChange, onEndEdit, submit);
    type.Property<&InputField::Limit, &InputField::SetLimit>("limit");
    type.Property<&InputField::Multiline, &InputField::SetMultiline>("multiline");
    type.Property<&InputField::Password, &InputField::SetPassword>("password");
    // Goes through the silent setter, so setting the property does not raise `onChange`; the
    // SetText operation does.
    type.Property<&InputField::Text, &InputField::SetTextSilently>("text");
    OPERATIONS(SetText, SetPassword, Focus);
}

void InputField::SetText(std::string text) {
    const std::string before = text_;
    SetTextSilently(std::move(text));
    // Compares what was kept, not what was asked for: the edit may cut or drop characters and end
    // up with the old text.
    if (text_ != before) onChange.Invoke(text_);
}

void InputField::SetTextSilently(std::string text) {
    overflowed_ = false;
    // The overflow flag is cleared before this return, so that even setting the same text again
    // resets it.
    if (text == text_) return;
    shownCaret_.reset();
    // Replacing a full selection takes the same way as typing, and so keeps to the limit and to a
    // single line.
    edit_.SelectAll();
    edit_.Insert(text);
    Commit();
}

void InputField::SetLimit(int limit) {
    // Set before the text is shortened, so that the insertion already runs under the new limit.
    // Shortening raises `onChange`; a limit of 0 or less leaves the text alone.
    edit_.limit = limit;
    if (limit > 0) SetText(support::Truncate(text_, limit));
}

void InputField::SetMultiline(bool multiline) {
    edit_.multiline = multiline;
    Show();
}

void InputField::SetPassword(bool password) {
    password_ = password;
    Show();
}

void InputField::Focus() {
    EventSystem::SetSelected(sceneItem());
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Cleared before the selection is given up, so that OnDeselect returns at once and a field
    // being disabled raises no `onEndEdit`.
    isFocused_ = false;
    if (EventSystem::Selected() == Ref(sceneItem())) EventSystem::SetSelected(nullptr);
}

void InputField::OnSelect() {
    isFocused_ = IsUsable();
    Show();
}

void InputField::OnDeselect() {
    // The exchange lets `onEndEdit` be raised once for each time the focus was held, and its
    // handler already finds the field unfocused.
    if (!std::exchange(isFocused_, false)) return;
    edit_.MoveCaret(edit_.Caret(), false);
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // PointAt ignores a field without focus, so the focus has to be taken first; OnSelect grants
    // it only to a usable field.
    if (!isFocused_) OnSelect();
    PointAt(event, false);
}

bool InputField::KeepsSelectionThroughPressOf(const SceneItem& pressed) const {
    return isFocused_ && submit && &submit->sceneItem() == &pressed;
}

void InputField::OnFrame() {
    if (isFocused_ && !IsUsable()) EventSystem::SetSelected(nullptr);
    for (const Input::Keystroke& stroke : Input::Keystrokes()) {
        // Asked before each keystroke, since the one before may have ended the focus, as Enter
        // does without a submit button. The remaining keystrokes are then not applied.
        if (!isFocused_) return;
        // Has to run before Apply: it measures the text and the selection as they were before the
        // edit.
        WatchLimit(stroke);
        Apply(stroke);
        if (Commit()) onChange.Invoke(text_);
    }
    if (isFocused_) ShowCaret();
}

// Compares what a keystroke adds with the room that the limit leaves, before the edit keeps to it.
void InputField::WatchLimit(const Input::Keystroke& stroke) {
    using enum Input::Key;
    const bool adds = stroke.key == Text || stroke.key == Paste;
    if (!adds && stroke.key != Backspace && stroke.key != Delete && stroke.key != Cut) return;
    std::string added = adds ? (stroke.key == Paste ? Clipboard::Text() : stroke.text) : "";
    const auto isDropped = [this](char byte) {
        const bool isKept = byte == '\n' && edit_.multiline;
        // Without the cast, the bytes of non-ASCII characters could be negative and pass for
        // control characters.
        return (static_cast<unsigned char>(byte) < ' ' && !isKept) || byte == 0x7F;
    };
    std::erase_if(added, isDropped);
    // What is selected will be replaced, so it takes no room. With a limit of 10 and 8 units of
    // text, 3 of them selected, 5 are kept: pasting 5 fits, pasting 6 overflows.
    const int kept = support::Length(text_) - support::Length(edit_.Selection());
    overflowed_ = edit_.limit > 0 && kept + support::Length(added) > edit_.limit;
}

void InputField::Apply(const Input::Keystroke& stroke) {
    using enum Input::Key;
    // The drawn place is forgotten by default, as an edit makes it meaningless. Keys that change
    // nothing, or that start from the caret as drawn, put it back first.
    const std::optional<std::size_t> shown = std::exchange(shownCaret_, std::nullopt);
    switch (stroke.key) {
        case Text: return edit_.Insert(stroke.text);
        case Enter: return Submit();
        case Backspace:
        case Delete: shownCaret_ = shown; return EraseBeside(stroke.key == Backspace);
        case Left:
        case Right: shownCaret_ = shown; return Step(stroke.key == Right, stroke.shift);
        case Up:
        case Down:
            if (!label) return;
            shownCaret_ = shown;
            // The caret's position is its foot, so these offsets aim at the middle of the
            // neighbouring line. With the foot at 40 and a height of 20, Up aims at 70, within 60
            // to 80, and Down at 30, within 20 to 40.
            return MoveTo(CaretNear(CaretPosition() + Vec2(0, stroke.key == Up ? 1.5f : -0.5f) * caret_.height),
                          stroke.shift);
        case Home: return MoveTo(Displayed().Start(), stroke.shift);
        // Goes to the end of the whole text, not of the line.
        case End: return edit_.MoveCaret(edit_.Characters().size(), stroke.shift);
        case SelectAll: return edit_.SelectAll();
        case Copy:
        case Cut:
            if (stroke.key == Copy) shownCaret_ = shown;
            if (password_ || !edit_.HasSelection()) return;
            // Copied before the insertion below, which removes the selection.
            Clipboard::SetText(edit_.Selection());
            if (stroke.key == Cut) edit_.Insert("");
            return;
        case Paste: return edit_.Insert(Clipboard::Text());
        case Back:
        case Tab: shownCaret_ = shown; return;
    }
}

void InputField::Submit() {
    if (edit_.multiline) return edit_.Insert("\n");
    if (!submit) return EventSystem::SetSelected(nullptr);
    // When the button is out of reach, Enter does nothing, and focus and text stay.
    if (IsWithinReach(*submit)) submit->Press();
}

// By what is drawn: Right goes to the right in a Latin run and in a Persian one alike.
void InputField::Step(bool right, bool extend) {
    const DisplayText displayed = Displayed();
    if (edit_.HasSelection() && !extend) {
        // Right leads towards the end of the text only where it reads from the left. With 2 to 5
        // selected, Right puts the caret at 5 in a Latin run and at 2 in a Persian one.
        const bool onwards = right != displayed.ReadsFromTheRight(edit_.Caret());
        edit_.MoveCaret(onwards ? edit_.SelectionEnd() : edit_.SelectionBegin(), false);
        shownCaret_.reset();
        return;
    }
    MoveTo(displayed.Step(Current(), right), extend);
}

void InputField::EraseBeside(bool before) {
    const auto beside = edit_.HasSelection() ? std::nullopt : Displayed().Beside(Current(), before);
    if (beside) {
        // An empty range means that nothing is drawn on that side to erase.
        if (beside->first == beside->second) return;
        edit_.Remove(beside->first, beside->second);
        // Built again because the removal changed the text; the old drawn place must be tested
        // against the new one.
        const DisplayText displayed = Displayed();
        // The caret keeps its place as drawn where it still may stand there.
        if (!shownCaret_ || !displayed.Fits(edit_.Caret(), *shownCaret_)) shownCaret_.reset();
        return;
    }
    shownCaret_.reset();
    edit_.Erase(before);
}

void InputField::MoveTo(DisplayText::Caret caret, bool extend) {
    edit_.MoveCaret(caret.index, extend);
    shownCaret_ = caret.shown;
}

void InputField::PointAt(const PointerEvent& event, bool extend) {
    if (!isFocused_ || !label || !label->editing) return;
    const auto point = event.PositionIn(label->transform());
    if (!point) return;
    // Undoes the shift that the label applies when drawing. With the box's corner at (-50, -10)
    // and a scroll of (-82, 0), a press at (0, 0) becomes (132, 10) in the layout.
    MoveTo(CaretNear(*point - label->Area().Min() - label->editing->scroll), extend);
    Show();
}

DisplayText::Caret InputField::CaretNear(Vec2 point) const {
    return Displayed().At(label->CurrentLayout().CaretIndexAt(point));
}

DisplayText::Caret InputField::Current() const {
    const DisplayText displayed = Displayed();
    const std::size_t index = edit_.Caret();
    // The remembered place is only a hint: where it no longer belongs to the typed index, the
    // default place is used.
    const bool fits = shownCaret_ && displayed.Fits(index, *shownCaret_);
    return {index, fits ? *shownCaret_ : displayed.ShownIndex(index)};
}

Vec2 InputField::CaretPosition() const {
    return label->CurrentLayout().CaretPosition(Current().shown);
}

DisplayText InputField::Displayed() const {
    const bool persianDigits = ReadingDirection::IsRightToLeft();
    // One dot stands for each character, so typed indices stay valid for a hidden text too.
    return DisplayText(password_ ? std::u32string(edit_.Characters().size(), PasswordDot) : edit_.Characters(),
                       persianDigits);
}

bool InputField::Commit() {
    const std::string before = std::exchange(text_, support::ToUtf8(edit_.Characters()));
    // Called even when the text is unchanged, since the caret or selection may have moved.
    Show();
    return text_ != before;
}

std::vector<Ref<Label>> InputField::Labels() const {
    // The search starts at the parent, so it finds the label itself as well as its clones, told by
    // their equal name. It needs `label` set and under a parent.
    auto labels = label->sceneItem().Parent()->GetComponentsInChildren<Label>(true);
    std::erase_if(labels, [&](Ref<Label> other) { return other->sceneItem().Name() != label->sceneItem().Name(); });
    return labels;
}

void InputField::Show() {
    // Nothing is lost by leaving here: OnEnable calls Show again.
    if (!sceneItem().ActiveInHierarchy()) return;
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!label) return;
    const auto labels = Labels();
    for (const auto each : labels) {
        // Markup that the player types must appear as typed, and a long text scrolls instead of
        // shrinking.
        each->SetRichText(false);
        each->SetShrinks(false);
        each->SetWraps(edit_.multiline);
    }
    const DisplayText displayed = Displayed();
    label->SetText(displayed.Text());

    // Read after SetText, so that caret, bounds and selection are measured on the new text.
    const TextLayout& layout = label->CurrentLayout();
    const Vec2 foot = CaretPosition();
    caret_ = {foot.x - CaretWidth / 2, foot.y, CaretWidth, layout.LineHeight()};
    const Vec2 scroll =
        ScrollFor(label->editing ? label->editing->scroll : Vec2(0), label->Area().Size(), layout.Bounds(), caret_);
    // Each label gets a fresh state without selection or caret; only the field's own label
    // receives those below, so clones merely scroll along.
    for (const auto each : labels) each->editing = Label::Editing{.scroll = scroll};
    label->editing->selection = Highlight(layout, displayed.ShownRanges(edit_.SelectionBegin(), edit_.SelectionEnd()));
    // Restarts the blinking, so the caret is lit right after an edit or a move.
    blinkStart_ = Time::UnscaledNow();
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!label || !label->editing) return;
    // Lit for the first 0.6 of each period: with a start at 10 s, it shows until 10.6 s and is
    // dark until 11 s.
    const bool isLit = Repeat(Time::UnscaledNow() - blinkStart_, BlinkSeconds) < BlinkSeconds * 0.6f;
    label->editing->caret = isFocused_ && isLit ? std::optional(caret_) : std::nullopt;
}

}  // namespace engine
