/*
 * Computes an arc between a start and an end that may move, and lets other parts fly along it,
 * draw it or wait at its end. Points are computed at each request from Start, End() and noise that
 * changes with time, so a moving target bends the rest of a flight. A projectile walks the
 * numbered points from 1 to NumPoints, then hands over from its "Path" child to its "End" child
 * and destroys itself. Rotator follows the projectile's started and reachedEnd flags, which are
 * set in that order.
 */
#include "battle/presentation/effects/CurvedEffect.h"

#include "engine/animation/Noise.h"
#include "engine/core/Random.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {
namespace {

constexpr float pathRow = 0.5f;
constexpr float tiny = 1e-5f;

// Points the node's z axis at the point. Its x axis stays in the board's plane.
void LookAt(Transform& node, Vec3 point) {
    const Vec3 way = point - node.Position();
    const Vec3 right = Normalized(glm::cross(Vec3(0, 0, -1), way));
    // A zero way, or one straight along the board's normal, gives no x axis; the node then keeps
    // its rotation.
    if (right == Vec3(0)) return;
    const Vec3 forward = glm::normalize(way);
    node.SetRotation(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

float DegreesBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence abs; min keeps a rounding excess
    // over 1 from making acos yield NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)));
}

}  // namespace

DESCRIBE_COMPONENT(CurvedEffect, Component) {
    FIELDS(Start, end, targetObject, targetOffset, CenterDirection, Angle, NumPoints);
    FIELDS(NoiseMagnitude, NoiseSpeed, NoiseExponent);
}

DESCRIBE_COMPONENT(CurvedPathBasedEffect, CurvedEffect) {
    FIELDS(Speed, Accel, MaxSpeed, StartDelay, EndDelay, DestructionTime, bScaleDownWhenReachedEnd, scaleDownTransform);
}

DESCRIBE_COMPONENT(CurveCreator, Component) {}

DESCRIBE_COMPONENT(CurveEnd, Component) {
    FIELDS(ActivationDelay);
}

DESCRIBE_COMPONENT(Rotator, Component) {
    FIELDS(RotationSpeed, EndRotation);
}

Vec3 ExtensionMethods::Slerp(Vec3 start, Vec3 end, Vec3 centerDirection, float totalAngle, float t) {
    const float slope = std::tan(glm::radians(std::clamp(totalAngle, 0.f, 179.5f)) / 2);
    const float halfChord = glm::distance(start, end) / 2;
    if (slope < tiny || halfChord < tiny || glm::length(centerDirection) <= tiny) return Lerp(start, end, t);

    // The centre lies halfChord / slope from the chord's middle. For a chord of 2, an angle of 90
    // and a direction square to the chord that is 1, so the radius is about 1.41 and the sweep
    // comes out at 90 degrees.
    const Vec3 center = (start + end) / 2.f + glm::normalize(centerDirection) * (halfChord / slope);
    const Vec3 from = Normalized(start - center);
    const Vec3 to = Normalized(end - center);
    const Vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < tiny) return Lerp(start, end, t);

    const float sweep = std::atan2(glm::length(axis), glm::dot(from, to));
    const float radius = Lerp(glm::distance(start, center), glm::distance(end, center), t);
    return center + glm::angleAxis(sweep * Clamp01(t), glm::normalize(axis)) * from * radius;
}

Vec3 ExtensionMethods::SmoothRandom(float row, float axisDistance, float time) {
    const auto axis = [&](float number) { return 2 * PerlinNoise(row + number * axisDistance, time) - 1; };
    return {axis(0), axis(1), axis(2)};
}

Vec3 CurvedEffect::GetCurvePoint(float dist, std::optional<float> row) const {
    const Vec3 point = ExtensionMethods::Slerp(Start, End(), CenterDirection, Angle, dist);
    return row ? point + GetNoiseVector(dist, *row) : point;
}

Vec3 CurvedEffect::GetCurvePoint(int index, std::optional<float> row) const {
    return GetCurvePoint(static_cast<float>(index) / static_cast<float>(std::max(NumPoints, 1)), row);
}

Vec3 CurvedEffect::GetNoiseVector(float dist, float row) const {
    const Vec3 noise = ExtensionMethods::SmoothRandom(dist * 10 + row, 13, Time::Now() * NoiseSpeed);
    // The last factor is 0 at both ends, 0.5 at a dist of 0.25 and 1 in the middle.
    return glm::pow(noise, Vec3(NoiseExponent)) * (NoiseMagnitude * (1 - std::abs((dist - 0.5f) * 2)));
}

