/*
 * Lays a text out in its rectangle and draws it, laying it out again only when needed. The setters
 * mark the layout stale, while CurrentLayout itself notices a new size or alignment by comparing
 * them with those last used. Draw takes one of two ways: plain text is skipped when out of sight,
 * and text being edited is clipped, scrolled and drawn with selection and caret.
 */
#include "engine/ui/Label.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/templates/DescribeComponent.h"

namespace engine {
namespace {

constexpr float DefaultSize = 20;
constexpr float SmallestShare = 0.55f;

void DrawBoxes(DrawList& list, const Mat4& toWorld, std::span<const Rect> boxes, Color color) {
    Mesh mesh;
    for (const Rect& box : boxes) mesh.AddQuad(box);
    list.Add(mesh, toWorld, {.tint = color});
}

}  // namespace

DESCRIBE_COMPONENT(Label, Graphic) {
    type.Property<&Label::Text, &Label::SetText>("text");
    type.Property<&Label::GetFont, &Label::SetFont>("font");
    type.Property<&Label::FontSize, &Label::SetFontSize>("size");
    type.Property<&Label::Style, &Label::SetStyle>("style");
    type.Property<&Label::GetAlignment, &Label::SetAlignment>("align");
    type.Property<&Label::LineSpacing, &Label::SetLineSpacing>("lineSpacing");
    type.Property<&Label::Wraps, &Label::SetWraps>("wrap");
    type.Property<&Label::Balances, &Label::SetBalances>("balance");
    type.Property<&Label::RichText, &Label::SetRichText>("rich");
    type.Property<&Label::Shrinks, &Label::SetShrinks>("shrink");
    type.Property<&Label::MinSize, &Label::SetMinSize>("minSize");
    FIELDS(outline, outlineColor, shadow, shadowColor);
    OPERATIONS(SetText);
}

Label::Label() : settings_{.fontSize = DefaultSize, .bestFit = true, .minSize = 0} {
    touchable = false;
}

TextSettings Label::Settings() const {
    TextSettings settings = settings_;
    settings.extent = Area().Size();
    settings.alignment = alignment_.ToAnchor();
    settings.maxSize = settings.fontSize;
    // Worked out on a copy, so the stored 0 keeps following the font size: a size of 20 gives a
    // minimum of 11.
    if (settings.minSize <= 0) settings.minSize = settings.fontSize * SmallestShare;
    return settings;
}

const TextLayout& Label::CurrentLayout() {
    const Vec2 extent = Area().Size();
    const TextAnchor anchor = alignment_.ToAnchor();
    if (isStale_ || extent != settings_.extent || anchor != settings_.alignment) {
        isStale_ = false;
        settings_.extent = extent;
        settings_.alignment = anchor;
        layout_.Set(text_, Settings());
    }
    return layout_;
}

void Label::Draw(DrawList& list, const Mat4& toWorld, Paint paint) {
    if (editing) return DrawEditing(list, toWorld, paint);
    if (text_.empty()) return;
    const Mat4 boxToWorld = glm::translate(toWorld, Vec3(Area().Min(), 0));
    const Rect bounds = CurrentLayout().Bounds();
    // The bounds are widened by one font size, so that an outline or shadow reaching past them
    // does not vanish at the edge of sight.
    const Vec2 reach(FontSize());
    if (list.InSight(Rect::FromCorners(bounds.Min() - reach, bounds.Max() + reach), boxToWorld)) {
        DrawText(list, boxToWorld, paint);
    }
}

void Label::DrawText(DrawList& list, const Mat4& toWorld, Paint paint) {
    // The colour's alpha goes into the tint, which covers outline and shadow too; the colour is
    // then passed on opaque so that it does not fade twice. `layout_` is used directly, so callers
    // must have called CurrentLayout first.
    paint.tint.a *= color.a;
    if (paint.tint.a <= 0) return;
    layout_.Draw(list, toWorld, {color.WithAlpha(1), outline, outlineColor, shadow, shadowColor}, paint);
}

// Caret and selection show even when the text is transparent, for a copy of it may be showing in its place.
void Label::DrawEditing(DrawList& list, const Mat4& toWorld, const Paint& paint) {
    constexpr Vec2 CaretRoom{2};
    const Rect area = Area();
    const Mat4 boxToWorld = glm::translate(toWorld, Vec3(area.Min() + editing->scroll, 0));
    // Called only to bring `layout_` up to date for DrawText.
    CurrentLayout();
    // The clip stays with the box while the text scrolls. Its margin leaves room for a caret at
    // the very edge, half of which lies outside the box.
    list.PushClip(Rect::FromCorners(area.Min() - CaretRoom, area.Max() + CaretRoom), toWorld);
    DrawBoxes(list, boxToWorld, editing->selection, color.WithAlpha(0.3f) * paint.tint);
    DrawText(list, boxToWorld, paint);
    if (editing->caret) DrawBoxes(list, boxToWorld, std::span(&*editing->caret, 1), color.WithAlpha(1) * paint.tint);
    list.PopClip();
}

}  // namespace engine
