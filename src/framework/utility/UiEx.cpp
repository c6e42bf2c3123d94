/*
 * Converts and averages colours, and adjusts images, buttons and pointer events. Both averages go
 * through one helper and differ in the alpha limit they pass. A pointer event is built from the
 * current input and a raycast at that position; its movement is taken against an event the caller
 * keeps, so nothing is remembered here between calls.
 */
#include "framework/utility/UiEx.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Quorix {

using namespace engine;

namespace {

// Alpha is averaged along with the colour, over the counted pixels only. The limit itself does not
// count, so -1 lets in fully transparent pixels, which 0 would drop.
Color MeanOfPixelsAbove(const Texture* texture, float alphaLimit) {
    if (!texture) return Colors::White;
    const Pixels pixels = texture->GetPixels();
    glm::dvec4 sum(0);
    int count = 0;
    for (const Rgba pixel : pixels.All()) {
        const Color color = ToColor(pixel);
        if (color.a <= alphaLimit) continue;
        sum += glm::dvec4(color.r, color.g, color.b, color.a);
        ++count;
    }
    if (count == 0) return Colors::White;
    const Vec4 mean = sum / static_cast<double>(count);
    return {mean.r, mean.g, mean.b, mean.a};
}

}  // namespace

std::uint32_t ImageEx::ToUint(Color32 color) {
    // Alpha is widened first because a byte is promoted to int, where 255 << 24 does not fit. {1,
    // 2, 3, 4} gives 0x04030201.
    return color.r | color.g << 8 | color.b << 16 | std::uint32_t{color.a} << 24;
}

Color32 ImageEx::ToColor32(std::uint32_t value) {
    const auto byte = [value](int index) { return static_cast<std::uint8_t>(value >> 8 * index); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

Image& ImageEx::SetColorAlpha(Image& image, float alpha) {
    image.color.a = alpha;
    return image;
}

Image& ImageEx::SetFillAmount(Image& image, double value, double max) {
    // A `max` of 0 counts as full for a positive value and as empty otherwise, which avoids the
    // division. 5 out of 4 gives 1.25 and is clamped to 1.
    const double share = max == 0 ? value > 0 : value / max;
    image.SetFillAmount(static_cast<float>(std::clamp(share, 0.0, 1.0)));
    return image;
}

Color ImageEx::GetAverageColor(const Texture* texture) {
    return MeanOfPixelsAbove(texture, -1);
}

Color ImageEx::GetAverageColor(const Sprite* sprite) {
    return MeanOfPixelsAbove(sprite ? sprite->texture.get() : nullptr, 0.1f);
}

Ref<Button> ButtonEx::SetInteractable(Ref<Button> button, bool interactable) {
    if (!button) return button;
    Ref<CanvasGroup> group = button->GetComponent<CanvasGroup>();
    if (!group) group = button->sceneItem().AddComponent<CanvasGroup>();
    // Overwrites whatever alpha a group already on the button had.
    group->alpha = (interactable ? button->normalColor : button->disabledColor).a;
    button->interactable = interactable;
    return button;
}

Ref<Button> ButtonEx::SetText(Ref<Button> button, std::string text) {
    const Ref<Label> label = button ? button->GetComponentInChildren<Label>() : nullptr;
    if (label) label->SetText(std::move(text));
    return button;
}

PointerEvent EventSystemEx::GetEventData(const PointerEvent& cached) {
    const Vec2 position = Input::PointerPosition();
    return {.position = position,
            .delta = position - cached.position,
            .wheel = Input::Wheel(),
            .hit = FindFirstRaycast(EventSystem::RaycastAll(position))};
}

UiHit EventSystemEx::FindFirstRaycast(std::span<const UiHit> results) {
    const auto found = std::ranges::find_if(results, [](const UiHit& hit) { return static_cast<bool>(hit.item); });
    return found == results.end() ? UiHit() : *found;
}

}  // namespace Quorix
