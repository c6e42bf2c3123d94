#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/SceneItem.h"

namespace engine {

class DrawList;
class Material;
class Texture;
struct Paint;

// Something that the canvas above it draws in the item's rectangle: after its parent and its earlier siblings.
class Graphic : public Component {
public:
    Color color;
    std::shared_ptr<Material> material;  // None for the default.
    bool touchable = true;               // Whether its rectangle catches the pointer.

    // The item's rectangle, in its own space.
    Rect Area() const;

    // `paint` carries the material, and the tint of the groups and controls above; `color` is still to be applied.
    virtual void Draw(DrawList& list, const Mat4& toWorld, Paint paint) = 0;
};

// A graphic made of triangles, which are kept until its rectangle changes or it asks for new ones.
class MeshGraphic : public Graphic {
public:
    void MarkMeshDirty() { isDirty_ = true; }
    const Mesh& CurrentMesh();

    // None for plain white.
    virtual const Texture* MainTexture() const { return nullptr; }
    void Draw(DrawList& list, const Mat4& toWorld, Paint paint) override;

protected:
    // Fills the empty `mesh`. Its vertex colours are multiplied by `color` when it is drawn.
    virtual void PopulateMesh(Mesh& mesh) = 0;
    // For a graphic with public fields that shape its mesh: whether they changed since this was last asked.
    virtual bool TakeChanges() { return false; }

private:
    Mesh mesh_;
    Rect meshArea_;
    bool isDirty_ = true;
};

}  // namespace engine
