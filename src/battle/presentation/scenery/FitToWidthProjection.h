#pragma once

#include "app/Tarvelund.h"

namespace engine {
class Camera;
}

namespace Lumo::Tarvelund {

// Makes a camera's field of view the angle from the screen's middle to its side, so that the board is equally wide on
// every screen and only the height follows the screen's shape.
class FitToWidthProjection : public Component {
public:
    Ref<Camera> currCamera;  // The one on the same item, or else the main one, unless the template says otherwise.

private:
    void OnStart() override;
    void Apply();

    Mat4 projMat{1};
};

}  // namespace Lumo::Tarvelund
