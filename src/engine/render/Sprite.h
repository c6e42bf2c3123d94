#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture with what is needed to place it. Every picture of the atlas is an asset of this type.
struct Sprite {
    // A world unit is this many canvas units.
    static constexpr float CanvasUnitsPerUnit = 100;

    std::shared_ptr<Texture> texture;  // Never empty; holds this picture only.
    Vec2 pivot{0.5f, 0.5f};            // As a share of the size, from the bottom left.
    Vec4 border{0};                    // Left, bottom, right and top, in pixels: the parts that do not stretch.
    float scale = 1;                   // Pixels per canvas unit.
    std::string name;

    static std::shared_ptr<Sprite> Load(std::string_view path);
    // None for no texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});

    Vec2 PixelSize() const { return Vec2(texture->Width(), texture->Height()); }
    // In canvas units.
    Vec2 Size() const { return PixelSize() / scale; }
    float PixelsPerUnit() const { return scale * CanvasUnitsPerUnit; }
};

}  // namespace engine
