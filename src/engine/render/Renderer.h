#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// A drawable in the world, with a list of materials that is never empty. It shares them until it changes one.
class Renderer : public Drawable {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    bool oneSided = false;  // Invisible from behind.

    // This renderer's own copy, to change; ask for it anew each time. Throws on a bad slot.
    Material& GetMaterial(int slot = 0);
    const Material& SharedMaterial(int slot = 0) const;
    // None stands for the default material.
    void SetMaterial(std::shared_ptr<Material> material, int slot = 0);
    int MaterialCount() const { return static_cast<int>(materials_.size()); }
    // Whether `slot` names one of the materials: a slot that templates give is checked with this, from both sides.
    bool HasMaterial(int slot) const { return slot >= 0 && slot < MaterialCount(); }
    const Materials& SharedMaterials() const { return materials_; }
    void SetMaterials(Materials materials);

    // These are about the first material.
    Color MaterialColor() const { return SharedMaterial().color; }
    void SetMaterialColor(Color color);
    const std::shared_ptr<Texture>& MainTexture() const { return SharedMaterial().main.texture; }
    void SetMainTexture(std::shared_ptr<Texture> texture);

    int RenderQueue() const override { return SharedMaterial().renderQueue; }

protected:
    Paint GetPaint(int slot = 0) const { return {.material = &SharedMaterial(slot), .oneSided = oneSided}; }

private:
    static const std::shared_ptr<Material>& DefaultMaterial();

    Materials materials_{DefaultMaterial()};
};

// Holds the mesh for the MeshRenderer on its item.
class MeshFilter : public Component {
public:
    // May be shared, with other items and with the asset cache.
    std::shared_ptr<Mesh> mesh;

    // The mesh to change in place: one that anything else holds too becomes a copy of this filter's own first, as
    // Renderer::GetMaterial does for materials. An empty one is made if there is none.
    Mesh& OwnMesh();
};

// Draws its item's mesh once with each material; without a MeshFilter, a quad of one unit.
class MeshRenderer : public Renderer {
public:
    void Draw(DrawList& list) override;
    bool InView(const View& view) override;

private:
    const Mesh* FindMesh() const;
};

// Draws a sprite with its pivot on the item.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    // In world units. A side of 0 follows the sprite's proportions; two of them give its own size. A sprite with
    // borders is sliced.
    Vec2 size{0};

    void Draw(DrawList& list) override;
    bool InView(const View& view) override;

private:
    const Mesh& BuildMesh() const;
};

}  // namespace engine
