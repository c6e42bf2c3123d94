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
    engine::Ref<engine::Camera>
        currCamera;  // The one on the same item, or else the main one, unless the template says otherwise.

private:
    void OnStart() override;
    void Apply();

    engine::Mat4 projMat{1};
};

}  // namespace Quorix
