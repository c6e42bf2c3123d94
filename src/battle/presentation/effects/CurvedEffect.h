#pragma once

#include "app/Tarvelund.h"

namespace engine {
class LineRenderer;
}

// Effects that run along an arc from a caster to a target.
namespace Lumo::Tarvelund {

namespace ExtensionMethods {
// The point at `t` of a circular arc that sweeps `totalAngle` degrees. Its centre lies towards `centerDirection` from
// the chord, so it bulges the other way. Without an angle or a direction it is the straight line.
Vec3 Slerp(Vec3 start, Vec3 end, Vec3 centerDirection, float totalAngle, float t);
// Three values from -1 to 1 that drift smoothly with time.
Vec3 SmoothRandom(float row, float axisDistance, float time);
}  // namespace ExtensionMethods

// An arc whose end follows a target. The parts below it draw it, or wait at its end.
class CurvedEffect : public Component {
public:
    Vec3 Start{0};
    Vec3 end{0};  // Counts only while there is no target.
    Ref<Transform> targetObject;
    Vec3 targetOffset{0};
    Vec3 CenterDirection{0, 0, 1};
    float Angle = 60;
    int NumPoints = 16;
    float NoiseMagnitude = 0.5f;
    float NoiseSpeed = 3;
    float NoiseExponent = 2;

    Vec3 End() const { return targetOffset + (targetObject ? targetObject->Position() : end); }
    void SetEnd(Vec3 point) { end = point; }

    // By the share of the way, or by a point's number. With a row, that row's noise is added.
    Vec3 GetCurvePoint(float dist, std::optional<float> row = {}) const;
    Vec3 GetCurvePoint(int index, std::optional<float> row = {}) const;
    // Strongest in the middle, and nothing at both ends.
    Vec3 GetNoiseVector(float dist, float row) const;
};

// A projectile: its child "Path" flies along the arc, and its child "End" appears on arrival.
class CurvedPathBasedEffect : public CurvedEffect {
public:
    float Speed = 1;
    float Accel = 0;
    float MaxSpeed = 1000;
    float StartDelay = 0;
    float EndDelay = 0;
    float DestructionTime = 1;
    bool bScaleDownWhenReachedEnd = false;
    Ref<Transform> scaleDownTransform;  // "Path" unless given.

    bool started = false;
    bool reachedEnd = false;

    // Gives false once the node stands on the last point.
    bool MoveTowardsTargetPoint(float maxDist, Transform& node);

private:
    void OnStart() override { StartRoutine(Fly()); }
    Routine Fly();
    Routine ScaleDown(Ref<SceneItem> path);

    int nextIndex = 1;
};

// Lays the line on its item along the arc above it.
class CurveCreator : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    float row = 0;
    Ref<CurvedEffect> curve;
    Ref<LineRenderer> line;
};

// Appears at the end of the arc above it after a delay, and stays there.
class CurveEnd : public Component {
public:
    float ActivationDelay = 0;

    void Activate();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<CurvedEffect> curve;
};

// Spins its item. On a projectile it does so during the flight, and then on until it is near `EndRotation`.
class Rotator : public Component {
public:
    Vec3 RotationSpeed{0};
    Vec3 EndRotation{0};

private:
    void OnStart() override { curve = GetComponentInParent<CurvedPathBasedEffect>(true); }
    void OnFrame() override;
    bool Spins() const;

    Ref<CurvedPathBasedEffect> curve;
};

}  // namespace Lumo::Tarvelund
