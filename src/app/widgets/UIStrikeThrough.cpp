// A line through the text of the label above it, as an old price is struck out.

#include <algorithm>

#include "app/Tarvelund.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

// How high the middle of the line runs above the letters' baseline, in font sizes: through the middle of the small
// Latin letters, and through that of the lower bodies of the Persian ones and of a Persian zero, which is a dot
// there. Either leaves the tops and bottoms of all of them to be read; a line that runs higher lies on the dots above
// Persian letters, on the tops of a zero and of the teeth, and on those of small Latin letters.
constexpr float LatinHeight = 0.27f;
constexpr float PersianHeight = 0.22f;
// Its thickness, in font sizes: a small Persian zero keeps its top and bottom around it.
constexpr float Thickness = 0.08f;
// How far it reaches past either end of the letters.
constexpr float Overhang = 0.1f;

bool HasPersian(std::string_view text) {
    return std::ranges::any_of(support::ToUtf32(text), [](char32_t code) {
        return (code >= 0x600 && code <= 0x6FF) || (code >= 0xFB50 && code <= 0xFDFF) ||
               (code >= 0xFE70 && code <= 0xFEFF);
    });
}

}  // namespace

// It spans the first line of the text from one end to the other, wherever the label's size, font and alignment put
// its letters.
class UIStrikeThrough : public Component {
private:
    void OnLateFrame() override {
        const auto parent = sceneItem().Parent();
        const auto label = parent ? parent->GetComponent<Label>() : nullptr;
        const auto rect = rectTransform();
        if (!label || !rect) return;
        const TextLayout& layout = label->CurrentLayout();
        if (layout.Lines().empty() || label->Text().empty()) return;

        const TextLayout::Line& line = layout.Lines().front();
        const float size = layout.FontSize();
        const float height = HasPersian(label->Text()) ? PersianHeight : LatinHeight;
        const Rect box = label->Area();
        const Vec2 middle(line.left + line.width / 2, line.bottom + layout.BaselineHeight() + height * size);
        rect->SetAnchorMin(Vec2(0.5f));
        rect->SetAnchorMax(Vec2(0.5f));
        rect->SetPivot(Vec2(0.5f));
        rect->SetAnchoredPosition(box.Min() + middle - box.Center());
        rect->SetSizeDelta(Vec2(line.width + 2 * Overhang * size, Thickness * size));
    }
};

DESCRIBE_COMPONENT(UIStrikeThrough, Component) {}

}  // namespace Lumo::Tarvelund
