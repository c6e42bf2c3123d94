/*
 * Splits particles between an emitter, which decides when, where and how fast they start, and a
 * renderer, which owns, moves and draws them. Each frame of play, the emitter asks its clock how
 * many are due and passes their drawn starting values to the renderer's Add. From then on the
 * renderer alone handles them, so stopping the emitter without clearing lets living particles
 * finish. An end point given to Play travels with each particle and switches it to the movement
 * that is pulled there.
 */
#include "framework/widgets/UiParticleEmitter.h"

#include "engine/animation/Noise.h"
#include "engine/core/Time.h"
#include "engine/templates/DescribeComponent.h"

namespace Quorix {

using namespace engine;

DESCRIBE_COMPONENT(Quorix::UiParticleRenderer, UiQuadGraphic) {
    FIELDS(colorOverLife, sizeOverLife, rotateOverLife, velocityOverLife, windOverLife, gravityOverLife, noiseAmplitude,
           noiseFrequency, destinationFactor, OnParticleDead, OnFinished);
    OPERATIONS(Clear);
}
DESCRIBE_COMPONENT(Quorix::UiParticleEmitter, Component) {
    FIELDS(particleRenderer, playOnAwake, loop, duration, startLifetime, startSize, startRotation, startSpeed,
           startColor);
    FIELDS(rateOverTime, bursts, emitShape, emitShapeRect, emitShapeCircle, emitFrom, overrideDirection);
    OPERATIONS(ResetAndPlay, Stop);
    type.Operation<+[](UiParticleEmitter& emitter) { emitter.Play(); }>("Play");
}

void UiParticleRenderer::Add(float lifetime, float size, float rotation, Color tint, Vec2 position, Vec2 velocity,
                             std::optional<Vec3> endPoint) {
    // The start point matters only to a particle with an end point, as the beginning of the line
    // it is drawn along; a free one leaves both at zero.
    const Vec3 place(position, 0);
    particles.push_back({.lifetime = lifetime,
                         .size = size,
                         .roation = rotation,
                         .color = tint,
                         .startPoint = endPoint ? place : Vec3(0),
                         .endPoint = endPoint.value_or(Vec3(0)),
                         .startSpeed = Vec3(velocity, 0),
                         .position = place,
                         .noise = {Random::Value(), Random::Value(), Random::Value(), Random::Value()},
                         .movementMode = endPoint ? MovementMode::GotoEnd : MovementMode::Free,
                         .drawnAt = place});
}

void UiParticleRenderer::Clear() {
    particles.clear();
    MarkMeshDirty();
}

void UiParticleRenderer::OnFrame() {
    Age(particles, OnParticleDead, OnFinished);
    // Done once a frame and not while drawing, because ComputeQuadPosition also advances the
    // particle. PopulateMesh only reads the stored result, so another rebuild does not move
    // anything.
    for (Particle& particle : particles) particle.drawnAt = ComputeQuadPosition(particle);
}

Vec3 UiParticleRenderer::ComputeQuadPosition(Particle& particle) const {
    // All motion curves share the particle's own noise.w as blend factor, so it keeps to one
    // course between their minimum and maximum for its whole life.
    const auto now = [&](const MinMaxCurve& value) { return value.Evaluate(particle.age, particle.noise.w); };
    const Vec3 before = particle.position;
    const Vec3 drift = Vec3(now(windOverLife), now(gravityOverLife), 0) * 10.0f;
    particle.position += (particle.startSpeed * now(velocityOverLife) + drift) * Time::UnscaledDelta();

    Vec3 centre = particle.position;
    if (particle.movementMode == MovementMode::GotoEnd) {
        // The pull counts twice: it picks a point on the line from start to end, then blends the
        // free position towards it. With a start of 0, an end of 100, a free position of 20 and a
        // pull of 0.5, the point is 50 and the centre 35. The stored position stays free of the
        // pull.
        const float pull = now(destinationFactor);
        centre = Lerp(centre, Vec3(Vec2(Lerp(particle.startPoint, particle.endPoint, pull)), 0), pull);
    }
    // A smoothed step per frame, used just for the side and strength of the swerve, so that a
    // sudden turn bends it gradually.
    particle.velocity = Lerp(particle.velocity, centre - before, 2 * Time::Delta());

    // The second coordinate differs from particle to particle, so neighbours of the same age do
    // not swerve in step.
    const float swerve = 2 * PerlinNoise(now(noiseFrequency) * particle.age, particle.noise.w * 10) - 1;
    return centre - LeftOf(particle.velocity) * (now(noiseAmplitude) * glm::length(particle.velocity) * swerve * 10);
}

void UiParticleRenderer::PopulateMesh(Mesh& mesh) {
    for (const Particle& each : particles)
        AddQuad(mesh, each.drawnAt, each.size * sizeOverLife.Evaluate(each.age, each.noise.x),
                each.roation + glm::radians(rotateOverLife.Evaluate(each.age, each.noise.y)),
                each.color * colorOverLife.Evaluate(each.age, each.noise.z));
}

void UiParticleEmitter::OnStart() {
    // Emit goes straight to the renderer, so one must be assigned or found here before particles
    // are due.
    if (!particleRenderer) particleRenderer = GetComponentInChildren<UiParticleRenderer>(true);
    if (playOnAwake) Play();
}

void UiParticleEmitter::Play(std::optional<Vec3> target) {
    // Playing without a target forgets an earlier one; a loop restarts through ResetAndPlay
    // instead and so keeps it.
    endPoint = target;
    ResetAndPlay();
}

void UiParticleEmitter::ResetAndPlay() {
    playTimer.Reset();
    clock_.Restart(99999);  // The first particle comes at once.
    playing = true;
}

void UiParticleEmitter::Stop(bool clearAll) {
    playing = false;
    if (clearAll && particleRenderer) particleRenderer->Clear();
}

void UiParticleEmitter::OnFrame() {
    if (!playing) return;
    // Looping restarts the bursts and the time at which the start curves are read. Without it,
    // playing ends here, yet the clock is still asked once more in this frame.
    if (playTimer.UnscaledTimer() > duration) SetPlaying(loop);
    for (int due = clock_.TakeDue(rateOverTime, bursts); due > 0; --due) Emit();
}

void UiParticleEmitter::Emit() {
    const auto draw = [time = playTimer.UnscaledTimer()](const MinMaxCurve& value) {
        return value.Evaluate(time, Random::Value());
    };
    const Vec2 origin = emitShape == EmitShape::Circle ? Vec2(emitShapeCircle) : emitShapeRect.Min();
    const Vec2 offset = RandomOffset();
    // The direction is normalised before the speed is applied, so an override sets only the angle:
    // drawn as (3, 4) with a speed of 50, it gives (30, 40).
    const Vec2 direction =
        overrideDirection.active ? Vec2{draw(overrideDirection.x), draw(overrideDirection.y)} : offset - origin;
    particleRenderer->Add(draw(startLifetime), draw(startSize), draw(startRotation),
                          startColor.Evaluate(Random::Value(), Random::Value()), origin + offset,
                          Normalized(direction) * draw(startSpeed), endPoint);
}

Vec2 UiParticleEmitter::RandomOffset() const {
    const Vec2 size = rectTransform()->Size();
    const bool onEdge = emitFrom == EmitFrom::Eadge;
    if (emitShape == EmitShape::Circle) {
        const Vec2 point = Random::InsideUnitCircle();
        // Each axis scales by itself, so a rectangle of 200 by 100 with a diameter of 1 gives an
        // ellipse with half axes of 100 and 50. Normalising pushes the point out to the rim.
        return size * (emitShapeCircle.z * 0.5f) * (onEdge ? Normalized(point) : point);
    }
    const Vec2 area = size * emitShapeRect.Size();
    return onEdge ? MathEx::RandomOnRectEdge(area) : MathEx::Randomize(area * 0.5f);
}

}  // namespace Quorix
