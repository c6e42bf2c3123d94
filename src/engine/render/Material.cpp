/*
 * Lets a material's values be reached by name, from code or from a data file. A few names lead to
 * the fields, and any other name to one of three maps, one for each type of value. Getting a
 * missing float or colour gives zeros and stores nothing, while setting one, or asking for a
 * texture, creates the entry.
 */
#include "engine/render/Material.h"

#include "engine/templates/Codec.h"

namespace engine {
namespace {

// Serves both constant and changeable materials.
auto FloatField(auto& material, std::string_view property) -> decltype(&material.gray) {
    // Null tells the caller that the name belongs in the map of floats.
    if (property == "_Gray") return &material.gray;
    if (property == "_Opacity") return &material.opacity;
    if (property == "_Offset_x") return &material.blurStep.x;
    if (property == "_Offset_y") return &material.blurStep.y;
    return nullptr;
}

}  // namespace

void Codec<Material>::Read(Material& material, const Data& data, const ReadContext& context) {
    // Only the entries that are present are read, so a field that is not mentioned keeps the value
    // it had.
    for (const Data& entry : data.Entries()) {
        auto read = [&]<class T>(std::string_view key, T& field) {
            // The result says whether the key matched, which ends the chain of reads below at the
            // first match.
            if (entry.key == key) Codec<T>::Read(field, entry, context);
            return entry.key == key;
        };
        if (read("shader", material.shader) || read("color", material.color) ||
            read("texture", material.main.texture) || read("offset", material.main.offset) ||
            read("scale", material.main.scale) || read("mask", material.mask.texture) ||
            read("maskOffset", material.mask.offset) || read("maskScale", material.mask.scale) ||
            read("gray", material.gray) || read("opacity", material.opacity) ||
            read("renderQueue", material.renderQueue)) {
            continue;
        }
        // A misspelt field such as "colr" is caught here, but "_Opacty" would be kept as a custom
        // value.
        if (!entry.key.starts_with('_')) entry.Fail("unknown field '" + entry.key + "'");
        // The form of the value picks its type: a list or a text like "#ff0000" is a colour,
        // anything else a number. "_Opacity: 0.5" thus reaches the opacity field through SetFloat.
        if (entry.IsList() || entry.Text().starts_with('#')) {
            material.SetColor(entry.key, engine::Read<Color>(entry));
        } else {
            material.SetFloat(entry.key, engine::Read<float>(entry));
        }
    }
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    return LoadRecord<Material>(path);
}

const Material& Material::Default() {
    static const Material material;
    return material;
}

bool Material::HasProperty(std::string_view property) const {
    return property == "_Color" || property == "_MainTex" || property == "_MaskTex" || FloatField(*this, property) ||
           floats_.contains(property) || colors_.contains(property) || textures_.contains(property);
}

float Material::GetFloat(std::string_view property) const {
    if (const float* field = FloatField(*this, property)) return *field;
    const auto found = floats_.find(property);
    return found == floats_.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view property, float value) {
    float* field = FloatField(*this, property);
    (field ? *field : floats_[std::string(property)]) = value;
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    const auto found = colors_.find(property);
    return found == colors_.end() ? Color{0, 0, 0, 0} : found->second;
}

void Material::SetColor(std::string_view property, Color value) {
    (property == "_Color" ? color : colors_[std::string(property)]) = value;
}

// The reference leads into the material itself. Adding more names does not move it, since a
// std::map keeps its entries in place.
TextureUse& Material::TextureProperty(std::string_view property) {
    if (property == "_MainTex") return main;
    if (property == "_MaskTex") return mask;
    return textures_[std::string(property)];
}

}  // namespace engine
