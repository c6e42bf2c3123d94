/*
 * Finds sprites by path in the atlas, or wraps a texture in a new sprite with the default border
 * and scale.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Atlas.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    return Atlas::Find(path);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .pivot = pivot});
}

}  // namespace engine
