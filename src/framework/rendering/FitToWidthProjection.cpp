/*
 * Rewrites the two scale entries of a camera's projection at the start and again before each
 * render, while the component is enabled.
 */
#include "framework/rendering/FitToWidthProjection.h"

#include "engine/render/Camera.h"
#include "engine/templates/DescribeComponent.h"

namespace Quorix {

using namespace engine;

DESCRIBE_COMPONENT(Quorix::FitToWidthProjection, Component) {
    FIELDS(currCamera);
}

void FitToWidthProjection::Reset() {
    if (!currCamera) currCamera = GetComponentInChildren<Camera>(true);
    if (!currCamera) currCamera = Camera::Main();
}

void FitToWidthProjection::OnStart() {
    if (!currCamera) currCamera = GetComponent<Camera>();
    if (!currCamera) return SetEnabled(false);
    currCamera->preRender.AddListener([self = Ref(this)] {
        if (self && self->IsActiveAndEnabled()) self->UpdateProjectionMatrix();
    });
    UpdateProjectionMatrix();
}

void FitToWidthProjection::UpdateProjectionMatrix() {
    // At 45 degrees the scale is 1, so the view reaches as far sideways as it is deep; an aspect
    // of 2 then doubles the vertical scale and halves the height.
    const float scale = 1 / std::tan(glm::radians(currCamera->fieldOfView));
    // Begins with the camera's own matrix, so that the depth entries stay as they are.
    projMat = currCamera->Projection();
    projMat[0][0] = scale;
    projMat[1][1] = scale * currCamera->Aspect();
    currCamera->SetProjection(projMat);
    currCamera->sortAlongAxis = true;
}

}  // namespace Quorix
