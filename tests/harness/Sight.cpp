/*
 * Works out from the scene, without reading pixels, where an item shows and which texts can be
 * read. An item's area is cut by the screen and then by the masks above it, and the first thing
 * that hides it is returned as the problem. The search for texts and the look for what is drawn
 * over an item build on that same test, so they pass over what is hidden. Phrases are compared
 * after both sides are brought to one plain form.
 */
#include "tests/harness/Sight.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/text/PersianShaper.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Text.h"

namespace tests {

using namespace engine;

namespace {

constexpr float FaintestAlpha = 0.05f;

Rect WholeScreen() {
    return Rect::FromCorners(Vec2(0), Screen::Size());
}

Rect Intersection(const Rect& a, const Rect& b) {
    // Boxes that lie apart give a negative size, which callers test for: 0 to 100 and 150 to 200
    // meet in a width of -50.
    return Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

// The screen box of a part of the item's plane that is not turned much.
Rect Project(const SceneItem& item, const Rect& local, Ref<Camera> camera) {
    const Vec2 a = WorldToScreen(item.transform().TransformPoint({local.Min(), 0}), camera);
    const Vec2 b = WorldToScreen(item.transform().TransformPoint({local.Max(), 0}), camera);
    // The corners are sorted again because a mirrored item swaps them on the screen.
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

Rect ScreenArea(const SceneItem& item) {
    if (const auto rect = item.rectTransform()) return ScreenRectOf(*rect);
    const auto canvas = Canvas::Of(item);
    const auto collider = item.GetComponent<BoxCollider>();
    // Without a collider the area shrinks to the item's origin, a box of no size that still counts
    // as on screen when the point is.
    const Vec2 centre = collider ? collider->center : Vec3(0);
    const Vec2 half = collider ? collider->size / 2.f : Vec3(0);
    return Project(item, Rect::FromCorners(centre - half, centre + half),
                   canvas ? canvas->ViewCamera() : Camera::Main());
}

std::vector<Ref<RectTransform>> MasksAbove(const SceneItem& item) {
    std::vector<Ref<RectTransform>> masks;
    // Starts at the parent, so a mask does not cut the item it sits on.
    for (auto above = item.Parent(); above; above = above->Parent()) {
        const auto mask = above->GetComponent<Mask>();
        if (mask && mask->Enabled()) masks.push_back(above->rectTransform());
    }
    return masks;
}

bool IsUnderDisabledCanvas(const SceneItem& item) {
    const auto canvas = item.GetComponent<Canvas>();
    return (canvas && !canvas->Enabled()) || (item.Parent() && IsUnderDisabledCanvas(*item.Parent()));
}

bool Shows(const Component& component, Color color) {
    return component.IsActiveAndEnabled() && color.a >= FaintestAlpha &&
           Sight::Of(component.sceneItem()).problem.empty();
}

// The canvas in whose place in the drawing order the item is drawn.
Ref<Canvas> SortingCanvas(const SceneItem& item) {
    Ref<Canvas> canvas = Canvas::Of(item);
    while (canvas && !canvas->SortsByItself()) canvas = Canvas::Of(*canvas->sceneItem().Parent());
    return canvas;
}

struct ShownText {
    Ref<SceneItem> item;
    std::string text;
    // Points into the label or mesh, so the list must be used up before the scene or the text
    // changes.
    const TextLayout* layout;
    // Set for a label that is being edited, whose text may run past its box; it is then spared the
    // faults for overflowing and for being cut.
    bool scrolls = false;
};

std::vector<ShownText> ShownTexts(Ref<SceneItem> top) {
    std::vector<ShownText> texts;
    for (const auto component : top ? top->GetComponentsInChildren<Component>() : Scene::FindAll<Component>()) {
        if (const auto label = component.As<Label>(); label && Shows(*label, label->color)) {
            // Tags are stripped only where the label reads them as markup; elsewhere they are
            // drawn as they stand.
            const std::string text = label->RichText() ? Markup::Strip(label->Text()) : label->Text();
            texts.push_back({label->sceneItem(), text, &label->CurrentLayout(), label->editing.has_value()});
        } else if (const auto mesh = component.As<TextMesh>(); mesh && Shows(*mesh, mesh->color)) {
            texts.push_back({mesh->sceneItem(), Markup::Strip(mesh->text), &mesh->Layout()});
        }
    }
    std::erase_if(texts, [](const ShownText& shown) { return support::IsBlank(shown.text); });
    return texts;
}

bool IsCutByTheScreen(const ShownText& shown) {
    const auto rect = shown.item->rectTransform();
    const auto canvas = Canvas::Of(*shown.item);
    // Text under a mask is left out, because being cut is ordinary there, as in a list that
    // scrolls.
    if (!rect || !canvas || shown.scrolls || !MasksAbove(*shown.item).empty()) return false;
    const Rect bounds = shown.layout->Bounds();
    // The spare height of a line is taken off at the top and bottom, so empty space beyond the
    // edge is no fault. At font size 40, a LineHeight of 1.5 would take off 20 on each side.
    const Vec2 air(0, shown.layout->FontSize() * (TextSettings::LineHeight - 1));
    const Vec2 origin = rect->LocalRect().Min();
    const Rect ink = Rect::FromCorners(origin + bounds.Min() + air, origin + bounds.Max() - air);
    const Rect area = Project(*shown.item, ink, canvas->ViewCamera());
    // A text 300 wide that starts at x = -20 keeps 280 and loses 20, which is reported; up to one
    // pixel is put down to rounding.
    const Vec2 lost = area.Size() - Intersection(area, WholeScreen()).Size();
    return std::max(lost.x, lost.y) > 1;
}

// One line with single blanks and ASCII digits. Lines in display order follow each other from the right.
std::string Flattened(std::string_view text, bool fromTheRight) {
    auto lines = support::Split(text, '\n');
    // Text in display order that wraps as "w2 w1" over "w4 w3" reads "w4 w3 w2 w1" on one line,
    // which reversing the lines yields. A phrase then matches across a line break.
    if (fromTheRight) std::ranges::reverse(lines);
    const auto words = support::Split(support::Join(lines, " "), ' ', support::EmptyPieces::Drop);
    std::u32string flat = support::ToUtf32(support::Join(words, " "));
    // The zero-width non-joiner cannot be seen, so a phrase matches with or without it.
    std::erase(flat, U'\u200C');
    for (char32_t& character : flat) {
        if (const auto digit = support::DigitValue(character)) character = U'0' + *digit;
    }
    return support::ToUtf8(flat);
}

}  // namespace

Sight::Showing Sight::Of(const SceneItem& item) {
    if (!item.ActiveInHierarchy() || IsUnderDisabledCanvas(item)) return {.problem = "is hidden"};
    if (CanvasGroup::Combined(item).alpha < FaintestAlpha) return {.problem = "is hidden: it has faded out"};
    const Vec3 scale = item.transform().WorldScale();
    if (scale.x == 0 || scale.y == 0) return {.problem = "is hidden: it is scaled to nothing"};

    Rect area = Intersection(ScreenArea(item), WholeScreen());
    // A size of zero passes, which keeps items that are a mere point from counting as hidden.
    if (area.width < 0 || area.height < 0) return {.problem = "is off screen"};
    for (const auto mask : MasksAbove(item)) {
        // The area narrows from mask to mask, so an item that meets two masks in different places,
        // with nothing in common, is outside as well.
        area = Intersection(area, ScreenRectOf(*mask));
        if (area.width < 0 || area.height < 0) return {.problem = "is outside the mask " + mask->sceneItem().Path()};
    }
    return {area, ""};
}

std::vector<std::string> Sight::DrawnOver(const SceneItem& item) {
    const Showing shown = Of(item);
    const Ref<Canvas> own = SortingCanvas(item);
    if (!shown.problem.empty() || !own) return {};
    std::vector<std::string> over;
    for (const auto canvas : Canvas::FrontToBack()) {
        // Canvases come front first, so those before the item's own are the ones drawn over it.
        // Graphics within its own canvas are not considered.
        if (canvas == own) break;
        for (const auto graphic : canvas->sceneItem().GetComponentsInChildren<Graphic>()) {
            const SceneItem& drawn = graphic->sceneItem();
            // A nested canvas that sorts by itself has its own turn in the outer loop, so its
            // graphics are skipped here.
            if (SortingCanvas(drawn) != canvas || !graphic->rectTransform()) continue;
            // Shows holds the two alphas against the limit one by one. The product also catches a
            // graphic at 0.2 in a group at 0.2, which comes to 0.04.
            if (graphic->color.a * CanvasGroup::Combined(drawn).alpha < FaintestAlpha ||
                !Shows(*graphic, graphic->color))
                continue;
            const Rect common = Intersection(Of(drawn).area, shown.area);
            if (common.width > 0 && common.height > 0) over.push_back(drawn.Path());
        }
    }
    return over;
}

std::vector<std::string> Sight::Texts(Ref<SceneItem> top) {
    std::vector<std::string> texts;
    for (const ShownText& shown : ShownTexts(top)) texts.push_back(shown.text);
    return texts;
}

bool Sight::Reads(std::string_view drawn, std::string_view phrase) {
    // The drawn text may hold the phrase as typed or already shaped for display, so both forms are
    // tried, each with the line order that belongs to it.
    return support::Contains(Flattened(drawn, false), Flattened(phrase, false)) ||
           support::Contains(Flattened(drawn, true), Flattened(PersianShaper::Shape(phrase), true));
}

std::vector<std::string> Sight::Audit() {
    std::vector<std::string> faults;
    for (const ShownText& shown : ShownTexts({})) {
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{}: \"{}\" {}", shown.item->Path(), shown.text, fault));
        };
        if (!shown.scrolls && shown.layout->Overflows()) report("overflows its box");
        if (IsCutByTheScreen(shown)) report("is cut by the edge of the screen");
        for (const char32_t missing : shown.layout->MissingGlyphs()) {
            report(fmt::format("lacks the glyph U+{:04X}", static_cast<std::uint32_t>(missing)));
        }
    }
    // Hidden graphics are reported too, since a missing rect is a fault of the item's set-up and
    // not of the moment.
    for (const auto graphic : Scene::FindAll<Graphic>()) {
        if (!graphic->rectTransform()) faults.push_back(graphic->sceneItem().Path() + " has a graphic but no size");
    }
    for (const auto image : Scene::FindAll<Image>()) {
        // White without sprite or material is taken for an image whose picture is missing; one
        // with another colour passes as a plain coloured box.
        const bool isBlank = !image->sprite && !image->material && image->color == Colors::White;
        if (isBlank && Shows(*image, image->color)) faults.push_back(image->sceneItem().Path() + " has no picture");
    }
    return faults;
}

}  // namespace tests
