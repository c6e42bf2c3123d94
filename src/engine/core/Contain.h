#pragma once

#include <string_view>

#include "engine/core/FunctionRef.h"

namespace engine {

// Runs a hook or callback. If it throws, the exception is logged with `where` and the result is false.
bool Contain(std::string_view where, FunctionRef<void()> action);

}  // namespace engine
