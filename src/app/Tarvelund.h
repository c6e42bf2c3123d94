#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneItem.h"

// The game speaks of the engine's and the protocol's types without their namespaces. Its own names hide both.

namespace engine {
class Button;
class Image;
class InputField;
class Label;
class Texture;
struct Sprite;
}  // namespace engine

namespace Lumo {
namespace Tarvelund::GameClient {
struct NetRequest;
struct ParseResult;
}  // namespace Tarvelund::GameClient
using namespace Tarvelund::GameClient;
}  // namespace Lumo

namespace Lumo::Tarvelund {
using namespace engine;
using engine::Event;
}  // namespace Lumo::Tarvelund
