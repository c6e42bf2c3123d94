/*
 * Keeps a list of quads moving from a start to an end point, and in the derived class feeds that
 * list at a steady rate and in bursts. Each frame, Age first drops the quads whose life is over,
 * then wind and gravity shift the end points and the curves give each quad its place. PopulateMesh
 * draws from those stored places.
 */
#include "framework/widgets/UiParticle.h"

#include "engine/core/Time.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"

namespace Quorix {

using namespace engine;

DESCRIBE_COMPONENT(Quorix::UiSimpleParticle, UiQuadGraphic) {
    FIELDS(startLife, startSize, colorOverLife, sizeOverLife, rotateOverLife, velocityOverLife, windOverLife,
           gravityOverLife, noiseOverLife, OnQuadStop, OnParticleStop);
    OPERATIONS(Clear);
}
DESCRIBE_COMPONENT(Quorix::UiParticle, UiSimpleParticle) {
    FIELDS(playOnAwake, startColor, emitFrom, insideScale, outsideScale, rateOverTime, bursts);
    OPERATIONS(Play, Stop);
}

void UiSimpleParticle::OnCreate() {
    // A progress beyond 1 reads this curve backwards: with its last key at 1, a progress of 1.25
    // takes the swerve of 0.75.
    noiseOverLife.preWrap = noiseOverLife.postWrap = WrapMode::PingPong;
}

void UiSimpleParticle::Add(Vec2 startPoint, Vec2 endPoint, Color quadColor, float quadSize) {
    quads.push_back({.lifetime = Random::Range(startLife.x, startLife.y),
                     .noise = Random::Range(-1.0f, 1.0f),
                     .size = Random::Range(startSize.x, startSize.y) * quadSize,
                     .color = quadColor,
                     .start = Vec3(startPoint, 0),
                     .end = Vec3(endPoint, 0),
                     .right = LeftOf(Vec3(endPoint - startPoint, 0)),
                     .position = Vec3(startPoint, 0)});
}

void UiSimpleParticle::Add(Vec2 startPoint) {
    Add(startPoint, Vec2(0), Colors::White, 1);
    // Replaces the side worked out from end minus start, which is the negated start point here: a
    // start of (10, 0) gives (0, 1) instead of (0, -1).
    quads.back().right = LeftOf(Vec3(startPoint, 0));
}

void UiSimpleParticle::Clear() {
    quads.clear();
    MarkMeshDirty();
}

void UiSimpleParticle::OnFrame() {
    Age(quads, OnQuadStop, OnParticleStop);
    // Tested after Age, which may have removed the last quad and whose listeners may have cleared
    // or refilled the list.
    if (quads.empty()) return;
    const auto canvas = Canvas::Of(sceneItem());
    const float reach = 100 / (canvas ? canvas->ScaleFactor() : 1);
    for (Quad& quad : quads) {
        const Vec3 drift(windOverLife.Evaluate(quad.age), gravityOverLife.Evaluate(quad.age), 0);
        const float progress = velocityOverLife.Evaluate(quad.age);
        // Drift moves the end and not the quad, which shows only the share it has travelled: at a
        // progress of 0.25, an end pushed by 40 moves the quad by 10.
        quad.end += drift * reach * Time::Delta();
        quad.position = glm::mix(quad.start, quad.end, progress) +
                        quad.right * (quad.noise * reach * noiseOverLife.Evaluate(progress));
    }
}

void UiSimpleParticle::PopulateMesh(Mesh& mesh) {
    // The turn really is 360 radians for each unit of the curve; existing curves are drawn for that.
    for (const Quad& quad : quads)
        AddQuad(mesh, quad.position, quad.size * sizeOverLife.Evaluate(quad.age),
                360 * rotateOverLife.Evaluate(quad.age), quad.color * colorOverLife.Evaluate(quad.age));
}

void UiParticle::OnCreate() {
    UiSimpleParticle::OnCreate();
    if (playOnAwake) Play();
}

void UiParticle::Play() {
    playing = true;
    clock_.Restart();
}

void UiParticle::Stop(bool clearAll) {
    playing = false;
    if (clearAll) Clear();
}

void UiParticle::OnFrame() {
    // New quads go in before the base step, so they are aged and placed in their first frame.
    // After a stop, the quads still alive fly on.
    for (int due = playing ? clock_.TakeDue(rateOverTime, bursts) : 0; due > 0; --due) Emit();
    UiSimpleParticle::OnFrame();
}

void UiParticle::Emit() {
    const Vec2 size = Area().Size();
    const Vec2 point = emitFrom == EmitFrom::Eadge ? MathEx::RandomOnRectEdge(size) : MathEx::Randomize(size) * 0.5f;
    // With the default scales, a point of (40, 20) sends its quad from (20, 10) to (60, 30).
    Add(point * insideScale, point * outsideScale, startColor.Evaluate(Random::Value()), 1);
}

}  // namespace Quorix
