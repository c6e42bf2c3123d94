/*
 * Gathers points and has them drawn as bands that face the viewer. Lines take theirs from a field
 * and trails from marks left as the item moves; both end in DrawThrough, which expects world
 * space. OnLateFrame records and expires the marks, and Draw only reads them.
 */
#include "engine/effects/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/effects/Ribbon.h"
#include "engine/templates/DescribeComponent.h"

namespace engine {

DESCRIBE_COMPONENT(RibbonRenderer, Renderer) {
    FIELDS(width, widthCurve, color);
}

DESCRIBE_COMPONENT(LineRenderer, RibbonRenderer) {
    FIELDS(positions, useWorldSpace);
}

DESCRIBE_COMPONENT(TrailRenderer, RibbonRenderer) {
    FIELDS(time);
}

void RibbonRenderer::DrawThrough(DrawList& list, std::span<const Vec3> worldPoints) const {
    // One mesh serves every line and trail, so it must be emptied before each use.
    static Mesh mesh;
    mesh.Clear();
    AddRibbon(mesh, worldPoints, list.GetView().forward, width, widthCurve, color);
    list.Add(mesh, Mat4(1), GetPaint());
}

void LineRenderer::Draw(DrawList& list) {
    if (useWorldSpace) return DrawThrough(list, positions);
    std::vector<Vec3> points;
    points.reserve(positions.size());
    for (const Vec3& position : positions) points.push_back(transform().TransformPoint(position));
    DrawThrough(list, points);
}

void TrailRenderer::OnLateFrame() {
    const Vec3 position = transform().Position();
    // An item at rest adds no marks, so its trail shrinks from the tail until only the last mark
    // is left.
    if (marks_.empty() || marks_.back().position != position) marks_.push_back({position, Time::Now()});
    while (marks_.size() > 1 && marks_.front().time < Time::Now() - time) marks_.pop_front();
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    marks_.clear();
}

void TrailRenderer::Draw(DrawList& list) {
    std::vector<Vec3> points;
    points.reserve(marks_.size());
    for (const Mark& mark : marks_) points.push_back(mark.position);
    DrawThrough(list, points);
}

}  // namespace engine
