#pragma once

#include <optional>
#include <vector>

#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {

// Looks along its item's z axis and fills the screen. Screen points are pixels from the bottom left; their z is the
// distance in front of the camera, in world units.
class Camera : public Component {
public:
    // The first enabled camera whose item has the tag "MainCamera"; it may be empty.
    static Ref<Camera> Main();
    // The enabled ones, in the order of drawing.
    static std::vector<Ref<Camera>> All();

    bool orthographic = false;
    float fieldOfView = 60;      // From the bottom to the top.
    float orthographicSize = 5;  // Half the height that it sees.
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;                   // A higher camera draws over a lower one.
    int cullingMask = -1;              // One bit for each layer that it sees.
    Color background = Colors::Black;  // The lowest camera's fills the screen.
    // Whether near and far are told by the distance along the view axis, and not by that from the camera. An
    // orthographic camera always does so.
    bool sortAlongAxis = false;

    // Raised once in every frame, whether or not it is drawn.
    Event<> preRender;
    Event<> postRender;

    float Aspect() const;
    bool SeesLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }

    Mat4 Projection() const;
    // Stands in for the projection that the fields give, until it is reset.
    void SetProjection(const Mat4& projection) { projection_ = projection; }
    void ResetProjection() { projection_.reset(); }
    View GetView() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Starts on the near plane; its direction has unit length.
    Ray ScreenPointToRay(Vec2 screen) const;
    // The width and height that the screen spans at that distance.
    Vec2 SpanAt(float distance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 ToEyeSpace(Vec3 screen) const;
    Mat4 WorldToEye() const;

    std::optional<Mat4> projection_;
};

}  // namespace engine
