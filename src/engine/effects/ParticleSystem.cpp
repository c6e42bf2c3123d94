/*
 * Simulates particles and draws them as quads that face the viewer. Each late frame takes a step
 * that first moves the particles that are out and then lets the round's clock emit new ones;
 * drawing only reads the result. An empty clock means that nothing is being emitted, though
 * particles may still be out. With worldSpace off, positions and velocities stay in the item's
 * space until they are drawn; with it on, they are converted at birth.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/animation/Noise.h"
#include "engine/core/Time.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The floor for a round and for a lifetime, since both are divided by.
constexpr float shortestTime = 0.01f;
constexpr float prewarmStep = 0.1f;

Quat TurnAboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

// Stands for the item's particle systems among the graphics of a canvas.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { touchable = false; }

    void Draw(DrawList& list, const Mat4&, Paint paint) override {
        for (const auto system : sceneItem().GetComponents<ParticleSystem>())
            system->DrawTinted(list, paint.tint * color);
    }
};

DESCRIBE_COMPONENT(ParticleGraphic, Graphic) {}

DESCRIBE_COMPONENT(ParticleSystem, Renderer) {
    FIELDS(sprite, burst, rate, duration, delay, loop, prewarm, playOnEnable, maxParticles);
    FIELDS(radius, fromRim, box, direction, spread, worldSpace);
    FIELDS(lifetime, speed, size, rotation, spin, color);
    FIELDS(sizeOverLife, colorOverLife, gravity, drag, swirl, wander, stretch);
    type.Operation<&ParticleSystem::Play>("PlayParticles");
    type.Operation<&ParticleSystem::Stop>("StopParticles");
}

void ParticleSystem::Play() {
    for (const auto system : GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto system : GetComponentsInChildren<ParticleSystem>()) system->clock_.reset();
}

void ParticleSystem::Begin() {
    // With a delay of 2 the clock starts at -2, and nothing comes out until it reaches 0.
    clock_ = -delay;
    burstIsDue_ = true;
}

void ParticleSystem::OnCreate() {
    if (rectTransform() && !GetComponent<ParticleGraphic>()) sceneItem().AddComponent<ParticleGraphic>();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    clock_.reset();
    lastOrigin_.reset();
}

// Nothing is emitted before this, so whoever made the item has placed it by then.
void ParticleSystem::OnLateFrame() {
    // Forgetting the origin lets the next start prewarm again and keeps its particles from being
    // strewn back to the old place.
    if (!clock_ && particles_.empty()) return lastOrigin_.reset();
    if (prewarm && loop && !lastOrigin_) {
        // The first step sets lastOrigin_, so this is not repeated in the next frame. A lifetime
        // of 2.05 gives 20 steps.
        const auto steps = static_cast<int>(lifetime.Evaluate(0, 1) / prewarmStep);
        for (int step = 0; step < steps; ++step) Step(prewarmStep);
    }
    Step(Time::Delta());
}

void ParticleSystem::Step(float seconds) {
    // Moving comes first, so new particles are not aged in the step that emits them.
    Move(seconds);
    RunRounds(seconds);
    lastOrigin_ = transform().Position();
}

void ParticleSystem::Move(float seconds) {
    const float unit = worldSpace ? WorldUnit() : 1;
    const Vec3 center = worldSpace ? transform().Position() : Vec3(0);
    const Quat turn = TurnAboutZ(swirl * seconds);
    // Exponential decay makes the loss independent of the step: two steps of 0.05 keep the same
    // share as one of 0.1.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds / particle.lifetime;
        particle.angle += particle.spin * seconds;
        particle.velocity = (particle.velocity + gravity * (unit * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        if (swirl != 0) {
            particle.position = center + turn * (particle.position - center);
            particle.velocity = turn * particle.velocity;
        }
        if (wander != 0) {
            const float course = 720 * PerlinNoise(particle.age * particle.lifetime * 0.5f, particle.noiseRow);
            particle.position += Vec3(Heading(course), 0) * (wander * unit * seconds);
        }
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleSystem::RunRounds(float seconds) {
    if (!clock_) return;
    const float length = std::max(duration, shortestTime);
    // Time spent in the delay earns nothing: from -0.05 to 0.05 the rate is paid for 0.05 seconds
    // only.
    const float before = std::max(*clock_, 0.f);
    *clock_ += seconds;
    if (*clock_ < 0) return;

    if (std::exchange(burstIsDue_, false)) Emit(burst, 0);
    // A loop also pays for the time past the end, because Repeat carries it into the next round:
    // from 0.9 to 1.1 in a round of 1 pays for 0.2, and the next step goes on from 0.1. A single
    // round stops at its length.
    owed_ += rate * ((loop ? *clock_ : std::min(*clock_, length)) - before);
    const auto due = static_cast<int>(owed_);
    // With 2.5 owed, 2 come out and 0.5 is kept for the next step.
    owed_ -= static_cast<float>(due);
    Emit(due, before / length);

    if (*clock_ < length) return;
    clock_ = loop ? std::optional(Repeat(*clock_, length)) : std::nullopt;
    burstIsDue_ = true;
}

void ParticleSystem::Emit(int count, float roundShare) {
    // Particles over the limit are dropped, not made up for later; a negative count emits none.
    count = std::min(count, maxParticles - ParticleCount());
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles_.emplace_back(MakeParticle(roundShare));
        if (!worldSpace) continue;
        // Strewn along the way that the item came since the last step, so that a fast one leaves no gaps.
        const Vec3 origin = transform().Position();
        // With a rate of 0 there is only the burst, which is not strewn but starts around the
        // present place.
        const Vec3 wayBack = rate > 0 ? lastOrigin_.value_or(origin) - origin : Vec3(0);
        particle.position = transform().TransformPoint(particle.position) + wayBack * random_.NextFloat();
        particle.velocity = transform().TransformVector(particle.velocity);
    }
}

ParticleSystem::Particle ParticleSystem::MakeParticle(float roundShare) {
    const auto pick = [&](const auto& range) { return range.Evaluate(roundShare, random_.NextFloat()); };
    const auto within = [&](float span) { return span * random_.NextFloat(-0.5f, 0.5f); };

    const Vec3 outwards(Heading(random_.NextFloat(0, 360)), 0);
    // The root spreads particles evenly over the disc's area; without it they would crowd at the
    // centre. A draw of 0.25 gives half the radius.
    const float distance = fromRim ? radius : radius * std::sqrt(random_.NextFloat());
    // A spread of 30 gives a span of 60, thus -30 to 30 degrees.
    const Vec3 heading = TurnAboutZ(within(2 * spread)) * Normalized(direction.value_or(outwards));
    return {
        .position = outwards * distance + Vec3{within(box.x), within(box.y), within(box.z)},
        .velocity = heading * pick(speed),
        .age = 0,
        .lifetime = std::max(pick(lifetime), shortestTime),
        .size = pick(size),
        .angle = pick(rotation),
        .spin = pick(spin),
        .noiseRow = random_.NextFloat(0, 200),
        .color = pick(color),
    };
}

float ParticleSystem::WorldUnit() const {
    return glm::length(transform().TransformVector({0, 1, 0}));
}

bool ParticleSystem::SeenBy(const View& view) const {
    // On a UI rectangle the ParticleGraphic draws the particles instead.
    return !particles_.empty() && !rectTransform() && Renderer::SeenBy(view);
}

void ParticleSystem::DrawTinted(DrawList& list, Color tint) {
    if (particles_.empty()) return;
    const View& view = list.GetView();
    const Mat4 toWorld = worldSpace ? Mat4(1) : transform().LocalToWorld();
    const float unit = WorldUnit();
    const float aspect = sprite ? sprite->Size().x / sprite->Size().y : 1;

    static Mesh mesh;
    mesh.Clear();
    for (const Particle& particle : particles_) {
        const float height = particle.size * sizeOverLife.Evaluate(particle.age) * unit;
        float width = height * aspect;
        Vec2 axis = Heading(particle.angle);
        if (stretch) {
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            const Vec2 seen(glm::dot(velocity, view.right), glm::dot(velocity, view.up));
            width += glm::length(seen) * *stretch;
            // A particle that heads straight for the viewer has no direction on the screen and
            // keeps its own angle.
            if (const Vec2 along = Normalized(seen); along != Vec2(0)) axis = along;
        }
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const Vec3 right = (view.right * axis.x + view.up * axis.y) * (width / 2);
        const Vec3 up = (view.up * axis.x - view.right * axis.y) * (height / 2);
        const Color shade = particle.color * colorOverLife.Evaluate(particle.age);
        mesh.AddQuad({{{center - right - up, {0, 0}, shade},
                       {center - right + up, {0, 1}, shade},
                       {center + right + up, {1, 1}, shade},
                       {center + right - up, {1, 0}, shade}}});
    }
    Paint paint = GetPaint();
    paint.tint = tint;
    if (sprite) paint.texture = sprite->texture.get();
    // The corners are already in world space, hence the identity matrix.
    list.Add(mesh, Mat4(1), paint);
}

}  // namespace engine
