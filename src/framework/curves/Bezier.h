#pragma once

#include "engine/scene/Transform.h"

namespace engine {
class LineRenderer;
}

namespace Quorix {

// Points of one cubic Bezier segment; t runs from 0 to 1.
namespace Bezier {
engine::Vec3 GetPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3);
// Each direction leads from its end to that end's handle.
engine::Vec3 GetPoint(engine::Vec3 startPoint, engine::Vec3 startDirection, engine::Vec3 endPoint,
                      engine::Vec3 endDirection, float t);
// It leaves and arrives along the two z axes. The handles are `power` times the distance long, or as long as given.
engine::Vec3 GetPoint(const engine::Transform& start, const engine::Transform& end, float power, float t);
engine::Vec3 GetPoint(const engine::Transform& start, const engine::Transform& end, float startPower, float endPower,
                      float t);
}  // namespace Bezier

// Lays the points that a line has along one segment, again whenever an end changes.
class BezierLine : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> liner;  // The one on this item, if not given.

    engine::Vec3 StartPoint() const { return startPoint; }
    engine::Vec3 StartDirection() const { return startDirection; }
    engine::Vec3 EndPoint() const { return endPoint; }
    engine::Vec3 EndDirection() const { return endDirection; }
    void SetStartPoint(engine::Vec3 point) { Change(startPoint, point); }
    void SetStartDirection(engine::Vec3 direction) { Change(startDirection, direction); }
    void SetEndPoint(engine::Vec3 point) { Change(endPoint, point); }
    void SetEndDirection(engine::Vec3 direction) { Change(endDirection, direction); }
    void Remake();

    static void BezierLineRenderer(engine::LineRenderer& liner, engine::Vec3 startPoint, engine::Vec3 startDirection,
                                   engine::Vec3 endPoint, engine::Vec3 endDirection);

private:
    void OnCreate() override;
    void Change(engine::Vec3& property, engine::Vec3 value);

    engine::Vec3 startPoint;
    engine::Vec3 startDirection;
    engine::Vec3 endPoint;
    engine::Vec3 endDirection;
};

}  // namespace Quorix
