/*
 * Looks up the two keys around a time and blends them, holding the end colours outside.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return {1, 1, 1, 1};
    // The next key is strictly later, so the division below never has a zero span.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->color;
    const Key& previous = *(next - 1);
    if (next == keys_.end()) return previous.color;
    return Lerp(previous.color, next->color, (time - previous.time) / (next->time - previous.time));
}

}  // namespace engine
