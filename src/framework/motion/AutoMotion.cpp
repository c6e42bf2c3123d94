/*
 * Runs the widgets that move, turn or scale a target by curves, and the one that carries it along
 * a spline. For the curve widgets, Play captures the target's pose through BeforAction, each Step
 * advances the timer and hands the three curve values to Action, and Stop calls AfterAction to
 * finish. The Always and OnView templates only decide when Step is called. AutoMoveOnPath keeps
 * its own distance and pose instead of using the timer.
 */
#include "framework/motion/AutoMotion.h"

#include <algorithm>

#include "engine/templates/DescribeComponent.h"
#include "framework/curves/Spline.h"
#include "framework/utility/TransformEx.h"

namespace Quorix {

using namespace engine;

template <class Motion>
class Always : public Motion {
    void OnFrame() override { this->Step(); }
};

template <class Motion>
class OnView : public Motion {
    void OnStart() override {
        // This override hides the base's OnStart, which registers the widget and calls PlayOrWait,
        // so it has to be called here.
        Motion::OnStart();
        StepOnView(*this, [this] { this->Step(); });
    }
};

using AutoMoveAlways = Always<AutoMoveBase>;
using AutoMoveOnView = OnView<AutoMoveBase>;
using AutoRotateAlways = Always<AutoRotateBase>;
using AutoRotateOnView = OnView<AutoRotateBase>;
using AutoScaleAlways = Always<AutoScaleBase>;
using AutoScaleOnView = OnView<AutoScaleBase>;
using AutoMoveBroadcaster = BroadcasterOf<AutoMoveBase, UiAutoMove>;
using AutoRotateBroadcaster = BroadcasterOf<AutoRotateBase>;
using AutoScaleBroadcaster = BroadcasterOf<AutoScaleBase>;
using AutoMoveOnPathBroadcaster = BroadcasterOf<AutoMoveOnPath>;

DESCRIBE_COMPONENT(Quorix::AutoMotionBase, Broadcastable) {
    FIELDS(target, rangeX, rangeY, rangeZ);
}

DESCRIBE_COMPONENT(Quorix::AutoMoveBase, AutoMotionBase) {
    FIELDS(space);
}

DESCRIBE_COMPONENT(Quorix::AutoRotateBase, AutoMotionBase) {
    FIELDS(space, additive);
}

DESCRIBE_COMPONENT(Quorix::AutoMoveOnPath, Broadcastable) {
    FIELDS(path, target, speed, lookAtPathDirection);
    OPERATIONS(Action);
}

DESCRIBE_COMPONENT(Quorix::AutoScaleBase, AutoMotionBase) {}
DESCRIBE_COMPONENT(Quorix::UiAutoMove, AutoMotionBase) {}
DESCRIBE_COMPONENT(Quorix::AutoMoveAlways, AutoMoveBase) {}
DESCRIBE_COMPONENT(Quorix::AutoMoveOnView, AutoMoveBase) {}
DESCRIBE_COMPONENT(Quorix::AutoRotateAlways, AutoRotateBase) {}
DESCRIBE_COMPONENT(Quorix::AutoRotateOnView, AutoRotateBase) {}
DESCRIBE_COMPONENT(Quorix::AutoScaleAlways, AutoScaleBase) {}
DESCRIBE_COMPONENT(Quorix::AutoScaleOnView, AutoScaleBase) {}
DESCRIBE_COMPONENT(Quorix::AutoMoveBroadcaster, Broadcaster) {}
DESCRIBE_COMPONENT(Quorix::AutoRotateBroadcaster, Broadcaster) {}
DESCRIBE_COMPONENT(Quorix::AutoScaleBroadcaster, Broadcaster) {}
DESCRIBE_COMPONENT(Quorix::AutoMoveOnPathBroadcaster, Broadcaster) {}

bool AutoMotionBase::CurveIsClamped(WrapMode wrapMode) {
    return wrapMode == WrapMode::ClampForever || wrapMode == WrapMode::Once;
}

void AutoMotionBase::OnCreate() {
    if (!target) target = transform();
}

void AutoMotionBase::Play(bool reset) {
    if (!target) return;
    isPlaying_ = true;
    // The pose is captured at every Play, so one in the middle of a run makes the displaced pose
    // the new base.
    BeforAction();
    SetEnabled(true);
    // Stop zeroes the timer as well, so `reset` matters for a Play during a run: without it the
    // curves carry on from where they were.
    if (reset) timer = 0;
}

void AutoMotionBase::Stop() {
    // A Stop without a Play must not reach AfterAction, which would write a pose that was never
    // captured.
    if (!std::exchange(isPlaying_, false)) return;
    SetEnabled(false);
    timer = 0;
    if (target) AfterAction();
}

bool AutoMotionBase::IsOver() const {
    // All three curves must hold their end and be past it. With ends at 1, 2 and 0 seconds the
    // motion is over once the timer exceeds 2; a single looping curve keeps it running.
    return StopsByItself() && std::ranges::all_of(std::array{&rangeX, &rangeY, &rangeZ}, [&](const Curve* curve) {
               return CurveIsClamped(curve->postWrap) && timer > GetTimeLenght(*curve);
           });
}

void AutoMotionBase::Step() {
    if (!target) return;
    timer += deltaTime();
    Action({rangeX.Evaluate(timer), rangeY.Evaluate(timer), rangeZ.Evaluate(timer)});
    // This comes after Action, so that the pose restored by Stop is the last one written.
    if (IsOver()) Stop();
}

void AutoMoveBase::OnStart() {
    // The Always and OnView variants both register under this base, not under their own types.
    // UiAutoMove has a registry of its own.
    Registry<AutoMoveBase>::Add(*this);
    PlayOrWait();
}

void AutoRotateBase::OnStart() {
    Registry<AutoRotateBase>::Add(*this);
    PlayOrWait();
}

void AutoRotateBase::Action(Vec3 value) {
    // A curve value of 90 means 90 degrees whatever the rotation was at Play, or, when additive, a
    // turn of 1.8 degrees in a frame of 0.02 seconds.
    additive ? RotateIn(space, *target, value * deltaTime()) : SetRotationIn(space, *target, FromEuler(value));
}

void AutoRotateBase::AfterAction() {
    // Action with zero would set zero angles here, not the captured rotation, so the rotation is
    // put back directly.
    if (!additive) SetRotationIn(space, *target, initialRotation);
}

void AutoScaleBase::OnStart() {
    Registry<AutoScaleBase>::Add(*this);
    PlayOrWait();
}

void UiAutoMove::OnStart() {
    Registry<UiAutoMove>::Add(*this);
    PlayOrWait();
}

// The place is taken here too, for it may be told to stop before it has ever played.
void AutoMoveOnPath::OnCreate() {
    if (!target) target = transform();
    initialPosition = target->LocalPosition();
}

void AutoMoveOnPath::OnStart() {
    Registry<AutoMoveOnPath>::Add(*this);
    PlayOrWait();
}

void AutoMoveOnPath::Play(bool /*reset*/) {
    if (!target) return;
    // There is no resuming, so the `reset` argument has no effect.
    distanceInSpline = 0;
    initialPosition = target->LocalPosition();
    SetEnabled(true);
}

void AutoMoveOnPath::Stop() {
    SetEnabled(false);
    distanceInSpline = 0;
    // Only the position is put back; a turn made by `lookAtPathDirection` stays. No playing flag
    // guards this, so `initialPosition` must hold a valid place from OnCreate on.
    if (target) target->SetLocalPosition(initialPosition);
}

void AutoMoveOnPath::Action() {
    distanceInSpline += deltaTime() * speed;
    SetPositionByDistance();
}

void AutoMoveOnPath::SetPositionByDistance() {
    if (!target || !path) return;
    const Section::Point point = path->GetPoint(distanceInSpline);
    target->SetPosition(point.position);
    if (lookAtPathDirection) TransformEx::LookDirection(*target, point.forward, point.upward);
    // The target is first shown at the end, and the next frame starts over. On a path of length
    // 10, a step to 10.2 shows the end, and the extra 0.2 is dropped.
    if (distanceInSpline > path->Length()) distanceInSpline = 0;
}

}  // namespace Quorix
