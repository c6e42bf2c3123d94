/*
 * Walks the items of a canvas to draw their graphics or to find what a ray hits, over a cached
 * tree of nodes. Both walks pass each node through Enter, which rebuilds it when the scene's
 * structure version has moved on; its cached components must not be used before that. Both also go
 * through ForChildrenInSight, so a row that is skipped in drawing is skipped for the pointer too.
 */
#include "engine/ui/CanvasTree.h"

#include <algorithm>
#include <limits>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

template <class T>
T* As(Component& component) {
    return component.DescribedType().IsA(TypeOf<T>()) ? static_cast<T*>(&component) : nullptr;
}

const Material& GreyMaterial() {
    static const Material grey = [] {
        Material material;
        material.gray = 0.85f;
        return material;
    }();
    return grey;
}

// Shrinks the world around a pressed control: by a few units, however large it is.
Mat4 Sinking(const RectTransform& rect, float depth) {
    const Vec2 size = glm::max(rect.Size(), 1.f);
    // At full depth a control 200 units wide takes 10 / 200 = 0.05 and loses 10 units; one 100
    // wide is held to 0.08 and loses 8.
    const float scale = 1 - depth * std::min(0.08f, 10 / std::max(size.x, size.y));
    Mat4 sinking(scale);
    // Moving by centre * (1 - scale) keeps the centre in place, as scale * centre + centre * (1 -
    // scale) = centre. The 1 also puts back the corner element that Mat4(scale) had set to
    // `scale`.
    sinking[3] = Vec4(rect.TransformPoint({rect.LocalRect().Center(), 0}) * (1 - scale), 1);
    return sinking;
}

