#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
struct Mesh;

// One look at the world: a camera's, or the overlay's, in which a world unit is a screen pixel.
struct View {
    Mat4 worldToClip{1};
    Vec2 size{1};  // Of the picture, in pixels.
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    bool perspective = false;
    bool sortAlongAxis = true;       // Otherwise by the distance from `position`.
    const Camera* camera = nullptr;  // None for the overlay.

    static View Overlay(Vec2 size);

    // False when all of the mesh lies beyond one side of the view.
    bool Sees(const Mesh& mesh, const Mat4& toWorld) const;
    // Along the line of sight through a point; not of unit length.
    Vec3 DirectionTo(Vec3 point) const { return perspective ? point - position : forward; }
    // From the bottom left of the picture.
    Vec2 ToPixels(Vec4 clip) const { return (Vec2(clip) / clip.w + 1.f) * 0.5f * size; }
    // The same corner, moved to the nearest sixteenth of a pixel. Pieces that meet, such as the tiles of a map, are
    // placed through transforms of their own, which can put their common edge a hair apart; where that edge runs
    // through the middle of pixels, neither piece would draw them. On the grid the two edges fall together, and the
    // driver gives each pixel to one side. A corner beside or behind the eye, or very far out, is left as it is.
    Vec4 OnGrid(Vec4 clip) const;
};

}  // namespace engine
