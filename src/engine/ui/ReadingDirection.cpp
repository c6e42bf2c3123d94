/*
 * Keeps the reading direction and mirrors templates to suit it. SetRightToLeft stores the flag
 * before it tells the active followers, because they read it back; a Mirror that was inactive
 * catches up when it is enabled. Its `flipped` records how its parts stand now, so a repeated call
 * turns nothing twice.
 */
#include "engine/ui/ReadingDirection.h"

#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

bool readsFromTheRight = false;

// The game sets the direction with its language; the next run starts from the left again.
const FrameService readFromTheLeftAtStop(Phase::Stop, [] { readsFromTheRight = false; });

// A second flip undoes the first, so the same steps serve both directions.
void Flip(RectTransform& rect) {
    const Vec2 min = rect.AnchorMin();
    const Vec2 max = rect.AnchorMax();
    // The edges trade places to keep the minimum below the maximum: anchors 0 to 0.3 become 0.7 to
    // 1.
    rect.SetAnchorMin({1 - max.x, min.y});
    rect.SetAnchorMax({1 - min.x, max.y});
    rect.SetPivot({1 - rect.Pivot().x, rect.Pivot().y});
    rect.SetAnchoredPosition(rect.AnchoredPosition() * Vec2(-1, 1));
    rect.SetLocalEulerAngles(rect.LocalEulerAngles() * Vec3(1, -1, -1));
}

}  // namespace

bool ReadingDirection::IsRightToLeft() {
    return readsFromTheRight;
}

void ReadingDirection::SetRightToLeft(bool rightToLeft) {
    if (std::exchange(readsFromTheRight, rightToLeft) == rightToLeft) return;
    // What stood under the finger now stands on the other side.
    EventSystem::HoldOffTouches();
    for (const auto component : Scene::FindAll<Component>()) {
        auto* follower = dynamic_cast<Follower*>(component.Get());
        if (follower && component->IsActiveAndEnabled()) follower->OnDirectionChanged();
    }
}

DESCRIBE_COMPONENT(Mirror, Component) {
    type.Property<&Mirror::Enabled, &Mirror::SetEnabled>("enabled");
    FIELDS(parts, flipped);
}

void Mirror::OnCreate() {
    if (Enabled()) OnDirectionChanged();
}

void Mirror::OnDirectionChanged() {
    // Once filled, the list is kept, so children added later are not flipped.
    if (parts.empty()) Collect(sceneItem());
    if (std::exchange(flipped, readsFromTheRight) == readsFromTheRight) return;
    for (const auto part : parts) {
        if (part) Flip(*part);
    }
}

void Mirror::Collect(const SceneItem& parent) {
    for (const auto child : parent.Children()) {
        if (!child->rectTransform()) continue;
        parts.push_back(child->rectTransform());
        // The item of a nested Mirror is still flipped from here; only its children are left to
        // it.
        if (!child->GetComponent<Mirror>()) Collect(*child);
    }
}

}  // namespace engine
