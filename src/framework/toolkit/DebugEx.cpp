/*
 * Draws boxes, and the path of a box cast, as debug lines. A Box stores only its front corners,
 * relative to its centre, and derives the back ones by mirroring them through that centre.
 */
#include "framework/toolkit/DebugEx.h"

#include "engine/debug/DebugDraw.h"

namespace Quorix::DebugEx {

using namespace engine;

// The order of the corners matters: Back(0) negates corner 2, (1, -1, -1), to get (-1, 1, 1),
// right behind corner 0.
Box::Box(Vec3 origin, Vec3 half, Quat orientation)
    : origin(origin),
      localFront{half * Vec3(-1, 1, -1), half * Vec3(1, 1, -1), half * Vec3(1, -1, -1), half * Vec3(-1, -1, -1)} {
    Rotate(orientation);
}

// Turns the corners as they are now, so repeated calls add up.
void Box::Rotate(Quat orientation) {
    for (Vec3& corner : localFront) corner = RotatePointAroundPivot(corner, Vec3(0), orientation);
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    return pivot + rotation * (point - pivot);
}

// The direction may have any length: (0, 0, 5) with distance 2 moves the centre by 2.
Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance) {
    return origin + Normalized(direction) * hitInfoDistance;
}

void DrawBox(const Box& box, Color color) {
    // Three lines for each corner make the 12 edges; corner + 1 reaches 4, which Front and Back
    // wrap to 0.
    for (int corner = 0; corner < 4; ++corner) {
        DebugDraw::Line(box.Front(corner), box.Front(corner + 1), color);
        DebugDraw::Line(box.Back(corner), box.Back(corner + 1), color);
        DebugDraw::Line(box.Front(corner), box.Back(corner), color);
    }
}

void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitInfoDistance,
                      Color color) {
    DrawBox({CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation}, color);
}

void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance, Color color) {
    const Box start(origin, halfExtents, orientation);
    const Box end(CastCenterOnCollision(origin, direction, distance), halfExtents, orientation);
    for (int corner = 0; corner < 4; ++corner) {
        DebugDraw::Line(start.Back(corner), end.Back(corner), color);
        DebugDraw::Line(start.Front(corner), end.Front(corner), color);
    }
    DrawBox(start, color);
    DrawBox(end, color);
}

}  // namespace Quorix::DebugEx
