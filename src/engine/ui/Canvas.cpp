/*
 * Fits the rectangles of screen canvases to the screen, orders canvases for the pointer, and
 * leaves drawing and hit tests to a CanvasTree. Enabled canvases enter a shared list that
 * FitAllToScreen and FrontToBack walk. Mode, camera and reference come from the root, which is
 * found through above_, so OnParentChanged renews above_ before it fits anything.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

std::vector<Canvas*> enabledCanvases;

float ScaleToCover(Vec2 reference) {
    // The max keeps a zero reference from dividing by zero. A 2048 x 1536 screen over 1024 x 576
    // gives 2 and 2.67; the smaller, 2, makes the canvas 1024 x 768 units, so neither side falls
    // below the reference.
    const Vec2 scale = Screen::Size() / glm::max(reference, 1.f);
    return std::min(scale.x, scale.y);
}

Ray LineOfSight(Vec2 position, Ref<Camera> camera) {
    constexpr float FarInFront = -1e5f;
    // Starts far in front because CanvasTree::Meet drops planes that lie behind the origin.
    return camera ? camera->ScreenPointToRay(position) : Ray{Vec3(position, FarInFront), {0, 0, 1}};
}

}  // namespace

DESCRIBE_COMPONENT(Canvas, Drawable) {
    FIELDS(mode, camera, distance, reference);
}

DESCRIBE_COMPONENT(CanvasGroup, Component) {
    FIELDS(alpha, interactable, touchable);
}

DESCRIBE_COMPONENT(Mask, Component) {}

Canvas::Canvas() : tree_(std::make_unique<CanvasTree>()) {}

Canvas::~Canvas() = default;

Ref<Canvas> Canvas::Of(const SceneItem& item) {
    return item.GetComponentInParent<Canvas>(true);
}

float Canvas::ScreenScale() {
    return ScaleToCover(StandardReference);
}

void Canvas::FitAllToScreen() {
    for (std::size_t index = 0; index < enabledCanvases.size(); ++index) enabledCanvases[index]->FitToScreen();
}

std::vector<Ref<Canvas>> Canvas::FrontToBack() {
    std::vector<Ref<Canvas>> sorted;
    const auto add = [&](Ref<Camera> camera) {
        const auto isSeenThrough = [&](const Canvas* canvas) { return canvas && canvas->ViewCamera() == camera; };
        if (std::ranges::none_of(enabledCanvases, isSeenThrough)) return;
        for (Drawable* drawable : SortedFor(camera ? camera->GetView() : View::Overlay(Screen::Size()))) {
            if (auto* canvas = dynamic_cast<Canvas*>(drawable); isSeenThrough(canvas)) sorted.emplace_back(canvas);
        }
    };
    // Gathered back to front: overlays come last, so the reversal puts them ahead of the cameras'
    // canvases.
    for (const auto camera : Camera::All()) add(camera);
    add(nullptr);
    std::ranges::reverse(sorted);
    return sorted;
}

const Canvas& Canvas::Root() const {
    return above_ ? above_->Root() : *this;
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Root();
    return root.mode == Mode::Overlay || (root.mode == Mode::Camera && !root.camera);
}

float Canvas::ScaleFactor() const {
    return Root().mode == Mode::World ? 1 : ScaleToCover(Root().reference);
}

Ref<Camera> Canvas::ViewCamera() const {
    if (IsOverlay()) return nullptr;
    return Root().camera ? Root().camera : Camera::Main();
}

bool Canvas::IsShown() const {
    return Enabled() && (!above_ || above_->IsShown());
}

bool Canvas::SeenBy(const View& view) const {
    // A nested canvas that does not sort by itself is drawn by the walk of the canvas above; true
    // here would draw it twice.
    if (!SortsByItself() || !IsShown()) return false;
    return Root().mode == Mode::World ? Drawable::SeenBy(view) : view.camera == ViewCamera().Get();
}

void Canvas::Draw(DrawList& list) {
    const auto parent = sceneItem().Parent();
    // Starts from the parent's groups, as the walk applies the one on this item itself: counted
    // twice, an alpha of 0.5 would become 0.25.
    tree_->Draw(sceneItem(), list, parent ? CanvasGroup::Combined(*parent).alpha : 1);
}

void Canvas::Raycast(Vec2 position, std::vector<UiHit>& hits) {
    // The walk looks at groups from this item down, so those further up have to be asked here.
    if (!CanvasGroup::Combined(sceneItem()).touchable) return;
    const auto through = ViewCamera();
    tree_->Raycast(sceneItem(), LineOfSight(position, through),
                   [&](SceneItem& item) { hits.push_back({item, through}); });
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    enabledCanvases.push_back(this);
    OnParentChanged();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(enabledCanvases, this);
}

void Canvas::OnParentChanged() {
    const auto parent = sceneItem().Parent();
    above_ = parent ? Of(*parent) : nullptr;
    FitToScreen();
}

void Canvas::FitToScreen() {
    RectTransform* rect = transform().AsRect();
    if (!rect) return;
    if (above_ || mode == Mode::World) return RestorePlacement();
    // Saved only before the first fit; a later one would save the fitted values as the canvas's
    // own.
    if (!ownPlacement_) {
        ownPlacement_ = {rect->AnchoredPosition3D(), rect->LocalEulerAngles(), rect->LocalScale(), rect->SizeDelta()};
    }

    const Vec2 size = Screen::Size() / ScaleFactor();
    // The pivot's place in pixels, since a position set on the transform is where its pivot goes.
    const Vec2 pivot = Screen::Size() * rect->Pivot();
    const auto through = ViewCamera();
    const auto parent = sceneItem().Parent();
    // World units per canvas unit: a view that spans 10 units in height at `distance`, over a
    // canvas 576 high, gives about 0.017.
    const float scale = through ? through->SpanAt(distance).y / size.y : ScaleFactor();
    rect->SetSize(size);
    rect->SetLocalScale(Vec3(scale) / (parent ? parent->transform().WorldScale() : Vec3(1)));
    rect->SetRotation(through ? through->transform().Rotation() : Quat(1, 0, 0, 0));
    rect->SetPosition(through ? through->ScreenToWorldPoint({pivot, distance}) : Vec3(pivot, 0));
}

// A popup is made at the top of the scene and only then moves under another canvas.
void Canvas::RestorePlacement() {
    // Emptied as it is taken, so a second call changes nothing and the next fit saves afresh.
    const auto placement = std::exchange(ownPlacement_, std::nullopt);
    if (!placement) return;
    RectTransform& rect = *transform().AsRect();
    rect.SetSizeDelta(placement->size);
    rect.SetAnchoredPosition3D(placement->position);
    rect.SetLocalEulerAngles(placement->angles);
    rect.SetLocalScale(placement->scale);
}

CanvasGroup::Effect CanvasGroup::Combined(const SceneItem& item) {
    // Recurses to the top and combines on the way back: alphas of 0.5 and 0.5 give 0.25, and one
    // locked group locks what is below it. A disabled group passes on what it got.
    Effect effect = item.Parent() ? Combined(*item.Parent()) : Effect{};
    const auto* group = static_cast<const CanvasGroup*>(item.GetComponent(TypeOf<CanvasGroup>()).Get());
    if (!group || !group->Enabled()) return effect;
    return {effect.alpha * Clamp01(group->alpha), effect.interactable && group->interactable,
            effect.touchable && group->touchable};
}

Vec2 WorldToScreen(Vec3 world, Ref<Camera> camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

std::optional<Vec2> ScreenToLocal(const Transform& transform, Vec2 position, Ref<Camera> camera) {
    return CanvasTree::Meet(transform, LineOfSight(position, camera));
}

Rect ScreenRectOf(const RectTransform& rect) {
    const auto canvas = Canvas::Of(rect.sceneItem());
    const auto camera = canvas ? canvas->ViewCamera() : Camera::Main();
    return CanvasTree::BoxAround(rect, [camera](Vec3 corner) { return WorldToScreen(corner, camera); });
}

}  // namespace engine