bool CurvedPathBasedEffect::MoveTowardsTargetPoint(float maxDist, Transform& node) {
    // Distance left over after a point is spent on the next: with 5 to go and points 2 apart, the
    // node passes two and moves 1 towards the third. Reaching the last point gives false only if
    // no other was passed in this call; otherwise the caller gets one more frame, and the next
    // call decides.
    for (bool passedOne = false;; passedOne = true) {
        const Vec3 target = GetCurvePoint(nextIndex, pathRow);
        const float distance = glm::distance(node.Position(), target);
        if (distance >= maxDist) {
            node.SetPosition(MoveTowards(node.Position(), target, maxDist));
            LookAt(node, target);
            return true;
        }
        node.SetPosition(target);
        if (nextIndex >= NumPoints) return passedOne;
        ++nextIndex;
        maxDist -= distance;
    }
}

Routine CurvedPathBasedEffect::Fly() {
    transform().SetPosition(Start);
    const auto path = sceneItem().Find("Path");
    const auto impact = sceneItem().Find("End");
    LookAt(path->transform(), GetCurvePoint(1, pathRow));
    impact->SetActive(false);
    impact->transform().SetPosition(End());

    if (StartDelay > 0) co_await Seconds(StartDelay);
    started = true;
    while (MoveTowardsTargetPoint(Speed * Time::Delta(), path->transform())) {
        Speed = std::min(Speed + Accel * Time::Delta(), MaxSpeed);
        co_await NextFrame();
    }
    reachedEnd = true;
    if (EndDelay > 0) co_await Seconds(EndDelay);

    for (const auto particles : path->GetComponentsInChildren<ParticleSystem>()) particles->Stop();
    impact->transform().SetPosition(End());  // The target may have moved during the flight.
    impact->SetActive(true);

    if (!scaleDownTransform && bScaleDownWhenReachedEnd) scaleDownTransform = path->transform();
    if (scaleDownTransform) {
        co_await ScaleDown(path);
    } else {
        co_await Seconds(DestructionTime);
    }
    Destroy(sceneItem());
}

Routine CurvedPathBasedEffect::ScaleDown(Ref<SceneItem> path) {
    for (const auto ribbon : path->GetComponentsInChildren<RibbonRenderer>()) ribbon->SetEnabled(false);
    // A DestructionTime of 0 skips the loop, and with it the division by zero.
    for (float time = 0; time < DestructionTime;) {
        time += Time::Delta();
        scaleDownTransform->SetLocalScale(
            MoveTowards(scaleDownTransform->LocalScale(), Vec3(0), time / DestructionTime));
        co_await NextFrame();
    }
}

void CurveCreator::OnStart() {
    row = Random::Range(0.f, 200.f);
    curve = GetComponentInParent<CurvedEffect>(true);
    line = GetComponent<LineRenderer>();
    // The curve gives world positions, so a line in local space needs its item at the world origin
    // without rotation.
    if (!line->useWorldSpace) {
        transform().SetPosition(Vec3(0));
        transform().SetEulerAngles(Vec3(0));
    }
    OnFrame();
}

void CurveCreator::OnFrame() {
    line->positions.clear();
    // NumPoints counts the sections, so 16 gives 17 positions.
    for (int index = 0; index <= curve->NumPoints; ++index) line->positions.push_back(curve->GetCurvePoint(index, row));
}

void CurveEnd::Activate() {
    transform().SetPosition(curve->End());
    sceneItem().SetActive(true);
}

void CurveEnd::OnCreate() {
    curve = GetComponentInParent<CurvedEffect>(true);
    Schedule("Activate", ActivationDelay, [this] { Activate(); });
    sceneItem().SetActive(false);
}

void CurveEnd::OnFrame() {
    transform().SetPosition(curve->End());
}

bool Rotator::Spins() const {
    if (!curve) return true;
    if (!curve->reachedEnd) return curve->started;
    // After arrival it turns on only for a nonzero EndRotation and stops within 30 degrees of it;
    // a zero one stops it at once.
    return EndRotation != Vec3(0) && DegreesBetween(transform().LocalRotation(), FromEuler(EndRotation)) > 30;
}

void Rotator::OnFrame() {
    if (!Spins()) return;
    // Multiplying on the right turns about the item's own axes, and normalizing keeps rounding
    // errors from building up.
    transform().SetLocalRotation(
        glm::normalize(transform().LocalRotation() * FromEuler(RotationSpeed * Time::Delta())));
}

}  // namespace Lumo::Tarvelund
