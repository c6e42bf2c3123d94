#pragma once

#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace Quorix {

// A marker that a spline passes through, along the marker's z axis and with its y axis up.
class SplinePoint : public engine::Component {
public:
    bool autoPower = true;
    float power = 1;  // The length of its handles without `autoPower`.
};

// The stretch of a spline between two markers, sampled once.
class Section {
public:
    struct Point {
        float distance = 0;
        engine::Vec3 position;
        engine::Vec3 forward;
        engine::Vec3 upward;

        std::string ToString() const;
    };

    // Takes `parts` + 1 samples. Handles are `power` times the distance between the markers long.
    Section(float startDistance, const SplinePoint& start, const SplinePoint& end, int parts, float power);

    float Length() const { return endDistance - startDistance; }
    // The sample after which the distance lies.
    int GetPointIndex(float distance) const;
    // All zero with fewer than two samples.
    Point GetLocalPoint(float distance) const;
    std::string ToString() const;

    std::vector<Point> points;
    float startDistance;
    float endDistance;
};

// A path through the markers that are its item's children. It tells where a distance along it lies.
class Spline : public engine::Component {
public:
    bool automatic = true;  // Chooses the two below for each section, by its length and bend.
    int parts = 10;
    float power = 0.5f;
    float StartDistance = 0;  // What GetPoint calls the start.

    // Needed again after markers have moved.
    void Create();
    float Length() const { return sections.empty() ? 0 : sections.back().endDistance; }
    // Beyond an end these give that end. Without two markers a point is all zero, and GetSection throws.
    const Section& GetSection(float distance) const;
    Section::Point GetLocalPoint(float distance);
    Section::Point GetPoint(float distance);

private:
    void OnStart() override { Create(); }

    std::vector<Section> sections;
};

}  // namespace Quorix
