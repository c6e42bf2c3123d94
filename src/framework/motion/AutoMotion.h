#pragma once

#include "engine/animation/Curve.h"
#include "framework/motion/Widget.h"

// Widgets that drive a transform by three curves. A class that ends in Always acts in every frame, and one that ends
// in OnView whenever a camera is about to draw its item.
namespace Quorix {

class Spline;

// With curves that hold their last value it plays once, and puts its target back; otherwise it runs until stopped.
class AutoMotionBase : public Broadcastable {
public:
    engine::Ref<engine::Transform> target;  // Its own item, if not given.
    engine::Curve rangeX;
    engine::Curve rangeY;
    engine::Curve rangeZ;

    bool IsReferenceAvailable() const { return static_cast<bool>(target); }
    bool IsPlaying() const { return isPlaying_; }
    // Takes the pose that the target has now for the one to come back to.
    void Play(bool reset) override;
    void Stop() override;

    static float GetTimeLenght(const engine::Curve& curve) { return curve.EndTime(); }
    static bool CurveIsClamped(engine::WrapMode wrapMode);

protected:
    void OnCreate() override;
    void Step();

    virtual void BeforAction() = 0;
    virtual void Action(engine::Vec3 value) = 0;
    virtual void AfterAction() = 0;
    virtual bool StopsByItself() const { return true; }

private:
    bool IsOver() const;

    float timer = 0;
    bool isPlaying_ = false;
};

// Adds the curves to the position.
class AutoMoveBase : public AutoMotionBase {
public:
    Space space = Space::Self;

protected:
    void OnStart() override;

private:
    void BeforAction() override { initialPosition = PositionIn(space, *target); }
    void Action(engine::Vec3 value) override { SetPositionIn(space, *target, initialPosition + value); }
    void AfterAction() override { Action(engine::Vec3(0)); }

    engine::Vec3 initialPosition;
};

// The curves are the angles; or, when additive, degrees per second, and then it stays as it is when it stops.
class AutoRotateBase : public AutoMotionBase {
public:
    AutoRotateBase() { rangeX = rangeY = rangeZ = engine::Curve{{0, 0}, {1, 360}}; }

    Space space = Space::Self;
    bool additive = false;

protected:
    void OnStart() override;

private:
    void BeforAction() override { initialRotation = RotationIn(space, *target); }
    void Action(engine::Vec3 value) override;
    void AfterAction() override;

    engine::Quat initialRotation;
};

// Adds the curves to the local scale.
class AutoScaleBase : public AutoMotionBase {
protected:
    void OnStart() override;

private:
    void BeforAction() override { initialScale = target->LocalScale(); }
    void Action(engine::Vec3 value) override { target->SetLocalScale(initialScale + value); }
    void AfterAction() override { Action(engine::Vec3(0)); }

    engine::Vec3 initialScale;
};

// Adds the curves to a UI rectangle's anchored position, until it is stopped.
class UiAutoMove : public AutoMotionBase {
private:
    void OnStart() override;
    void OnFrame() override { Step(); }
    void BeforAction() override { initialPosition = target->rectTransform()->AnchoredPosition(); }
    void Action(engine::Vec3 value) override {
        target->rectTransform()->SetAnchoredPosition(initialPosition + engine::Vec2(value));
    }
    void AfterAction() override { Action(engine::Vec3(0)); }
    bool StopsByItself() const override { return false; }

    engine::Vec2 initialPosition;
};

// Carries its target along a spline, round and round.
class AutoMoveOnPath : public Broadcastable {
public:
    engine::Ref<engine::Transform> target;  // Its own item, if not given.
    engine::Ref<Spline> path;
    float speed = 1;
    bool lookAtPathDirection = true;

    bool IsReferenceAvailable() const { return static_cast<bool>(target); }
    // Always from the start of the path.
    void Play(bool reset) override;
    void Stop() override;
    void Action();
    void SetPositionByDistance();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { Action(); }

    engine::Vec3 initialPosition;
    float distanceInSpline = 0;
};

}  // namespace Quorix
