// Widgets that run a colour through a gradient.

#include "engine/animation/MinMax.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Graphic.h"
#include "framework/motion/Widget.h"

namespace Quorix {

using namespace engine;

namespace {

enum class AnimationMode { PingPong, Loop, Once };
DESCRIBE_ENUM(AnimationMode, PingPong, Loop, Once);

enum class CopyMode { All, RGB, Alpha };
DESCRIBE_ENUM(CopyMode, All, RGB, Alpha);

// A place in a gradient, from 0 to 1.
struct Cursor {
    float time = 0;
    float timeDirection = 1;

    // Moves on by `step`, a share of the whole pass, and gives the new place.
    float Advance(float step, AnimationMode mode) {
        // What goes past the end is dropped: 0.95 and a step of 0.1 give 0, not 0.05.
        if (mode == AnimationMode::Loop) return time = time + step > 1 ? 0 : time + step;
        if (mode == AnimationMode::Once) return time = time < 1 ? Clamp01(time + step) : time;
        time = Clamp01(time + timeDirection * step);
        // At either end the direction is set so that its product with the step leads back inside,
        // for a negative step too. From 0.95 a step of 0.1 stops at 1 and turns; the next one
        // gives 0.9.
        if (time >= 1) timeDirection = step < 0 ? 1 : -1;
        if (time <= 0) timeDirection = step < 0 ? -1 : 1;
        return time;
    }
};

// The channels that the mode leaves out are kept from `onto`.
Color Copy(Color from, Color onto, CopyMode mode) {
    if (mode == CopyMode::RGB) return from.WithAlpha(onto.a);
    return mode == CopyMode::Alpha ? onto.WithAlpha(from.a) : from;
}

}  // namespace

// Stopping puts back the colour that the target had when it began to play.
class ColorAnimationBase : public Broadcastable {
public:
    MinMaxGradient color;
    AnimationMode animationMode = AnimationMode::PingPong;
    CopyMode copyMode = CopyMode::All;
    float speed = 1;  // Passes per second.

    void Play(bool reset) override {
        if (!IsReferenceAvailable()) return;
        isPlaying_ = true;
        initialColor = TargetColor();
        SetEnabled(true);
        // Without a reset the gradient goes on from where it was stopped. The direction is kept in
        // either case; in PingPong a falling one is turned at 0 by the next step.
        if (reset) cursor_.time = 0;
    }

    void Stop() override {
        // A Stop without a Play before it does nothing. Otherwise it would write a colour that was
        // never taken from the target, or undo one that was set since the last Stop.
        if (!std::exchange(isPlaying_, false)) return;
        SetEnabled(false);
        if (IsReferenceAvailable()) TargetColor() = initialColor;
    }

protected:
    virtual bool IsReferenceAvailable() const = 0;
    // Gives the target's colour itself, to read or to overwrite. Ask IsReferenceAvailable first,
    // since the overrides reach through the target unchecked.
    virtual Color& TargetColor() const = 0;

    void Animating() {
        if (!IsReferenceAvailable()) return;
        // The target's present colour is read anew each time, so with RGB or Alpha other code may
        // change the remaining channels meanwhile. At a speed of 0.5 a frame of 0.02 s advances by
        // 0.01, which makes two seconds for a pass.
        TargetColor() =
            Copy(color.Evaluate(cursor_.Advance(speed * deltaTime(), animationMode)), TargetColor(), copyMode);
    }

private:
    Cursor cursor_;
    Color initialColor;
    bool isPlaying_ = false;
};

class ColorAnimation3D : public ColorAnimationBase {
public:
    Ref<Renderer> target;  // The one on this item, if not given.
    int targetMaterialElement = 0;

protected:
    void OnStart() override {
        // The target has to be found first, as both the registration and Play depend on it.
        if (!target) target = GetComponent<Renderer>();
        // Both derived widgets register under this base class, so one broadcast reaches them
        // together.
        if (IsReferenceAvailable()) Registry<ColorAnimation3D>::Add(*this);
        PlayOrWait();
    }

private:
    bool IsReferenceAvailable() const override { return target && target->HasMaterial(targetMaterialElement); }
    Color& TargetColor() const override { return target->GetMaterial(targetMaterialElement).color; }
};

class ColorAnimationAlways : public ColorAnimation3D {
    void OnFrame() override { Animating(); }
};

class ColorAnimationOnView : public ColorAnimation3D {
    void OnStart() override {
        ColorAnimation3D::OnStart();
        // Can be hooked up even if the widget is still waiting for Play, because the step is
        // skipped while it is disabled.
        StepOnView(*this, [this] { Animating(); });
    }
};

class UiColorAnimation : public ColorAnimationBase {
public:
    Ref<Graphic> target;  // The one on this item, if not given.

private:
    void OnStart() override {
        if (!target) target = GetComponent<Graphic>();
        if (target) Registry<UiColorAnimation>::Add(*this);
        PlayOrWait();
    }

    void OnFrame() override { Animating(); }
    bool IsReferenceAvailable() const override { return static_cast<bool>(target); }
    Color& TargetColor() const override { return target->color; }
};

using ColorAnimationBroadcaster = BroadcasterOf<ColorAnimation3D, UiColorAnimation>;

// The older form, which simply runs while it is enabled.
class OldUIColorAnimation : public Component {
public:
    Gradient gradient;
    Ref<Graphic> graphic;  // The one on this item, if not given.
    CopyMode copyMode = CopyMode::All;
    AnimationMode wrapMode = AnimationMode::PingPong;
    float speed = 1;
    float length = 1;  // Seconds for one pass.
    bool randomTime = true;

private:
    void OnCreate() override {
        if (!graphic) graphic = GetComponent<Graphic>();
        // Begins at a random place, so that items with the same gradient do not change in step.
        if (randomTime) cursor_.time = Random::Value();
    }

    // Colours the graphic at the start already, without waiting for the first frame.
    void OnStart() override { OnFrame(); }

    void OnFrame() override {
        // A length of 0 would divide by zero below. Speed shortens the pass: a length of 4 at a
        // speed of 2 takes two seconds.
        if (!graphic || length <= 0) return;
        graphic->color = Copy(gradient.Evaluate(cursor_.Advance(speed * Time::Delta() / length, wrapMode)),
                              graphic->color, copyMode);
    }

    Cursor cursor_;
};

DESCRIBE_COMPONENT(Quorix::ColorAnimationBase, Broadcastable) {
    FIELDS(color, animationMode, copyMode, speed);
}

DESCRIBE_COMPONENT(Quorix::ColorAnimation3D, ColorAnimationBase) {
    FIELDS(target, targetMaterialElement);
}

DESCRIBE_COMPONENT(Quorix::UiColorAnimation, ColorAnimationBase) {
    FIELDS(target);
}

DESCRIBE_COMPONENT(Quorix::OldUIColorAnimation, Component) {
    FIELDS(gradient, graphic, copyMode, wrapMode, speed, length, randomTime);
}

DESCRIBE_COMPONENT(Quorix::ColorAnimationAlways, ColorAnimation3D) {}
DESCRIBE_COMPONENT(Quorix::ColorAnimationOnView, ColorAnimation3D) {}
DESCRIBE_COMPONENT(Quorix::ColorAnimationBroadcaster, Broadcaster) {}

}  // namespace Quorix
