#pragma once

#include "engine/core/Math.h"

// The drawable surface, in pixels with the origin at the bottom left. The window or the test keeps it up to date.
namespace engine::Screen {

namespace detail {
inline Vec2 size{1280, 720};
inline float dpi = 0;
}  // namespace detail

inline Vec2 Size() {
    return detail::size;
}

inline float Aspect() {
    return Size().x / Size().y;
}

// 0 where it is not known, as in a desktop window.
inline float Dpi() {
    return detail::dpi;
}

inline void SetDpi(float dpi) {
    detail::dpi = dpi;
}

inline void SetSize(int width, int height) {
    detail::size = Vec2(std::max(width, 1), std::max(height, 1));
}

}  // namespace engine::Screen
