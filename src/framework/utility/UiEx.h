#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/ui/Pointer.h"

namespace engine {
class Button;
class Image;
class Texture;
struct Sprite;
}  // namespace engine

// Short operations on colours, images, buttons and the pointer.
namespace Quorix {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

namespace ImageEx {

// Red is the lowest byte.
std::uint32_t ToUint(Color32 color);
Color32 ToColor32(std::uint32_t value);

engine::Image& SetColorAlpha(engine::Image& image, float alpha);
// To `value` out of `max`.
engine::Image& SetFillAmount(engine::Image& image, double value, double max);

// White when there is nothing to go by. Of a sprite, pixels that are all but transparent do not count.
engine::Color GetAverageColor(const engine::Texture* texture);
engine::Color GetAverageColor(const engine::Sprite* sprite);

}  // namespace ImageEx

// An empty handle is given back untouched.
namespace ButtonEx {

// Also fades the whole button, through a canvas group that is added if need be.
engine::Ref<engine::Button> SetInteractable(engine::Ref<engine::Button> button, bool interactable);
// Of the first active label at or below the button.
engine::Ref<engine::Button> SetText(engine::Ref<engine::Button> button, std::string text);

}  // namespace ButtonEx

namespace EventSystemEx {

// The pointer as it is now, with what lies under it. Its movement is measured from `cached`, the previous result.
engine::PointerEvent GetEventData(const engine::PointerEvent& cached = {});
engine::UiHit FindFirstRaycast(std::span<const engine::UiHit> results);

}  // namespace EventSystemEx
}  // namespace Quorix
