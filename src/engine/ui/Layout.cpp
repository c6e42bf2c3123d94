/*
 * Keeps a queue of drivers whose rectangles need arranging, and works it off in the layout phase
 * of the frame. MarkDirty puts a driver in the queue at most once; Update takes the queue in
 * rounds, as arranging one rectangle may mark further drivers.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Contain.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// A change travels one level up or down in each round. Rectangles that never agree go on in the next frame.
constexpr int MostRounds = 32;

std::vector<Ref<LayoutDriver>> waiting;

const FrameService updateLayout(Phase::Layout, Layout::Update);

}  // namespace

DESCRIBE_COMPONENT(LayoutDriver, Component) {}

DESCRIBE_COMPONENT(SizeFitter, LayoutDriver) {
    FIELDS(sides);
}

DESCRIBE_COMPONENT(LayoutElement, Component) {
    type.Property<&LayoutElement::Flex, &LayoutElement::SetFlex>("flex");
    type.Property<&LayoutElement::MinWidth, &LayoutElement::SetMinWidth>("minWidth");
    type.Property<&LayoutElement::MinHeight, &LayoutElement::SetMinHeight>("minHeight");
    type.Property<&LayoutElement::Ignored, &LayoutElement::SetIgnored>("ignore");
}

void Layout::Update() {
    Canvas::FitAllToScreen();
    for (int round = 0; round < MostRounds && !waiting.empty(); ++round) {
        // The queue is swapped out first, so drivers marked during this round wait for the next
        // one and do not disturb the loop.
        for (const auto handle : std::exchange(waiting, {})) {
            LayoutDriver* driver = handle.Get();
            if (!driver) continue;
            // Cleared even for a driver that is skipped below; otherwise it could not be queued
            // again once enabled.
            driver->isDirty_ = false;
            RectTransform* rect = driver->transform().AsRect();
            if (!rect || !driver->IsActiveAndEnabled()) continue;
            // Setting its own rectangle may call the driver's OnResized; the flag keeps it from
            // queueing itself again.
            driver->isArranging_ = true;
            Contain("the layout", [&] { driver->Arrange(*rect); });
            driver->isArranging_ = false;
        }
    }
}

void Layout::ContentChanged(const Component& content) {
    if (!content.IsActiveAndEnabled()) return;
    if (const auto fitter = content.GetComponent<SizeFitter>()) fitter->MarkDirty();
}

void LayoutDriver::MarkDirty() {
    // The mark is set last, and only if the driver is queued. Marked while inactive, it would be
    // taken for waiting and never be queued.
    if (!isArranging_ && IsActiveAndEnabled() && !std::exchange(isDirty_, true)) waiting.emplace_back(this);
}

void SizeFitter::Arrange(RectTransform& rect) {
    const auto content = GetComponent<ContentSized>();
    if (!content) return;
    const auto element = GetComponent<LayoutElement>();
    const Vec2 least = element && element->Enabled() ? element->MinSize() : Vec2(0);
    Vec2 size = rect.Size();
    const auto fit = [&](int axis, float preferred) {
        // The element's minimum is a floor: a preferred 80 with a minimum of 100 gives 100.
        size[axis] = std::max(preferred, least[axis]);
        if (std::abs(size[axis] - rect.Size()[axis]) > 0.001f) rect.SetSize(size);
    };
    // Width comes first, because the preferred height is measured at the width that was just set.
    if (Fits(0)) fit(0, content->PreferredWidth());
    if (Fits(1)) fit(1, content->PreferredHeight());
}

void LayoutElement::SetMinSize(Vec2 size) {
    if (std::exchange(minSize_, size) != size) Changed();
}

void LayoutElement::SetFlex(float flex) {
    if (std::exchange(flex_, flex) != flex) Changed();
}

void LayoutElement::SetIgnored(bool ignored) {
    if (std::exchange(ignored_, ignored) != ignored) Changed();
}

void LayoutElement::Changed() {
    if (const auto fitter = GetComponent<SizeFitter>()) fitter->MarkDirty();
    const auto parent = sceneItem().Parent();
    if (const auto group = parent ? parent->GetComponent<LayoutGroup>() : nullptr) group->MarkDirty();
}

}  // namespace engine
