#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "support/Describe.h"

namespace engine {

struct Data;
struct ReadContext;
template <class T>
struct Codec;

enum class Shader {
    Normal,    // Laid over what is behind it.
    Additive,  // Adds its light to what is behind it.
    Grey,      // Like Normal, but the colour's alpha says how much of the colours is left, and not how solid it is.
    Blur,      // Averages seven samples that lie "_Offset_x" and "_Offset_y" apart.
};
DESCRIBE_ENUM(Shader, Normal, Additive, Grey, Blur);

// A texture and the part of it that shows: a mesh's coordinates are multiplied by `scale`, then moved by `offset`.
struct TextureUse {
    std::shared_ptr<Texture> texture;
    Vec2 offset{0};
    Vec2 scale{1};
};

// How something is drawn. A material that was loaded is shared by all who use it: copy it before changing it.
//
// Its values can also be reached by name. "_Color", "_MainTex", "_MaskTex", "_Gray", "_Opacity", "_Offset_x" and
// "_Offset_y" are the fields below; a value of any other name is kept, but does not change the look.
class Material {
public:
    static constexpr int DefaultQueue = 3000;

    Shader shader = Shader::Normal;
    Color color{1, 1, 1, 1};
    TextureUse main;  // Without a texture, white. A sprite or image that is drawn brings its own texture.
    TextureUse mask;  // With a texture, its alpha cuts the shape out.
    float gray = 0;   // From 0 for the true colours to 1 for none.
    float opacity = 1;
    Vec2 blurStep{0};
    int renderQueue = DefaultQueue;  // Among things of one sorting order, the lower queue is drawn first.

    static std::shared_ptr<Material> Load(std::string_view path);
    static const Material& Default();

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    TextureUse& TextureProperty(std::string_view property);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<float> floats_;
    ByName<Color> colors_;
    ByName<TextureUse> textures_;
};

template <>
struct Codec<Material> {
    static void Read(Material& material, const Data& data, const ReadContext& context);
};

}  // namespace engine
