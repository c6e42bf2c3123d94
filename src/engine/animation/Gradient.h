#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/templates/Codec.h"

namespace engine {

// A colour over a time from 0 to 1, blended evenly between its keys. White without keys.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color{1, 1, 1, 1};
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : Gradient(std::vector(keys)) {}
    explicit Gradient(std::vector<Key> keys);

    Color Evaluate(float time) const;
    std::span<const Key> Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

ENGINE_DECLARE_CODEC(Gradient);

}  // namespace engine
