#include "framework/curves/Bezier.h"

#include "engine/effects/LineRenderer.h"
#include "engine/templates/DescribeComponent.h"

namespace Quorix {

using namespace engine;

DESCRIBE_COMPONENT(Quorix::BezierLine, Component) {
    FIELDS(liner);
    type.Property<&BezierLine::StartPoint, &BezierLine::SetStartPoint>("startPoint");
    type.Property<&BezierLine::StartDirection, &BezierLine::SetStartDirection>("startDirection");
    type.Property<&BezierLine::EndPoint, &BezierLine::SetEndPoint>("endPoint");
    type.Property<&BezierLine::EndDirection, &BezierLine::SetEndDirection>("endDirection");
    OPERATIONS(Remake);
}

Vec3 Bezier::GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 Bezier::GetPoint(Vec3 startPoint, Vec3 startDirection, Vec3 endPoint, Vec3 endDirection, float t) {
    return GetPoint(t, startPoint, startPoint + startDirection, endPoint + endDirection, endPoint);
}

Vec3 Bezier::GetPoint(const Transform& start, const Transform& end, float power, float t) {
    const float handle = glm::distance(start.Position(), end.Position()) * power;
    return GetPoint(start, end, handle, handle, t);
}

Vec3 Bezier::GetPoint(const Transform& start, const Transform& end, float startPower, float endPower, float t) {
    return GetPoint(start.Position(), start.Rotation() * Vec3(0, 0, startPower), end.Position(),
                    end.Rotation() * Vec3(0, 0, -endPower), t);
}

void BezierLine::OnCreate() {
    if (!liner) liner = GetComponent<LineRenderer>();
    if (liner) Remake();
}

void BezierLine::Change(Vec3& property, Vec3 value) {
    property = value;
    if (liner) Remake();
}

void BezierLine::Remake() {
    BezierLineRenderer(*liner, startPoint, startDirection, endPoint, endDirection);
}

void BezierLine::BezierLineRenderer(LineRenderer& liner, Vec3 startPoint, Vec3 startDirection, Vec3 endPoint,
                                    Vec3 endDirection) {
    const auto last = static_cast<float>(liner.positions.size()) - 1;
    for (float i = 0; Vec3 & point : liner.positions) {
        point = Bezier::GetPoint(startPoint, startDirection, endPoint, endDirection, InverseLerp(0, last, i++));
    }
}

}  // namespace Quorix