bool HandlesPointer(const SceneItem& item) {
    for (int index = 1; index < item.ComponentCount(); ++index) {
        Component* component = &item.ComponentAt(index);
        const bool handles = dynamic_cast<PointerHandler*>(component) || dynamic_cast<DragHandler*>(component);
        if (handles && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

// What a node hands down while drawing. It is passed by value, so a change reaches the node's
// descendants but not its siblings. `sinking` points to a local of a Draw call further up the
// stack, which outlives the calls for its children.
struct CanvasTree::Inherited {
    Color tint;
    bool grey = false;
    const Mat4* sinking = nullptr;
    const RectTransform* mask = nullptr;
};

// Leaves `version` alone: a parent rebinds its children only when it is stale itself, and they are
// reached only through it, so they are stale too and Enter refreshes them.
void CanvasTree::Node::Bind(SceneItem& to) {
    item = &to;
    rect = to.transform().AsRect();
}

void CanvasTree::Node::Refresh() {
    version = Scene::StructureVersion();
    canvas = nullptr;
    group = nullptr;
    control = nullptr;
    masks = laysOut = false;
    graphics.clear();
    for (int index = 1; index < item->ComponentCount(); ++index) {
        Component& component = item->ComponentAt(index);
        // Noted even when disabled, unlike the components below, because Enter has to see a
        // disabled canvas to leave out its whole branch.
        if (auto* found = As<Canvas>(component)) canvas = found;
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* found = As<Graphic>(component)) {
            graphics.push_back(found);
            continue;
        }
        if (auto* found = As<CanvasGroup>(component)) group = found;
        if (auto* found = As<Control>(component)) control = found;
        // Only with a rectangle, since the walks use `rect` unchecked once `masks` or `laysOut` is
        // set.
        masks |= rect && As<Mask>(component);
        laysOut |= rect && As<LayoutGroup>(component);
    }

    std::size_t count = 0;
    for (int index = 0; index < item->ChildCount(); ++index) {
        SceneItem& child = *item->Child(index);
        if (!child.ActiveSelf()) continue;
        if (count == children.size()) children.emplace_back();
        children[count++].Bind(child);
    }
    children.resize(count);
}

// Brings the node up to date, and tells whether it belongs to this canvas.
bool CanvasTree::Enter(Node& node) const {
    if (node.version != Scene::StructureVersion()) node.Refresh();
    // The top node belongs even though it carries a canvas that may sort by itself. Enabled state
    // and sorting order are read at each walk and not cached, so a change to them needs no new
    // structure version.
    return &node == &top_ || !node.canvas || (node.canvas->Enabled() && !node.canvas->SortsByItself());
}

// What hangs out of a row by less than the row's own size still counts as in sight.
void CanvasTree::ForChildrenInSight(Node& node, const RectTransform* mask, FunctionRef<void(Node&)> visit) {
    const bool culls = mask && node.laysOut;
    const auto toLocal = [&](Vec3 corner) { return Vec2(node.rect->InverseTransformPoint(corner)); };
    const Rect window = culls ? BoxAround(*mask, toLocal) : Rect{};
    for (Node& child : node.children) {
        if (culls && child.rect) {
            const Rect& area = child.rect->LocalRect();
            const Vec3 at = child.rect->LocalPosition();
            // Three times the row's size around it: a row from y = 100 to 140 reaches from 60 to
            // 180.
            const Rect reach{at.x + area.x - area.width, at.y + area.y - area.height, area.width * 3, area.height * 3};
            if (!reach.Overlaps(window)) continue;
        }
        visit(child);
    }
}

void CanvasTree::Draw(SceneItem& top, DrawList& list, float alpha) {
    top_.Bind(top);
    Draw(top_, list, {.tint = Colors::White.WithAlpha(alpha)});
}

void CanvasTree::Draw(Node& node, DrawList& list, Inherited inherited) const {
    if (!Enter(node)) return;
    if (node.group) inherited.tint.a *= Clamp01(node.group->alpha);
    if (inherited.tint.a <= 0) return;

    Mat4 sinking;
    if (node.control) {
        const Control::Look look = node.control->CurrentLook();
        inherited.tint = inherited.tint * look.tint;
        inherited.grey |= look.grey;
        if (look.sink > 0 && node.rect) inherited.sinking = &(sinking = Sinking(*node.rect, look.sink));
    }
    const auto toWorld = [&] {
        const Mat4& own = node.item->transform().LocalToWorld();
        return inherited.sinking ? *inherited.sinking * own : own;
    };
    for (Graphic* graphic : node.graphics) {
        const Material* fallback = inherited.grey ? &GreyMaterial() : nullptr;
        graphic->Draw(list, toWorld(),
                      {.material = graphic->material ? graphic->material.get() : fallback, .tint = inherited.tint});
    }

    if (node.children.empty()) return;
    if (node.masks) {
        // Leaves before PushClip, so that pushes and pops stay paired. The node's own graphics are
        // already drawn by now and are not clipped by its mask.
        if (!list.InSight(node.rect->LocalRect(), toWorld())) return;
        list.PushClip(node.rect->LocalRect(), toWorld());
        inherited.mask = node.rect;
    }
    ForChildrenInSight(node, inherited.mask, [&](Node& child) { Draw(child, list, inherited); });
    if (node.masks) list.PopClip();
}

void CanvasTree::Raycast(SceneItem& top, const Ray& ray, FunctionRef<void(SceneItem&)> report) {
    top_.Bind(top);
    // The walk meets items in drawing order, back to front, so the hits are kept and reported in
    // reverse. `report` thus runs only after the walk is over.
    std::vector<SceneItem*> hits;
    Raycast(top_, ray, nullptr, [&](SceneItem& item) { hits.push_back(&item); });
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) report(**hit);
}

void CanvasTree::Raycast(Node& node, const Ray& ray, const RectTransform* mask,
                         FunctionRef<void(SceneItem&)> report) const {
    if (!Enter(node) || (node.group && !node.group->touchable)) return;
    // Uses the item's own transform without the sinking, so a pressed control keeps its full area
    // for the pointer.
    const auto point = node.rect ? Meet(*node.rect, ray) : std::nullopt;
    const bool isInside = point && node.rect->LocalRect().Contains(*point);
    if (isInside && (std::ranges::any_of(node.graphics, &Graphic::touchable) || HandlesPointer(*node.item))) {
        report(*node.item);
    }
    // Outside a mask nothing below can be hit. Without a mask the walk goes on, as children may
    // hang out of their parent's rectangle.
    if (node.masks && !isInside) return;
    if (node.masks) mask = node.rect;
    ForChildrenInSight(node, mask, [&](Node& child) { Raycast(child, ray, mask, report); });
}

Rect CanvasTree::BoxAround(const RectTransform& rect, FunctionRef<Vec2(Vec3)> fromWorld) {
    const Rect area = rect.LocalRect();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 point = fromWorld(rect.TransformPoint({area.Min() + area.Size() * corner, 0}));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

// Solves offset = x * right + y * up - t * direction by Cramer's rule, with `facing` as the
// determinant. It is 0 when the ray runs along the plane or the transform is flattened; the second
// test drops t < 0, a plane behind the origin. For an identity transform and a ray from (3, 4,
// -10) along z, `facing` is 1, t is 10 and the result is (3, 4).
std::optional<Vec2> CanvasTree::Meet(const Transform& transform, const Ray& ray) {
    const Mat4& toWorld = transform.LocalToWorld();
    const Vec3 right = toWorld[0];
    const Vec3 up = toWorld[1];
    const Vec3 offset = ray.origin - Vec3(toWorld[3]);
    const Vec3 normal = glm::cross(right, up);
    const float facing = glm::dot(normal, ray.direction);
    if (facing == 0 || glm::dot(normal, offset) / facing > 0) return std::nullopt;
    return Vec2(glm::dot(offset, glm::cross(up, ray.direction)), glm::dot(offset, glm::cross(ray.direction, right))) /
           facing;
}

}  // namespace engine
