#pragma once

#include "app/Tarvelund.h"
#include "support/Describe.h"

// How the parts of an effect come and go.
namespace Lumo::Tarvelund {

struct Message;

// Gradual changes to the renderer on its item.
class EffectBase : public Component {
public:
    struct ParamChange {
        bool activateChange = false;
        float delay = 0;
        float speed = 1;  // Per second.
    };
    struct FloatChange : ParamChange {
        std::string name;  // Of a material's value.
        float finalValue = 1;
    };
    struct ColorChange : ParamChange {
        Color finalColor;
    };
    struct ParticleChange : ParamChange {
        bool startEmission = false;
        bool stopEmission = false;
    };

    Routine ChangeFloat(FloatChange param);
    Routine ChangeColor(ColorChange color);
    Routine ChangeParticle(ParticleChange particle);
};

// Brings its part to a colour whenever it is enabled.
class EffectShow : public EffectBase {
public:
    ColorChange color;

private:
    void OnEnable() override;
};

// Lets its part fade away when it is told to.
class EffectHide : public EffectBase {
public:
    FloatChange value;
    ColorChange color;
    ParticleChange particle;

    void HideMe();
    void HandleMessage(const Message& msg);
};

// Hides all parts of an effect and then destroys it: by itself after a time, or when it is told to.
class EffectDead : public Component {
public:
    float autoDeadTime = 0;  // With none, it waits to be told.
    float deadTime = 1;      // For the parts to fade.

    void HideAllChildren();
    void HandleMessage(const Message& msg);

private:
    void OnStart() override;
};

DESCRIBE_RECORD(EffectBase::FloatChange, activateChange, delay, speed, name, finalValue);
DESCRIBE_RECORD(EffectBase::ColorChange, activateChange, delay, speed, finalColor);
DESCRIBE_RECORD(EffectBase::ParticleChange, activateChange, delay, speed, startEmission, stopEmission);

}  // namespace Lumo::Tarvelund
