/*
 * Samples a scroll window's world-space edges on a timer and tests list items against them in each
 * frame. An item looks its window up once, at start, and then reads the edges straight from it, so
 * it may be judged by edges up to a tenth of a second old.
 */
#include "app/widgets/ScrollListRectInfo.h"

#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(ScrollListRectInfo, Base) {}

DESCRIBE_COMPONENT(ScrollListItemVisible, Component) {
    FIELDS(image, objects, sceneItems);
}

void ScrollListRectInfo::OnEnable() {
    Measure();
    ScheduleRepeating("Measure", 0.1f, 0.1f, [this] { Measure(); });
}

void ScrollListRectInfo::Measure() {
    const Rect area = rectTransform()->LocalRect();
    const Vec3 min = transform().TransformPoint({area.Min(), 0});
    const Vec3 max = transform().TransformPoint({area.Max(), 0});
    LeftEdge = min.x;
    RightEdge = max.x;
    BottomEdge = min.y;
    TopEdge = max.y;
}

void ScrollListItemVisible::OnStart() {
    parentRectInfo = GetComponentInParent<ScrollListRectInfo>();
    if (!image) image = GetComponent<Image>();
}

void ScrollListItemVisible::OnFrame() {
    const ScrollListRectInfo& window = *parentRectInfo;
    const Vec3 corner = transform().Position();
    const Vec3 size = sceneItem().Parent()->transform().TransformVector({rectTransform()->Size(), 0});
    // Touching an edge counts as visible. The item reaches down and right from its corner: with a
    // TopEdge of 10, one that is 2 high stays on with its corner at 12 and goes off above that.
    const bool visible = corner.y - size.y <= window.TopEdge && corner.y >= window.BottomEdge &&
                         corner.x <= window.RightEdge && corner.x + size.x >= window.LeftEdge;
    if (image) image->SetEnabled(visible);
    for (const auto component : objects) component->SetEnabled(visible);
    for (const auto item : sceneItems) item->SetActive(visible);
}

}  // namespace Lumo::Tarvelund
