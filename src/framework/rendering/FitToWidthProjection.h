#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace Quorix {

// Makes a camera's field of view the angle from the screen's middle to its side, so that the view is equally wide on
// every screen and only the height follows the screen's shape.
class FitToWidthProjection : public engine::Component {
public:
    engine::Ref<engine::Camera> currCamera;  // The one on this item, if not given; without any it disables itself.

    // Fills in a missing camera: the first at or below this item, or else the main one.
    void Reset();
    // Runs by itself before the camera renders.
    void UpdateProjectionMatrix();

private:
    void OnStart() override;

    engine::Mat4 projMat{1};
};

}  // namespace Quorix
