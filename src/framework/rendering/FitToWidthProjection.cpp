#include "framework/rendering/FitToWidthProjection.h"

#include "engine/render/Camera.h"
#include "engine/templates/DescribeComponent.h"

namespace Quorix {

using namespace engine;

DESCRIBE_COMPONENT(Quorix::FitToWidthProjection, Component) {
    FIELDS(currCamera);
}

void FitToWidthProjection::OnStart() {
    if (!currCamera) currCamera = GetComponent<Camera>();
    if (!currCamera) currCamera = Camera::Main();
    if (!currCamera) return SetEnabled(false);
    currCamera->preRender.AddListener([self = Ref(this)] {
        if (self && self->IsActiveAndEnabled()) self->Apply();
    });
    Apply();
}

void FitToWidthProjection::Apply() {
    const float scale = 1 / std::tan(glm::radians(currCamera->fieldOfView));
    projMat = currCamera->Projection();
    projMat[0][0] = scale;
    projMat[1][1] = scale * currCamera->Aspect();
    currCamera->SetProjection(projMat);
    currCamera->sortAlongAxis = true;
}

}  // namespace Quorix
