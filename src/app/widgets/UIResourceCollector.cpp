/*
 * Flies clones of an icon from a point on the screen to the place of the icon itself. Collect
 * starts a routine that adds the clones to resObjects one after another; OnFrame moves those in
 * the list and puts back the ones still under way, and Land clears up after an arrival.
 */
#include "app/widgets/UIResourceCollector.h"

#include "app/helpers/TransformEM.h"
#include "app/widgets/UIFloat.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int mostIcons = 20;
constexpr float calmDistance = 100;

}  // namespace

DESCRIBE_COMPONENT(UIResourceCollector, Base) {
    FIELDS(objectToClone, speed);
}

bool UIResourceCollector::Collect(Ref<RectTransform> origin, int count, Callback callback) {
    if (!origin) return false;
    const Vec2 start = TransformEM::ScreenPosition(origin->sceneItem());
    StartRoutine(Launch(start, std::min(count, mostIcons), std::move(callback)));
    return true;
}

Routine UIResourceCollector::Launch(Vec2 screenPoint, int count, Callback callback) {
    if (count <= 0 && callback) callback();
    for (int i = 0; i < count; ++i) {
        const auto icon = ObjectEM::Clone(objectToClone);
        SceneItem& item = icon->sceneItem();
        // If the point can't be converted, the clone keeps the position that it was made with.
        if (const auto start = ScreenToLocal(item.Parent()->transform(), screenPoint, Canvas::Of(item)->ViewCamera())) {
            icon->SetLocalPosition({*start, 0});
        }
        item.SetActive(true);
        // The exchange empties the callback, so of three icons the first carries it and the other
        // two carry none.
        resObjects.push_back({icon, item.GetComponentsInChildren<UIFloat>(), std::exchange(callback, nullptr)});
        co_await Seconds(0.01f);
    }
}

void UIResourceCollector::OnFrame() {
    // A callback may start another flight.
    for (ResObject& icon : std::exchange(resObjects, {})) {
        // Read anew for each icon and frame, so a flight follows the original if that moves.
        const Vec2 target = objectToClone->AnchoredPosition();
        icon.transform->SetAnchoredPosition(
            MoveTowards(icon.transform->AnchoredPosition(), target, speed * Time::Delta()));
        const float distance = glm::distance(icon.transform->AnchoredPosition(), target);
        if (distance < calmDistance) {
            // The wobble fades over the last stretch, so that the icon comes in straight: at a
            // distance of 25 its scale is 0.25.
            for (const auto wobble : icon.uiFloats) wobble->SetMoveScale(distance / calmDistance);
        }
        if (distance < 1) {
            Land(icon);
        } else {
            resObjects.push_back(std::move(icon));
        }
    }
}

// The item stays for a while, so that its last sparks can fade.
void UIResourceCollector::Land(const ResObject& icon) {
    for (const auto image : icon.transform->GetComponentsInChildren<Image>()) image->SetEnabled(false);
    for (const auto particles : icon.transform->GetComponentsInChildren<ParticleSystem>()) particles->Stop();
    Destroy(icon.transform->sceneItem(), 5);
    if (icon.callback) Contain("a collector's callback", icon.callback);
}

}  // namespace Lumo::Tarvelund
