// Widgets that move as the phone is tilted.

#include "app/Base.h"
#include "app/helpers/CustomDebug.h"
#include "engine/input/Input.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {

// Switches the gyroscope on, or itself off on a device without one.
class UIGyroscope : public Base {
public:
    Ref<Label> debugText;

    void DisplayDebug() {
        if (!debugText) return;
        const auto reading = Input::Gyroscope();
        maxRotate = glm::max(maxRotate, glm::abs(reading.rotationRate));
        maxAccell = glm::max(maxAccell, glm::abs(reading.userAcceleration));
        const auto axes = [](Vec3 v) { return support::Format("({0:0.0}, {1:0.0}, {2:0.0})", v.x, v.y, v.z); };
        debugText->SetText(support::Format("r: {0}\na: {1}\nmr: {2}\nma: {3}\ni: {4}", axes(reading.rotationRate),
                                           axes(reading.userAcceleration), axes(maxRotate), axes(maxAccell),
                                           reading.updateInterval));
    }

private:
    void OnCreate() override {
        if (Input::HasGyroscope()) return Input::EnableGyroscope();
        CustomDebug::LogWarning("Gyroscope not supported!");
        SetEnabled(false);
    }

    Vec3 maxRotate{0};
    Vec3 maxAccell{0};
};

DESCRIBE_COMPONENT(UIGyroscope, Base) {
    FIELDS(debugText);
    OPERATIONS(DisplayDebug);
}

// Leans with the phone's turning, and comes back to rest.
class UIGyroscopeLockUp : public UIGyroscope {
public:
    float speed = 5;
    Vec3 range{0};
    Vec3 maxRange{9999};

private:
    void OnStart() override { currentRotation = initialRotation = transform().LocalEulerAngles(); }

    void OnFrame() override {
        const Vec3 gyroValue = glm::clamp(Input::Gyroscope().rotationRate * range, -maxRange, maxRange);
        currentRotation = Lerp(currentRotation, initialRotation + gyroValue, Time::Delta() * speed);
        transform().SetLocalEulerAngles(currentRotation);
    }

    Vec3 initialRotation{0};
    Vec3 currentRotation{0};
};

DESCRIBE_COMPONENT(UIGyroscopeLockUp, UIGyroscope) {
    FIELDS(speed, range, maxRange);
}

// Slides with the phone's turning, for depth. `range` is by the axis of the turn, so its x moves up and down.
class UIGyroscopePan : public UIGyroscope {
public:
    float speed = 5;
    Vec2 range{0};

private:
    void OnStart() override { initialiPosition = rectTransform()->AnchoredPosition(); }

    void OnFrame() override {
        const Vec3 rate = Input::Gyroscope().rotationRate;
        const Vec2 gyroValue{rate.y * range.y, -rate.x * range.x};
        RectTransform& rect = *rectTransform();
        rect.SetAnchoredPosition(Lerp(rect.AnchoredPosition(), initialiPosition + gyroValue, Time::Delta() * speed));
    }

    Vec2 initialiPosition{0};
};

DESCRIBE_COMPONENT(UIGyroscopePan, UIGyroscope) {
    FIELDS(speed, range);
}

}  // namespace Lumo::Tarvelund
