/*
 * Holds stateless helpers for reading texts and for filling labels, buttons and images. The text
 * setters share one decision: a label whose width and letter size are fixed may get its line
 * breaks here, while any other gets the text whole and breaks it itself. WrapLine serves the lines
 * that are read from the right, and TextLayout::BreakFromTheLeft the others.
 */
#include "app/helpers/GeneralEM.h"

#include <algorithm>

#include "app/content/GameStringTable.h"
#include "engine/render/Sprite.h"
#include "engine/text/Markup.h"
#include "engine/text/PersianShaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/text/PersianTextUI.h"
#include "support/Crypto.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::GeneralEM {

bool HasContent(std::string_view text, int minLength) {
    // An empty text has no content even when minLength is 0.
    return !text.empty() && support::Length(text) >= minLength;
}

int ReadNumber(std::string_view text, int index, int length) {
    return support::ToInt(support::Substring(text, index, length));
}

int FindDigit(std::string_view text) {
    // The index counts UTF-16 units, not bytes: in "é7" it is 1, although the digit is the third
    // byte in UTF-8.
    const std::u16string units = support::ToUtf16(text);
    const auto digit = std::ranges::find_if(units, support::IsDigit);
    return digit == units.end() ? -1 : static_cast<int>(digit - units.begin());
}

std::string BuildPath(std::string_view path) {
    return support::Replace(path, "\\", "/");
}

std::string ComputeMD5(std::string_view text, std::string_view salt) {
    return support::AsciiMd5Hex(std::string(text).append(salt));
}

int GetBreakCount(std::string_view text) {
    // Counts the newlines and adds one, so "a\nb" gives 2 and an empty text still gives 1.
    return static_cast<int>(std::ranges::count(text, '\n')) + 1;
}

bool ContainsAny(std::string_view text, std::span<const std::string> items) {
    return !text.empty() && std::ranges::any_of(items, [&](const auto& item) { return support::Contains(text, item); });
}

bool ContainsAll(std::string_view text, std::span<const std::string> items) {
    const auto isInText = [&](const auto& item) { return support::Contains(text, item); };
    // The list needs its own check, because all_of is true for an empty one; any_of above is
    // already false there.
    return !text.empty() && !items.empty() && std::ranges::all_of(items, isInText);
}

std::string GetPersianDateTime(support::DateTime dateTime) {
    return Quorix::PersianTextUI::GetPersianDateTime(dateTime);
}

// Lines are fixed here only where the width and the size of the letters are. A label that may yet shrink or be laid
// out breaks its lines itself, also from the right.
namespace {

bool IsSettled(const Label& label) {
    return label.Wraps() && !label.Shrinks() && !label.GetComponentInParent<LayoutDriver>(true);
}

}  // namespace

void SetText(Label& label, std::string text) {
    if (IsSettled(label) && GameStringTable::IsRtlMode()) return SetTextAndWrap(label, text);
    label.SetText(std::move(text));
}

void SetTypedText(Label& label, std::string_view typed) {
    // Escaping comes before shaping, so that what the player typed is shown as text and not read
    // as markup.
    const std::string shown = GameStringTable::ShapeTyped(Markup::Escape(typed));
    // The direction is judged by the typed lines, since shaping may have put the shown ones into
    // display order. Both lists are paired by index.
    const auto typedLines = support::Split(support::Replace(typed, "\r\n", "\n"), '\n');
    auto lines = support::Split(shown, '\n');
    // With unequal line counts the pairs would not match, and the index could run past the typed
    // lines, so the shaped text then goes in unbroken.
    if (!IsSettled(label) || shown.empty() || lines.size() != typedLines.size()) return label.SetText(shown);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        lines[index] = PersianShaper::StartsFromTheRight(typedLines[index])
                           ? WrapLine(lines[index], label.Settings())
                           : support::Join(TextLayout::BreakFromTheLeft(lines[index], label.Settings()), "\n");
    }
    label.SetText(support::Join(lines, "\n"));
}

// Only shaped Persian stands in display order. An English line, and a Latin one that the shaper left as it was, is
// broken from the left, where its reading starts.
void SetTextAndWrap(Label& label, std::string_view text) {
    if (text.empty()) return label.SetText("");
    auto lines = support::Split(text, '\n');
    for (std::string& line : lines) {
        line = PersianShaper::ReadsFromTheRight(line, GameStringTable::IsRtlMode())
                   ? WrapLine(line, label.Settings())
                   : support::Join(TextLayout::BreakFromTheLeft(line, label.Settings()), "\n");
    }
    label.SetText(support::Join(lines, "\n"));
}

std::string WrapLine(std::string_view line, const TextSettings& settings) {
    // Pieces A and B become "A \nB ": the separator brings the blank for each line but the last,
    // and the final one is added for that.
    return support::Join(TextLayout::BreakFromTheRight(line, settings), " \n") + " ";
}

float GetTextHeight(Label& label, std::string_view text) {
    // A text with content is only measured and the label keeps its own; an empty one also clears
    // the label.
    if (!text.empty()) return TextLayout::PreferredHeight(text, label.Settings());
    label.SetText("");
    return 0;
}

void SetCaption(Button& button, std::string text) {
    if (const auto caption = button.GetComponentInChildren<Label>()) caption->SetText(std::move(text));
}

void SetEnable(Button& button, bool value) {
    button.interactable = value;
    // A CanvasGroup on the button takes this alpha for everything under it. Without a group, only
    // the caption fades.
    const float alpha = (value ? button.normalColor : button.disabledColor).a;
    if (const auto group = button.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (const auto caption = button.GetComponentInChildren<Label>()) {
        caption->color.a = alpha;
    }
}

void SetEnable(Button& button, bool value, Color textDisabledColor) {
    SetEnable(button, value);
    const auto caption = button.GetComponentInChildren<Label>();
    // Must follow the call above, as it replaces the caption's whole colour, including the alpha
    // just set. With a group the caption keeps its colour, and the group does the fading.
    if (caption && !button.GetComponent<CanvasGroup>()) caption->color = value ? button.normalColor : textDisabledColor;
}

void SetSprite(Image& image, std::shared_ptr<Sprite> sprite) {
    // The pivot is read before the move below empties the pointer. A null sprite clears the image
    // and leaves the pivot as it was.
    if (sprite) image.rectTransform()->SetPivot(sprite->pivot);
    image.sprite = std::move(sprite);
}

float GetTileWidth(const Sprite& sprite) {
    // A sprite 100 pixels wide with side borders of 10 and 20 and a scale of 2 gives 35.
    return (sprite.PixelSize().x - sprite.border.x - sprite.border.z) / sprite.scale;
}

float GetTileHeight(const Sprite& sprite) {
    return (sprite.PixelSize().y - sprite.border.y - sprite.border.w) / sprite.scale;
}

bool IsOverlay(const Canvas& canvas) {
    return canvas.IsOverlay();
}

bool IsScreenSpace(const Canvas& canvas) {
    // The mode is taken from the root canvas, so a nested canvas answers as its root does.
    return canvas.Root().mode != Canvas::Mode::World;
}

}  // namespace Lumo::Tarvelund::GeneralEM
