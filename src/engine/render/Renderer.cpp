/*
 * Describes the renderers to the templates and draws meshes and sprites through their material
 * slots. Materials are shared until they are changed: reading goes through SharedMaterial, while a
 * change goes through GetMaterial, which first gives the slot a copy of its own. The setters never
 * leave a slot null or the list empty, so the first material can be read without a test.
 */
#include "engine/render/Renderer.h"

#include "engine/templates/DescribeComponent.h"

namespace engine {
namespace {

std::shared_ptr<Material> FirstMaterial(const Renderer& renderer) {
    return renderer.SharedMaterials().front();
}

void SetFirstMaterial(Renderer& renderer, std::shared_ptr<Material> material) {
    renderer.SetMaterial(std::move(material));
}

template <auto field>
auto MaterialField(const Renderer& renderer) {
    return renderer.SharedMaterial().*field;
}

template <auto field>
void SetMaterialField(Renderer& renderer, decltype(MaterialField<field>(renderer)) value) {
    // Setting an equal value must not reach GetMaterial, which would copy a shared material for
    // nothing.
    if (value != MaterialField<field>(renderer)) renderer.GetMaterial().*field = value;
}

}  // namespace

DESCRIBE_COMPONENT(Renderer, Drawable) {
    FIELDS(oneSided);
    type.Property<&Renderer::SharedMaterials, &Renderer::SetMaterials>("materials");
    type.Property<FirstMaterial, SetFirstMaterial>("material");
    type.Property<&Renderer::MaterialColor, &Renderer::SetMaterialColor>("materialColor");
    type.Property<&Renderer::MainTexture, &Renderer::SetMainTexture>("texture");
    type.Property<MaterialField<&Material::gray>, SetMaterialField<&Material::gray>>("gray");
    type.Property<MaterialField<&Material::opacity>, SetMaterialField<&Material::opacity>>("opacity");
}

DESCRIBE_COMPONENT(MeshFilter, Component) {
    FIELDS(mesh);
}

DESCRIBE_COMPONENT(MeshRenderer, Renderer) {}

DESCRIBE_COMPONENT(SpriteRenderer, Renderer) {
    FIELDS(sprite, color, size);
}

Material& Renderer::GetMaterial(int slot) {
    auto& material = materials_.at(slot);
    // Any other holder counts, so a change made through one renderer does not show in the others.
    // The reference is good until the slot is given another material.
    if (material.use_count() > 1) material = material->Copy();
    return *material;
}

const Material& Renderer::SharedMaterial(int slot) const {
    return *materials_.at(slot);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material, int slot) {
    // Null stands for the default material. This does not add slots: one that does not exist
    // throws.
    if (!material) material = DefaultMaterial();
    materials_.at(slot) = std::move(material);
}

void Renderer::SetMaterials(Materials materials) {
    materials_ = std::move(materials);
    // An empty list gets one null slot, which the next line fills with the default material.
    if (materials_.empty()) materials_.emplace_back();
    std::ranges::replace(materials_, std::shared_ptr<Material>(), DefaultMaterial());
}

void Renderer::SetMaterialColor(Color color) {
    SetMaterialField<&Material::color>(*this, color);
}

void Renderer::SetMainTexture(std::shared_ptr<Texture> texture) {
    if (texture != MainTexture()) GetMaterial().main.texture = std::move(texture);
}

const std::shared_ptr<Material>& Renderer::DefaultMaterial() {
    // This pointer is itself a holder, so GetMaterial finds the default material shared and copies
    // it instead of changing it for everyone.
    static const auto material = std::make_shared<Material>();
    return material;
}

// Like GetMaterial, but for the mesh: a missing one is created empty, and one that is held
// elsewhere is copied before the caller may change it.
Mesh& MeshFilter::OwnMesh() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    if (mesh.use_count() > 1) mesh = std::make_shared<Mesh>(*mesh);
    return *mesh;
}

void MeshRenderer::Draw(DrawList& list) {
    const Mesh* mesh = FindMesh();
    // Each slot draws the whole mesh again, so two materials lay it down twice, the second after
    // the first.
    for (int slot = 0; mesh && slot < MaterialCount(); ++slot) {
        list.Add(*mesh, transform().LocalToWorld(), GetPaint(slot));
    }
}

bool MeshRenderer::InView(const View& view) {
    const Mesh* mesh = FindMesh();
    return mesh && view.Sees(*mesh, transform().LocalToWorld());
}

const Mesh* MeshRenderer::FindMesh() const {
    static const auto quad = Mesh::Quad();
    const auto filter = GetComponent<MeshFilter>();
    // Without a filter the unit quad is drawn, but a filter that has no mesh draws nothing.
    return filter ? filter->mesh.get() : quad.get();
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    Paint paint = GetPaint();
    paint.texture = sprite->texture.get();
    // The renderer's colour travels in the paint, so tinting a sprite does not copy its material.
    paint.tint = color;
    list.Add(BuildMesh(), transform().LocalToWorld(), paint);
}

bool SpriteRenderer::InView(const View& view) {
    return sprite && view.Sees(BuildMesh(), transform().LocalToWorld());
}

// The result holds until the next call on any sprite renderer.
const Mesh& SpriteRenderer::BuildMesh() const {
    const Vec2 natural = sprite->PixelSize() / sprite->PixelsPerUnit();
    // A zero in size means that side follows the other in proportion. For a sprite of 200 x 100
    // pixels at 100 per unit, the natural size is 2 x 1: a size of (4, 0) gives a scale of (2, 2)
    // and shows 4 x 2, and (0, 0) shows 2 x 1.
    Vec2 scale = size / natural;
    if (scale.x == 0) scale.x = scale.y == 0 ? 1 : scale.y;
    if (scale.y == 0) scale.y = scale.x;
    const Vec2 shown = natural * scale;

    static Mesh mesh;
    mesh.Clear();
    // The pivot lands on the item's origin: shown at 4 x 2 with the pivot (0.5, 0), the sprite
    // spans -2 to 2 across and 0 to 2 upwards. Borders keep their natural width however far the
    // size stretches the rest, as long as they fit.
    mesh.AddSliced(Rect::FromCorners(-sprite->pivot * shown, (1.f - sprite->pivot) * shown), *sprite,
                   1 / sprite->PixelsPerUnit());
    return mesh;
}

}  // namespace engine
