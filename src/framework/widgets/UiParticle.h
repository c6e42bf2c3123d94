#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "framework/widgets/UiParticleBase.h"

namespace Quorix {

// Quads that each travel along a straight path of their own, which wind and gravity bend.
class UiSimpleParticle : public UiQuadGraphic {
public:
    struct Quad {
        float lifetime = 1;
        float age = 0;    // 0 to 1.
        float noise = 0;  // -1 to 1.
        float size = 1;
        engine::Color color;
        engine::Vec3 start{0}, end{0}, right{0}, position{0};
    };

    engine::Vec2 startLife{1};  // Both are ranges.
    engine::Vec2 startSize{1};
    engine::Gradient colorOverLife;
    engine::Curve sizeOverLife{{0, 0}, {0.5f, 1}, {1, 0}};
    engine::Curve rotateOverLife{{0, 0}, {1, 0}};
    engine::Curve velocityOverLife{{0, 0}, {1, 1}};  // The share of the path behind it.
    engine::Curve windOverLife{{0, 0}, {1, 0}};
    engine::Curve gravityOverLife{{0, 0}, {1, 0}};
    engine::Curve noiseOverLife{{0, 0}, {1, 0}};  // The swerve, over the path; it repeats back and forth.
    engine::Event<> OnQuadStop;
    engine::Event<> OnParticleStop;  // After the last quad.
    std::vector<Quad> quads;

    void Add(engine::Vec2 startPoint, engine::Vec2 endPoint, engine::Color quadColor, float quadSize);
    // Bound for the centre.
    void Add(engine::Vec2 startPoint);
    void Clear();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void PopulateMesh(engine::Mesh& mesh) override;
};

// Sends such quads outwards, from a smaller copy of its rectangle to a larger one.
class UiParticle : public UiSimpleParticle {
public:
    enum class EmitFrom { Volume, Eadge };

    bool playOnAwake = true;
    engine::Gradient startColor;  // Each quad takes a colour from anywhere on it.
    EmitFrom emitFrom = EmitFrom::Volume;
    engine::Vec2 insideScale{0.5f};
    engine::Vec2 outsideScale{1.5f};
    float rateOverTime = 10;
    std::vector<engine::Vec3> bursts;

    void Play();
    void Stop(bool clearAll);
    bool IsPlaying() const { return playing; }
    void SetPlaying(bool play) { play ? Play() : Stop(false); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Emit();

    bool playing = false;
    EmissionClock clock_;
};
DESCRIBE_ENUM(UiParticle::EmitFrom, Volume, Eadge);

}  // namespace Quorix
