#pragma once

#include <optional>

#include "engine/animation/MinMax.h"
#include "framework/widgets/UiParticleBase.h"

namespace Quorix {

// Moves and draws the particles of any number of emitters.
class UiParticleRenderer : public UiQuadGraphic {
public:
    enum class MovementMode { Free, GotoEnd };
    struct Particle {
        float lifetime = 1;
        float age = 0;  // 0 to 1.
        float size = 1;
        float roation = 0;  // Radians.
        engine::Color color;
        engine::Vec3 startPoint{0}, endPoint{0}, startSpeed{0}, position{0}, velocity{0};
        engine::Vec4 noise{0};  // Its blend factors for size, rotation, colour and motion.
        MovementMode movementMode = MovementMode::Free;
        engine::Vec3 drawnAt{0};
    };

    engine::MinMaxGradient colorOverLife;
    engine::MinMaxCurve sizeOverLife = 1;
    engine::MinMaxCurve rotateOverLife;  // Degrees.
    engine::MinMaxCurve velocityOverLife = 1;
    engine::MinMaxCurve windOverLife;
    engine::MinMaxCurve gravityOverLife;
    engine::MinMaxCurve noiseAmplitude;
    engine::MinMaxCurve noiseFrequency;
    engine::MinMaxCurve destinationFactor;  // At 1, a particle that has an end point is there.
    engine::Event<> OnParticleDead;
    engine::Event<> OnFinished;  // After the last particle.
    std::vector<Particle> particles;

    void Add(float lifetime, float size, float rotation, engine::Color tint, engine::Vec2 position,
             engine::Vec2 velocity, std::optional<engine::Vec3> endPoint = {});
    void Clear();

private:
    void OnFrame() override;
    void PopulateMesh(engine::Mesh& mesh) override;
    // Moves the particle on by a frame, and gives the place to draw it.
    engine::Vec3 ComputeQuadPosition(Particle& particle) const;
};

// Feeds a renderer from a shape that is sized by the emitter's own rectangle.
class UiParticleEmitter : public engine::Component {
public:
    enum class EmitShape { Rectangle, Circle };
    enum class EmitFrom { Volume, Eadge };
    struct OverrideDirection {
        bool active = false;
        engine::MinMaxCurve x{-1, 1};
        engine::MinMaxCurve y{-1, 1};
    };

    engine::Ref<UiParticleRenderer> particleRenderer;  // If not given, the first at or below the item.
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;
    engine::MinMaxCurve startLifetime = 2;  // These four are read at the seconds since playing began.
    engine::MinMaxCurve startSize = 1;
    engine::MinMaxCurve startRotation;
    engine::MinMaxCurve startSpeed = 50;
    engine::MinMaxGradient startColor;
    float rateOverTime = 10;
    std::vector<engine::Vec3> bursts;
    EmitShape emitShape = EmitShape::Rectangle;
    engine::Rect emitShapeRect{0, 0, 1, 1};  // Its centre, and its size as a share of the emitter's.
    engine::Vec3 emitShapeCircle{0, 0, 1};   // The same, with the diameter in z.
    EmitFrom emitFrom = EmitFrom::Volume;
    OverrideDirection overrideDirection;

    // With a target, every particle flies there.
    void Play(std::optional<engine::Vec3> target = {});
    // Keeps the target.
    void ResetAndPlay();
    void Stop(bool clearAll);
    bool IsPlaying() const { return playing; }
    void SetPlaying(bool play) { play ? ResetAndPlay() : Stop(false); }

private:
    void OnStart() override;
    void OnFrame() override;
    void Emit();
    engine::Vec2 RandomOffset() const;

    bool playing = false;
    Utils::StopWatch playTimer;
    EmissionClock clock_;
    std::optional<engine::Vec3> endPoint;
};
DESCRIBE_ENUM(UiParticleEmitter::EmitShape, Rectangle, Circle);
DESCRIBE_ENUM(UiParticleEmitter::EmitFrom, Volume, Eadge);
DESCRIBE_RECORD(UiParticleEmitter::OverrideDirection, active, x, y);

}  // namespace Quorix
