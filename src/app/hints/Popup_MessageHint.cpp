/*
 * Shows a hint box that can hold up a card of the board, frame an item of the page, or stand alone
 * on the dimmed background. Setup chooses among these by the preview it gets and leaves the text
 * to the base class. A frame comes from SetPointer or PointAt, and both place the pointer before
 * MakeWay measures it and shifts the panel. OnFrame then keeps the frame on its item, but leaves
 * the panel where it is.
 */
#include "app/hints/Popup_MessageHint.h"

#include <array>

#include "app/helpers/TransformEM.h"
#include "engine/animation/Animation.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/ReadingDirection.h"

namespace Lumo::Tarvelund {
namespace {

// What the guide and the button take around the panel.
constexpr float guideWidth = 84;
constexpr float margin = 22;

float Forwards() {
    return ReadingDirection::IsRightToLeft() ? -1 : 1;
}

// Each axis is held at 0 because two negative extents would multiply to a positive area: boxes 3
// and 4 apart would seem to share 12.
float SharedArea(const Rect& a, const Rect& b) {
    const Vec2 extent = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()), Vec2(0));
    return extent.x * extent.y;
}

// The shortest move that takes `box` off `obstacle`, or as far off it as `bounds` allow.
Vec2 WayOut(const Rect& box, const Rect& obstacle, const Rect& bounds) {
    const Vec2 before = obstacle.Min() - box.Max();
    const Vec2 after = obstacle.Max() - box.Min();
    std::array moves{Vec2(0), Vec2(before.x, 0), Vec2(after.x, 0), Vec2(0, before.y), Vec2(0, after.y)};
    // Staying put is clamped too, so a box that hangs over the edge is pulled in whichever move
    // wins.
    for (Vec2& move : moves) move = glm::min(glm::max(move, bounds.Min() - box.Min()), bounds.Max() - box.Max());
    return std::ranges::min(moves, {}, [&](Vec2 move) {
        // Overlap and distance are added up. A box from (0, 0) to (100, 50) against an obstacle
        // from (80, 0) to (200, 50) pays 1000 for staying and 20 for going left, if the bounds
        // leave room.
        return SharedArea(Rect::FromCorners(box.Min() + move, box.Max() + move), obstacle) + glm::length(move);
    });
}

}  // namespace

DESCRIBE_COMPONENT(Popup_MessageHint, Popup_MessageBox) {
    FIELDS(background, pointer, VozeroAnima, previewShift);
}

Ref<Popup_MessageHint> Popup_MessageHint::Setup(int stringId, const HintPreview& preview, MessageBoxCallback callback,
                                                float width, float height) {
    const auto* card = std::get_if<Ref<Card>>(&preview);
    const auto* tag = std::get_if<std::string>(&preview);
    // A card that is null, or a tag without a pointer to show it, falls through to the plain
    // dimmed hint.
    if (card && *card) {
        previewCard.Begin(*card, previewShift * Vec3(Forwards(), 1, 1));
    } else if (tag && pointer) {
        PointAt(*tag);
    } else {
        if (pointer) pointer->sceneItem().SetActive(false);
        if (background) background->SetActive(true);
    }
    // When one hint follows another, the guide is there already.
    if (VozeroAnima && (!LastAppear || Time::Real() - *LastAppear > 0.3)) VozeroAnima->Play();
    return Setup(stringId, std::move(callback), width, height).As<Popup_MessageHint>();
}

Ref<Popup_MessageHint> Popup_MessageHint::MovePanel(float dx, float dy) {
    panel->SetAnchoredPosition(panel->AnchoredPosition() + Vec2(dx, dy));
    return this;
}

Ref<Popup_MessageHint> Popup_MessageHint::SetPointer(float x, float y, float width, float height) {
    if (!pointer) return this;
    ShowPointer({x - width / 2, y - height / 2, width, height});
    MakeWay();
    return this;
}

Ref<Popup_MessageHint> Popup_MessageHint::PointAt(std::string_view tag) {
    const auto item = Scene::FindWithTag(tag);
    if (!pointer || !item) return this;
    pointer->sceneItem().SetActive(false);
    if (!item->rectTransform()) return this;
    // The page may only just have been filled, and not be laid out yet.
    DelayCall(0.1f, [this, target = item->rectTransform()] {
        if (!target) return;
        // Set only here, after PointAt has checked the pointer, so OnFrame may call ShowPointer
        // whenever this is set.
        framed_ = target;
        ShowPointer(AreaOf(*target));
        MakeWay();
    });
    return this;
}

void Popup_MessageHint::OnFrame() {
    previewCard.Renew();
    if (framed_) ShowPointer(AreaOf(*framed_));
}

Rect Popup_MessageHint::AreaOf(const RectTransform& rect) const {
    return TransformEM::AreaIn(*rectTransform(), rect);
}

void Popup_MessageHint::ShowPointer(const Rect& area) {
    if (background) background->SetActive(false);
    pointer->SetAnchoredPosition(area.Center());
    pointer->SetSizeDelta(area.Size());
    pointer->sceneItem().SetActive(true);
}

void Popup_MessageHint::MakeWay() {
    const Rect area = AreaOf(*panel);
    const bool guideIsLeft = Forwards() > 0;
    // Read from left to right, a panel of 400 by 200 claims 506 by 244: 84 and 22 at the sides, 22
    // above and below.
    const Rect box = Rect::FromCorners(area.Min() - Vec2(guideIsLeft ? guideWidth : margin, margin),
                                       area.Max() + Vec2(guideIsLeft ? margin : guideWidth, margin));
    const Vec2 move = WayOut(box, AreaOf(*pointer), rectTransform()->LocalRect());
    MovePanel(move.x, move.y);
}

void Popup_MessageHint::Back() {
    previewCard.End();
    // Taken at closing, so the 0.3 seconds in Setup count the gap between two hints, not how long
    // one was open.
    LastAppear = Time::Real();
    Popup_MessageBox::Back();
}

}  // namespace Lumo::Tarvelund
