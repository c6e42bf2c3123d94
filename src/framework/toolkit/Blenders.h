#pragma once

#include "engine/core/Math.h"

// Values that move a little towards their destination in every frame. Update gives false once they have arrived.
namespace Quorix {

struct BlenderValue {
    float speed = 0;  // The share of the gap that it closes in a second.
    float destination = 0;
    float current = 0;

    void Setup(float initValue) { current = destination = initValue; }
    bool Update(float deltaTime);
};

struct BlenderVector2 {
    enum class BlendMode {
        Acceleration,  // Like BlenderValue.
        StaticSpeed,   // `speed` units a second.
    };

    static const BlenderVector2 zero;
    static const BlenderVector2 one;

    BlenderVector2(float x, float y, float blendSpeed, BlendMode mode = BlendMode::Acceleration)
        : speed(blendSpeed), destination(x, y), current(x, y), blendMode(mode) {}

    void Setup(engine::Vec2 value) { current = destination = value; }
    bool Update(float deltaTime);

    float speed;
    engine::Vec2 destination;
    engine::Vec2 current;
    BlendMode blendMode;
};

// Unlike the others it overshoots in a frame that is longer than 1 / speed.
struct BlenderVector3 {
    static const BlenderVector3 zero;
    static const BlenderVector3 one;

    BlenderVector3(float x, float y, float z, float blendSpeed) : speed(blendSpeed), value(x, y, z), current(x, y, z) {}

    void Setup(engine::Vec3 initValue) { current = value = initValue; }
    bool Update(float deltaTime);

    float speed;
    engine::Vec3 value;  // The destination.
    engine::Vec3 current;
};

}  // namespace Quorix
