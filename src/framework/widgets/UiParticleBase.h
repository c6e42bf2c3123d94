#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/Graphic.h"
#include "framework/toolkit/Utils.h"

// What the two families of UI particles have in common. Both live and emit in real time.
namespace Quorix {

// A graphic made of turned copies of one sprite, so that they sort, clip and scale with the UI.
class UiQuadGraphic : public engine::MeshGraphic {
public:
    std::shared_ptr<engine::Sprite> sprite;
    engine::Vec2 spriteSize{0};  // Half extents. An axis of 0 takes the graphic's own.

    UiQuadGraphic() { touchable = false; }
    const engine::Texture* MainTexture() const override;

protected:
    void AddQuad(engine::Mesh& mesh, engine::Vec3 centre, float size, float radians, engine::Color tint) const;
    // At right angles to `direction`, anticlockwise; zero for next to no direction.
    static engine::Vec3 LeftOf(engine::Vec3 direction);

    // Ages all, and removes those whose life is over. The listeners may add and clear.
    template <class Particle>
    void Age(std::vector<Particle>& all, const engine::Event<>& onEachEnd, const engine::Event<>& onLastEnd) {
        if (all.empty()) return;
        MarkMeshDirty();
        for (Particle& each : all) each.age = Older(each.age, each.lifetime);
        const auto ended = std::erase_if(all, [](const Particle& each) { return each.age > 1; });
        for (std::size_t i = 0; i < ended; ++i) onEachEnd.Invoke();
        if (all.empty()) onLastEnd.Invoke();
    }

private:
    static float Older(float age, float lifetime);
};

// Says how many particles are due in a frame: one at most for the rate, and one burst at most.
class EmissionClock {
public:
    // `headStart` seconds of the first interval count as over.
    void Restart(float headStart = 0);
    // A burst is {time, least count, greatest count}.
    int TakeDue(float rateOverTime, const std::vector<engine::Vec3>& bursts);

private:
    Utils::StopWatch rateTimer;
    Utils::StopWatch burstTimer;
    std::size_t burstIndex = 0;
};

}  // namespace Quorix
