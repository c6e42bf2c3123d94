/*
 * Runs an endless blink from OnEnable on, by fading the eyelids in and out through their alpha.
 */
#include "app/Tarvelund.h"
#include "engine/core/Random.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"

namespace Lumo::Tarvelund {

// Makes a character blink, with a picture of shut eyelids over the face.
class UISaraEyes : public Component {
public:
    Ref<Image> eyes;

private:
    void OnEnable() override {
        eyes->color = Colors::White.WithAlpha(0);
        StartRoutine(Blink());
    }

    Routine Blink() {
        while (true) {
            co_await FadeTo(1);
            co_await Seconds(Random::Range(0.0f, 0.2f));
            co_await FadeTo(0);
            co_await Seconds(static_cast<float>(Random::Range(1, 5)));
        }
    }

    Routine FadeTo(float alpha) {
        // The exact comparison ends because MoveTowards stops at its target instead of passing it.
        // At 20 per second a full fade takes a twentieth of a second.
        while (eyes->color.a != alpha) {
            co_await NextFrame();
            eyes->color.a = MoveTowards(eyes->color.a, alpha, 20 * Time::Delta());
        }
    }
};

DESCRIBE_COMPONENT(UISaraEyes, Component) {
    FIELDS(eyes);
}

}  // namespace Lumo::Tarvelund
