/*
 * Gives graphics their rectangle, and keeps a mesh graphic's triangles from one draw to the next
 * until something that shapes them changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/templates/DescribeComponent.h"

namespace engine {

DESCRIBE_COMPONENT(Graphic, Component) {
    FIELDS(color, material, touchable);
}

DESCRIBE_COMPONENT(MeshGraphic, Graphic) {}

Rect Graphic::Area() const {
    const RectTransform* rect = transform().AsRect();
    return rect ? rect->LocalRect() : Rect{};
}

const Mesh& MeshGraphic::CurrentMesh() {
    const Rect area = Area();
    // TakeChanges stands first so that it is asked each time: skipped by the ||, it would report
    // an old change later and cause a needless rebuild.
    if (TakeChanges() || isDirty_ || area != meshArea_) {
        isDirty_ = false;
        meshArea_ = area;
        mesh_.Clear();
        PopulateMesh(mesh_);
    }
    return mesh_;
}

void MeshGraphic::Draw(DrawList& list, const Mat4& toWorld, Paint paint) {
    paint.tint = paint.tint * color;
    paint.texture = MainTexture();
    list.Add(CurrentMesh(), toWorld, paint);
}

}  // namespace engine
