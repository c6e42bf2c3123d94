/*
 * Builds sprite quads from a centre, a size and an angle, ages particles by unscaled time, and
 * counts how many are due. An EmissionClock is restarted when playing begins and then asked once a
 * frame.
 */
#include "framework/widgets/UiParticleBase.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"

namespace Quorix {

using namespace engine;

DESCRIBE_COMPONENT(Quorix::UiQuadGraphic, MeshGraphic) {
    FIELDS(sprite, spriteSize);
}

const Texture* UiQuadGraphic::MainTexture() const {
    return sprite ? sprite->texture.get() : nullptr;
}

void UiQuadGraphic::AddQuad(Mesh& mesh, Vec3 centre, float size, float radians, Color tint) const {
    const Vec2 own = Area().Size() * 0.5f;
    const Vec2 half = Vec2(spriteSize.x > 0 ? spriteSize.x : own.x, spriteSize.y > 0 ? spriteSize.y : own.y) * size;
    const Vec2 across(std::cos(radians), std::sin(radians));
    const Vec2 up(-across.y, across.x);
    const auto corner = [&](Vec2 uv) {
        // Maps uv from 0..1 to -1..1 around the centre, so (1, 0) becomes (half.x, -half.y) before
        // the turn.
        const Vec2 offset = (uv * 2.0f - 1.0f) * half;
        return Vertex{centre + Vec3(across * offset.x + up * offset.y, 0), sprite ? uv : Vec2(0), tint};
    };
    mesh.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

Vec3 UiQuadGraphic::LeftOf(Vec3 direction) {
    return Normalized(Vec3(-direction.y, direction.x, 0));
}

float UiQuadGraphic::Older(float age, float lifetime) {
    // Age removes whatever is past 1, so the 2 ends a particle without a lifetime at its first
    // ageing, and no division by zero takes place.
    return lifetime > 0 ? age + Time::UnscaledDelta() / lifetime : 2;
}

void EmissionClock::Restart(float headStart) {
    rateTimer.Reset(-headStart);
    burstTimer.Reset();
    burstIndex = 0;
}

int EmissionClock::TakeDue(float rateOverTime, const std::vector<Vec3>& bursts) {
    int due = 0;
    if (rateOverTime > 0 && rateTimer.UnscaledTimer() > 1 / rateOverTime) {
        // The surplus is dropped: at a rate of 10, a frame of 0.5 seconds yields one particle and
        // not five.
        rateTimer.Reset();
        ++due;
    }
    // Bursts go off in list order and once per Restart, so an early one listed behind a late one
    // waits for it. Counts round up: a draw of 2.3 gives 3.
    if (burstIndex < bursts.size() && burstTimer.UnscaledTimer() >= bursts[burstIndex].x) {
        const Vec3& burst = bursts[burstIndex++];
        due += std::max(0, static_cast<int>(std::ceil(Random::Range(burst.y, burst.z))));
    }
    return due;
}

}  // namespace Quorix
