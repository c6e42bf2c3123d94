/*
 * Turns a row of markers into a path that can be asked for the pose at a distance. Create makes
 * one Section for each pair of neighbouring markers, and each Section samples its Bezier curve
 * once, with distances that run on from the section before. A query first finds the section by its
 * end distance, then the two samples around the distance, and blends between them. Sections and
 * samples are in the spline's own space; GetPoint alone converts to world space.
 */
#include "framework/curves/Spline.h"

#include <algorithm>

#include "engine/templates/DescribeComponent.h"
#include "framework/curves/Bezier.h"
#include "framework/utility/TransformEx.h"
#include "support/Format.h"
#include "support/Numbers.h"

namespace Quorix {

using namespace engine;

namespace {

const Vec3 forwardAxis(0, 0, 1);
const Vec3 upAxis(0, 1, 0);

// Turns the direction evenly and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    // Without a direction at both ends there is no turn to work out, so the vectors are blended
    // directly.
    if (a == Vec3(0) || b == Vec3(0)) return Lerp(from, to, t);
    return glm::slerp(Quat(1, 0, 0, 0), Quat(a, b), Clamp01(t)) * a * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

// Keeps its item at a distance along a spline, to try one out.
class TestSpline : public Component {
public:
    Ref<Spline> spline;
    float distance = 0;

private:
    void OnFrame() override {
        if (!spline) return;
        const Section::Point point = spline->GetPoint(distance);
        transform().SetPosition(point.position);
        TransformEx::LookDirection(transform(), point.forward, point.upward);
    }
};

DESCRIBE_COMPONENT(Quorix::TestSpline, Component) {
    FIELDS(spline, distance);
}

DESCRIBE_COMPONENT(Quorix::SplinePoint, Component) {
    FIELDS(autoPower, power);
}

DESCRIBE_COMPONENT(Quorix::Spline, Component) {
    // The name `auto` is a C++ keyword, so the member has another name and its field is named by
    // hand.
    type.Field<&Spline::automatic>("auto");
    FIELDS(parts, power, StartDistance);
    OPERATIONS(Create);
}

std::string Section::Point::ToString() const {
    return support::Format("{0}|({1:0.00}, {2:0.00}, {3:0.00})", distance, position.x, position.y, position.z);
}

Section::Section(float startDistance, const SplinePoint& start, const SplinePoint& end, int parts, float power)
    : startDistance(startDistance), endDistance(startDistance) {
    // Local poses are read, so both markers need the same parent for the samples to share one
    // space.
    const Vec3 from = start.transform().LocalPosition();
    const Vec3 to = end.transform().LocalPosition();
    const Quat startTurn = start.transform().LocalRotation();
    const Quat endTurn = end.transform().LocalRotation();
    const auto handle = [&](const SplinePoint& marker) {
        return marker.autoPower ? glm::distance(from, to) * power : marker.power;
    };

    for (int i = 0; i <= parts; ++i) {
        const float t = InverseLerp(0, static_cast<float>(parts), static_cast<float>(i));
        const Vec3 position = Bezier::GetPoint(from, startTurn * forwardAxis * handle(start), to,
                                               endTurn * -forwardAxis * handle(end), t);
        // The first sample has no predecessor and adds nothing, so it lies at `startDistance`.
        // Lengths are sums of straight steps between samples, and more parts follow the curve more
        // closely.
        const Vec3 step = position - (points.empty() ? position : points.back().position);
        endDistance += glm::length(step);
        // The ends take the marker's own direction, so two sections that meet at a marker agree
        // there. In between it is the direction from the previous sample.
        const Vec3 forward = i == 0 ? startTurn * forwardAxis : i == parts ? endTurn * forwardAxis : Normalized(step);
        points.push_back({endDistance, position, forward, Slerp(startTurn * upAxis, endTurn * upAxis, t)});
    }
}

int Section::GetPointIndex(float distance) const {
    if (points.size() < 2) return 0;
    // The first and last samples are left out of the search, so the index and the one after it are
    // both valid. With samples at 0, 2, 4 and 6, a distance of 3 gives 1, -1 gives 0 and 9 gives
    // 2.
    const auto next = std::ranges::lower_bound(points.begin() + 1, points.end() - 1, distance, {}, &Point::distance);
    return static_cast<int>(next - points.begin()) - 1;
}

Section::Point Section::GetLocalPoint(float distance) const {
    if (points.size() < 2) return {};
    const int index = GetPointIndex(distance);
    const Point& a = points[index];
    const Point& b = points[index + 1];
    const float t = InverseLerp(a.distance, b.distance, distance);
    // The distance is returned as it was asked for, even when it lies beyond an end.
    return {distance, Lerp(a.position, b.position, t), Slerp(a.forward, b.forward, t), Slerp(a.upward, b.upward, t)};
}

std::string Section::ToString() const {
    return support::Format("{0:00.00}    {1:00.00}    {2:00}", startDistance, endDistance, points.size());
}

void Spline::Create() {
    // Length() reads the last section, so the old ones must go before new ones take their start
    // from it.
    sections.clear();
    const auto markers = GetComponentsInChildren<SplinePoint>();
    for (size_t i = 1; i < markers.size(); ++i) {
        const Transform& a = markers[i - 1]->transform();
        const Transform& b = markers[i]->transform();
        const float span = glm::distance(a.Position(), b.Position());
        // This is 0 for markers that face the same way, 0.5 at a right angle and 1 when they are
        // opposed.
        const float bend = (1 - glm::dot(a.Rotation() * forwardAxis, b.Rotation() * forwardAxis)) / 2;
        // Long spans get fewer samples per unit. A straight span of 10 gives 12 samples and one of
        // 100 gives 39; a right angle raises the 12 to 16. Without `automatic`, `parts` counts
        // samples, so 10 of them make 9 steps.
        const int samples =
            automatic ? support::RoundToInt(span * ((span + 30) / (span + 0.1f) * 0.3f) * (1 + 0.75f * bend)) : parts;
        sections.emplace_back(Length(), *markers[i - 1], *markers[i], samples - 1,
                              automatic ? 0.25f + 0.5f * bend : power);
    }
}

const Section& Spline::GetSection(float distance) const {
    // End distances never fall from one section to the next, as the search requires. A distance
    // exactly on a join belongs to the earlier section.
    const auto found = std::ranges::lower_bound(sections, distance, {}, &Section::endDistance);
    return found != sections.end() ? *found : sections.at(sections.size() - 1);
}

Section::Point Spline::GetLocalPoint(float distance) {
    // This lets a query work before OnStart has run. With fewer than two markers there is still no
    // section, and the next call tries again.
    if (sections.empty()) Create();
    return sections.empty() ? Section::Point{} : GetSection(distance).GetLocalPoint(distance);
}

Section::Point Spline::GetPoint(float distance) {
    // With a StartDistance of 2, a distance of 5 is looked up at 3. The item's scale moves the
    // resulting position, but distances are measured without it.
    const Section::Point local = GetLocalPoint(distance - StartDistance);
    const Quat turn = transform().Rotation();
    return {distance, transform().TransformPoint(local.position), turn * local.forward, turn * local.upward};
}

}  // namespace Quorix
