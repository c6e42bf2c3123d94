#include "framework/text/LocalText.h"

#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/text/PersianShaper.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Label.h"
#include "framework/text/LocalKit.h"
#include "framework/text/PersianTextUI.h"
#include "support/Text.h"

namespace Quorix {

using namespace engine;

DESCRIBE_COMPONENT(Quorix::LocalText, Base) {
    FIELDS(stringKey, textbase, autoRtl, autoWidth, autoHeight);
    OPERATIONS(SetText);
}

DESCRIBE_COMPONENT(Quorix::LocalTextMesh, LocalText) {
    FIELDS(displayText);
}

DESCRIBE_COMPONENT(Quorix::LocalTextUi, LocalText) {
    FIELDS(displayText);
}

Label& TextEx::FitAlignment(Label& label, bool rtl) {
    const Vec2 share = label.GetAlignment().Resolved();
    if (share.x != 0.5f) label.SetAlignment({.share = {rtl ? 1 : 0, share.y}});
    return label;
}

// A 3-D text hangs on its item by its alignment, so changing that would move it.
TextMesh& TextEx::FitAlignment(TextMesh& mesh, bool /*rtl*/) {
    return mesh;
}

void LocalText::LanguageChanged() {
    for (const auto text : Scene::FindAll<LocalText>()) text->OnLanguageChanged();
}

void LocalText::OnLanguageChanged() {
    if (stringKey.empty()) return;
    ReadKey();
    DisplayText();
}

void LocalText::ReadKey() {
    if (!stringKey.empty()) textbase = LocalKit::Get(stringKey);
}

void LocalText::SetText(std::string text) {
    localargs.reset();
    if (std::exchange(textbase, text) != text) DisplayText();
}

void LocalText::SetFormatedText(Arguments args) {
    localargs = std::move(args);
    ReadKey();
    DisplayText();
}

void LocalText::OnEnable() {
    ReadKey();
    DisplayText();
}

void LocalText::OnLateFrame() {
    UpdateRectSize();
    SetEnabled(false);
}

std::string LocalText::ShapedText() const {
    const std::string text = localargs ? support::FormatList(textbase, *localargs) : textbase;
    return LocalKit::IsRtl() ? PersianTextUI::ShapeText(text, true) : text;
}

void LocalTextMesh::DisplayText() {
    if (!displayText) return;
    if (autoRtl) TextEx::FitAlignment(*displayText, LocalKit::IsRtl());
    displayText->text = ShapedText();
}

void LocalTextUi::DisplayText() {
    if (!displayText) return;
    SetTextAndWrap(ShapedText());
    LocalText::DisplayText();
}

void LocalTextUi::SetTextAndWrap(std::string text) {
    if (text.empty()) return displayText->SetText("");
    if (autoRtl) TextEx::FitAlignment(*displayText, LocalKit::IsRtl());
    if (!LocalKit::IsRtl() || !displayText->Wraps() || displayText->Area().width <= 0)
        return displayText->SetText(text);
    // A line of Latin letters alone comes out of the shaper as it went in, and reads from the left.
    auto lines = support::Split(text, '\n');
    for (std::string& line : lines) {
        line = PersianShaper::ReadsFromTheRight(line, true)
                   ? WrapLine(line, displayText->Settings())
                   : support::Join(TextLayout::BreakFromTheLeft(line, displayText->Settings()), "\n");
    }
    displayText->SetText(support::Join(lines, "\n"));
}

std::string LocalTextUi::WrapLine(std::string_view line, const TextSettings& settings) {
    return support::Join(TextLayout::BreakFromTheRight(line, settings), "\n");
}

void LocalTextUi::UpdateRectSize() {
    if (!displayText || !(autoWidth || autoHeight)) return;
    RectTransform& own = *rectTransform();
    const RectTransform& shown = *displayText->rectTransform();
    const auto fit = [&](int axis, float preferred) {
        Vec2 size = own.Size();
        size[axis] = (size[axis] - shown.Size()[axis]) * (shown.AnchorMax() - shown.AnchorMin())[axis] + preferred;
        own.SetSize(size);
    };
    if (autoWidth) fit(0, displayText->PreferredWidth());
    if (autoHeight) fit(1, displayText->PreferredHeight());
}

}  // namespace Quorix
