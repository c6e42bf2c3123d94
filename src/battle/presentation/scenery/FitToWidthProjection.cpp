#include "battle/presentation/scenery/FitToWidthProjection.h"

#include "engine/render/Camera.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(FitToWidthProjection, Component) {
    FIELDS(currCamera);
}

void FitToWidthProjection::OnStart() {
    if (!currCamera) currCamera = GetComponent<Camera>();
    if (!currCamera) currCamera = Camera::Main();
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

}  // namespace Lumo::Tarvelund
