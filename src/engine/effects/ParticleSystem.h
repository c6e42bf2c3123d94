#pragma once

#include <optional>
#include <vector>

#include "engine/animation/MinMax.h"
#include "engine/render/Renderer.h"
#include "support/Random.h"

namespace engine {

// Throws out sprites that face the viewer, in game time. Lengths are in the item's own units, so scaling the item
// scales the whole effect. On a UI rectangle, the canvas draws it. Disabling it removes its particles.
class ParticleSystem : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;

    // When. A round begins with the burst and emits at the rate for its duration.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;  // A loop starts as if it had been running.
    bool playOnEnable = true;
    int maxParticles = 500;

    // Where: in a disc (or on its rim) around a point of a box.
    float radius = 0;
    bool fromRim = false;
    Vec3 box{0};
    std::optional<Vec3> direction;  // Outwards without one.
    float spread = 0;               // Degrees to either side of it.
    bool worldSpace = false;        // Particles stay behind when the item moves.

    // What each particle is born with; curves run over the round.
    MinMaxCurve lifetime = 1;
    MinMaxCurve speed = 0;
    MinMaxCurve size = 1;  // The height; the width follows the sprite.
    MinMaxCurve rotation = 0;
    MinMaxCurve spin = 0;
    MinMaxGradient color;

    // What becomes of it. Size and colour are multiplied by these.
    Curve sizeOverLife{{0, 1}};
    Gradient colorOverLife{{0, {1, 1, 1, 0}}, {0.1f, Colors::White}, {0.55f, Colors::White}, {1, {1, 1, 1, 0}}};
    Vec3 gravity{0};
    float drag = 0;    // How fast it loses speed, per second.
    float swirl = 0;   // Degrees per second around the item.
    float wander = 0;  // The speed of a drift that changes by chance.
    // With it, the sprite's right end points along the path, and grows by the way covered in this many seconds.
    std::optional<float> stretch;

    // These two also reach the systems below the item. Play begins a new round, whether or not one is running.
    void Play();
    // The particles that are out live on.
    void Stop();

    bool IsEmitting() const { return clock_.has_value(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    bool SeenBy(const View& view) const override;
    void Draw(DrawList& list) override { DrawTinted(list, Colors::White); }

private:
    friend class ParticleGraphic;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;  // 0 to 1.
        float lifetime;
        float size;
        float angle;
        float spin;
        float noiseRow;
        Color color;
    };

    void DrawTinted(DrawList& list, Color tint);
    void Begin();
    void Step(float seconds);
    void Move(float seconds);
    void RunRounds(float seconds);
    void Emit(int count, float roundShare);
    Particle MakeParticle(float roundShare);
    float WorldUnit() const;

    std::vector<Particle> particles_;
    std::optional<float> clock_;  // Within the round; negative during the delay.
    bool burstIsDue_ = false;
    float owed_ = 0;  // The fraction of a particle that the rate has not paid out yet.
    std::optional<Vec3> lastOrigin_;
    support::Random random_{Id()};  // Its own, so that decoration never shifts the game's chance.
};

}  // namespace engine
