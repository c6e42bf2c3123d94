/*
 * Builds the map's tiled picture, works out points on the paths between levels, and zooms the
 * content while keeping a chosen point in view. Positions count x to the right and y downward as
 * negative, which the tiles and the clamping in CentredOn both rely on.
 */
#include "meta/adventure/UIAdventureMap.h"

#include "app/helpers/Factory.h"
#include "app/helpers/TransformEM.h"
#include "app/widgets/UIPosition.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int columns = 8;
constexpr int rows = 6;
constexpr float tileSize = 350;

Vec2 ViewportSize(const RectTransform& content) {
    return content.sceneItem().Parent()->rectTransform()->Size();
}

}  // namespace

DESCRIBE_COMPONENT(UIAdventureMap, Base) {}

DESCRIBE_COMPONENT(UIPathNode, Base) {
    FIELDS(parentNode, baseAxis, curve);
}

DESCRIBE_COMPONENT(UIAdventureZoom, Base) {
    FIELDS(focus);
    OPERATIONS(Toggle);
}

void UIAdventureMap::OnEnable() {
    const auto protoform = Assets::LoadTemplate("Protoforms/Adventure/Tile");
    for (int i = 0; i < columns * rows; ++i) {
        const auto tile = Instantiate(protoform, Ref(sceneItem()));
        tile->GetComponent<Image>()->sprite = Factory::Map::GetImagePathByIndex(i);
        // Tile 10 goes to column 2, row 1, at (700, -350).
        tile->rectTransform()->SetAnchoredPosition(tileSize * Vec2(i % columns, -(i / columns)));
    }
}

void UIAdventureMap::OnDisable() {
    for (const auto tile : GetComponentsInChildren<Image>(true)) tile->sprite = nullptr;
    TransformEM::RemoveChildren(sceneItem());
    // Comes last, when the tiles no longer hold their sprites.
    Assets::ReleaseUnused();
}

// With a delta of (100, 40), t at 0.5 and a curve value of 0.2, the X axis gives (50, 8) and the Y
// axis (20, 20).
Vec3 UIPathNode::GetPathPosition(float t, Vec3 delta) const {
    const float bent = curve.Evaluate(t);
    return delta * (baseAxis == AxisType::Y ? Vec3(bent, t, 0) : Vec3(t, bent, 0));
}

// Needs a parent node; callers check for one.
Vec3 UIPathNode::GetPathPosition2D(float t) const {
    const Vec3 here = rectTransform()->AnchoredPosition3D();
    return here + GetPathPosition(t, parentNode->rectTransform()->AnchoredPosition3D() - here);
}

Vec2 UIAdventureZoom::CentredOn(const RectTransform& content, Vec2 point) {
    const float scale = content.LocalScale().x;
    const Vec2 viewport = ViewportSize(content);
    // Never negative, so content smaller than the viewport is pinned at 0 and the clamps keep
    // valid bounds.
    const Vec2 spare = glm::max(content.Size() * scale - viewport, Vec2(0));
    return {std::clamp(viewport.x / 2 - point.x * scale, -spare.x, 0.0f),
            std::clamp(-viewport.y / 2 - point.y * scale, 0.0f, spare.y)};
}

void UIAdventureZoom::Toggle() {
    const RectTransform& content = *rectTransform();
    // Ends a zoom still under way, so that two routines don't pull the scale in different
    // directions.
    StopAllRoutines();
    StartRoutine(ZoomTo(IsZoomedOut(content) ? 1 : ViewportSize(content).x / content.Size().x));
}

Routine UIAdventureZoom::ZoomTo(float scale) {
    constexpr float speed = 2;
    while (transform().LocalScale().x != scale) {
        SetLocalScale(MoveTowards(transform().LocalScale().x, scale, speed * Time::Delta()));
        // Follows the scale change, because CentredOn reads the new scale.
        GetComponent<UIPosition>()->Init({CentredOn(*rectTransform(), focus->AnchoredPosition()), 0});
        co_await NextFrame();
    }
}

}  // namespace Lumo::Tarvelund
