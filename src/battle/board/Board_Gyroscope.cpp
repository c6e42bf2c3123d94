#include "battle/presentation/scenery/CameraShakeSingleton.h"
#include "engine/input/Input.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

// Lets its item sway as the phone is turned, and shakes the camera when the phone is jolted.
class Board_Gyroscope : public Component {
public:
    float speed = 5;
    Vec3 range{0};  // x and y scale the sway; z is the weakest jolt that counts.

private:
    void OnStart() override {
        SetEnabled(Input::HasGyroscope());
        if (Enabled()) Input::EnableGyroscope();
        initialiPosition = transform().Position();
    }

    void OnFrame() override {
        const Input::GyroscopeReading reading = Input::Gyroscope();
        const Vec3 gyroValue{reading.rotationRate.y * range.y, -reading.rotationRate.x * range.x, 0};
        transform().SetPosition(Lerp(transform().Position(), initialiPosition + gyroValue, speed * Time::Delta()));

        const float jolt = std::exchange(lastAccell, reading.userAcceleration).z - reading.userAcceleration.z;
        const auto shaker = CameraShakeSingleton::Instance();
        if (shaker && std::abs(jolt) > range.z) shaker->Shake(nullptr, support::RoundToInt(jolt + 4));
    }

    Vec3 initialiPosition{0};
    Vec3 lastAccell{0};
};

DESCRIBE_COMPONENT(Board_Gyroscope, Component) {
    FIELDS(speed, range);
}

}  // namespace Lumo::Tarvelund
