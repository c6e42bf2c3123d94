#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

// The pictures that the art build has packed, by their asset paths. Only the index is read up front; a picture's
// pixels are read from its page when it is first drawn.
namespace engine::Atlas {

// The same sprite each time; none when there is no such picture.
std::shared_ptr<Sprite> Find(std::string_view name);

}  // namespace engine::Atlas
