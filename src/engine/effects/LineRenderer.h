#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// What lines and trails have in common: a band that faces the viewer, with the texture stretched along it.
class RibbonRenderer : public Renderer {
public:
    float width = 0.1f;  // In world units.
    // Both run from 0 at the first point, or a trail's tail, to 1.
    Curve widthCurve{{0, 1}};
    Gradient color;

protected:
    RibbonRenderer() = default;
    void DrawThrough(DrawList& list, std::span<const Vec3> worldPoints) const;
};

// A band through given points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;

    void Draw(DrawList& list) override;
};

// A band along the way that its item came in the last `time` seconds. Disabling it wipes it out.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 0.3f;

    void OnLateFrame() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    std::deque<Mark> marks_;
};

}  // namespace engine
